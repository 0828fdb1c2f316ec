#include <exception>
#include <QApplication>
#include <QMessageBox>

#include "core/gui/Main.h"
#include "core/gui/ProgramPaths.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The name of the program file names its settings and its folders.
    QApplication::setApplicationName(QStringLiteral("vaskor-programmer"));
    QApplication::setApplicationDisplayName(QStringLiteral("VASKOR Programmer"));
    try {
        vaskor::TFormMain w(vaskor::programPaths());
        w.show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
