// Whole runs of asset-forge as the build runs it: the same bytes as the
// build's own run, and a clear failure with exit status 1 when it cannot do
// its work.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>

#include "design/catalogue.h"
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

// Every file under `dir`, by its path relative to `dir`.
std::vector<std::string> filesIn(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            names.push_back(fs::relative(e.path(), dir).string());
    std::sort(names.begin(), names.end());
    return names;
}

// The build's own run wrote VM_PAYLOAD_DIR; a second run of the same forge,
// in another process and directory, must write the same bytes: both sets,
// so painting twice the size never depends on what else ran.
TEST(ForgeRun, ASecondRunWritesTheSameBytesAsTheBuilds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ForgeResult r = runForge({dir.filePath("out")});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    const fs::path out = dir.filePath("out").toStdString();
    const std::vector<std::string> names = filesIn(out);
    EXPECT_EQ(names.size(), 2 * design::kCatalogue.size() + 1) << "every key at both scales and MAINICON.ico";
    for (const auto& asset : design::kCatalogue)
        for (const std::string& name : {std::string(asset.key), "2x/" + std::string(asset.key)})
            EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name)) << name;
    for (const std::string& name : names) {
        const auto bytes = readFile(out / name);
        EXPECT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(bytes, readFile(payloadDir() / name)) << name << " differs from the build's run";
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
    for (const QStringList& args :
         {QStringList{}, QStringList{"--embed-sources"}, QStringList{"a", "b"}, QStringList{"--unknown", "x"}}) {
        const ForgeResult r = runForge(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_NE(r.stderrText.find("usage: asset-forge"), std::string::npos);
    }
}

}  // namespace
}  // namespace vm::forge::test
