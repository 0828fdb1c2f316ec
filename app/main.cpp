#include <QApplication>

#include "core/gui/Main.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VASKOR Programmer"));
    vaskor::ProgramPaths paths;
    vaskor::TFormMain w(paths);
    w.show();
    return app.exec();
}
