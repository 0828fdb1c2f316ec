#include <exception>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include "app/ProgramWindows.h"
#include "core/gui/Main.h"
#include "core/gui/ProgramPaths.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The name of the program file names its settings and its folders.
    QApplication::setApplicationName(QStringLiteral("vaskor-programmer"));
    // The program's icon (the one its desktop entry names) on every window.
    Q_INIT_RESOURCE(resources);
    QIcon icon;
    for (const char* size : {"48x48", "256x256"})
        icon.addFile(QStringLiteral(":/icons/%1/vaskor-programmer.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);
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
