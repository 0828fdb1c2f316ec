#include <exception>
#include <QApplication>
#include <QMessageBox>

#include "app/ProgramWindows.h"
#include "core/gui/Main.h"
#include "core/gui/ProgramPaths.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The name of the program file names its settings and its folders.
    QApplication::setApplicationName(QStringLiteral("vaskor-programmer"));
    // No display name: the windowing system would add it to every window's
    // caption ("Firmware MULX 1.0.2.3 - VASKOR Programmer"); the main window
    // carries the program's title itself.
    try {
        vaskor::TFormMain w(vaskor::programPaths(), vaskor::programWindows());
        w.show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("VASKOR Programmer"), QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
