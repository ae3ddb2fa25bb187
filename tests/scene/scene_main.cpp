// Widget tests run headless unless told otherwise, with the program's style
// and built-in font.
#include <QApplication>

#include <gtest/gtest.h>

#include "app/archive.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (auto error = vm::app::configureApplication({})) {
        fprintf(stderr, "%s\n", error->message.c_str());
        return 1;
    }
    return RUN_ALL_TESTS();
}
