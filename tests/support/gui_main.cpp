// Test runner of the widget tests: one QApplication on the offscreen
// platform, message boxes and file dialogs answered by the tests.
#include <QApplication>
#include <gtest/gtest.h>

#include "core/gui/Dialogs.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vaskor::Dialogs::setScripted(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
