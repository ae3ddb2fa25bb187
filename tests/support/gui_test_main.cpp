// The main of every test that paints or shows widgets. Qt needs an
// application for fonts and widgets; tests run headless on the offscreen
// platform unless told otherwise. Widget tests (built with
// VM_TEST_WIDGETS) get a QApplication with the program's style and built-in
// font; painter tests a QGuiApplication, as the forge runs.
#include <gtest/gtest.h>

#include <cstdio>

#ifdef VM_TEST_WIDGETS
#include <QApplication>

#include "app/archive.h"
#else
#include <QGuiApplication>
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
#ifdef VM_TEST_WIDGETS
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (auto error = vm::app::configureApplication({})) {
        std::fprintf(stderr, "%s\n", error->message.c_str());
        return 1;
    }
#else
    QGuiApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
