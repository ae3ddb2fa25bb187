// Whole runs of asset-forge as the build runs it: the same bytes every run,
// the same bytes as the build's own run, and a clear failure with exit
// status 1 when it cannot do its work.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>

#include "assets/catalogue.h"
#include "tests/forge/payload_files.h"

namespace vm::forge::test {
namespace {

namespace fs = std::filesystem;

struct ForgeResult {
    int exitCode = -1;
    std::string stderrText;
};

ForgeResult runForge(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ASAN_OPTIONS", "detect_leaks=0");  // fontconfig keeps its allocations until exit
    p.setProcessEnvironment(env);
    p.start(VM_ASSET_FORGE, args);
    ForgeResult r;
    if (p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit)
        r.exitCode = p.exitCode();
    r.stderrText = p.readAllStandardError().toStdString();
    return r;
}

std::vector<std::string> namesIn(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ForgeRun, TwoRunsAndTheBuildsRunWriteTheSameBytes)
{
    QTemporaryDir a, b;
    ASSERT_TRUE(a.isValid() && b.isValid());
    const ForgeResult ra = runForge({a.filePath("out")});
    ASSERT_EQ(ra.exitCode, 0) << ra.stderrText;
    const ForgeResult rb = runForge({b.filePath("out")});
    ASSERT_EQ(rb.exitCode, 0) << rb.stderrText;

    const fs::path da = a.filePath("out").toStdString(), db = b.filePath("out").toStdString();
    const std::vector<std::string> names = namesIn(da);
    EXPECT_EQ(names.size(), assets::kCatalogue.size() + 1) << "every key and MAINICON.ico";
    EXPECT_EQ(namesIn(db), names);
    for (const std::string& name : names) {
        const auto bytes = readFile(da / name);
        EXPECT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(bytes, readFile(db / name)) << name << " differs between two runs";
        EXPECT_EQ(bytes, readFile(payloadDir() / name)) << name << " differs from the build's payload";
    }
}

TEST(ForgeRun, FailsWithStatusOneAndAMessageWhenItCannotWrite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ForgeResult r = runForge({dir.filePath("file/payloads")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.stderrText.find("asset-forge: cannot create the directory"), std::string::npos) << r.stderrText;
}

TEST(ForgeRun, RejectsBadUsageWithStatusTwo)
{
    for (const QStringList& args : {QStringList{}, QStringList{"--embed-sources"}, QStringList{"a", "b"},
                                    QStringList{"--unknown", "x"}}) {
        const ForgeResult r = runForge(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_NE(r.stderrText.find("usage: asset-forge"), std::string::npos);
    }
}

}  // namespace
}  // namespace vm::forge::test
