// Test runner of the widget tests: one QApplication on the offscreen
// platform, message boxes and file dialogs answered by the tests.
//
// The offscreen screen is a laptop's, 1366 x 768, every window of the
// program fits it; a test program built with VASKOR_TEST_SCALE runs with
// that scale factor on it (at 1.5 the screen is 911 x 512, smaller than
// the largest windows).
#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include "core/gui/Dialogs.h"

int main(int argc, char** argv)
{
    QTemporaryFile screen;
    if (screen.open()) {
        screen.write(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screen.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#ifdef VASKOR_TEST_SCALE
    qputenv("QT_SCALE_FACTOR", VASKOR_TEST_SCALE);
#endif
    QApplication app(argc, argv);
    vaskor::Dialogs::setScripted(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
