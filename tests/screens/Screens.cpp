// vaskor-screens: pictures of every window a bus installation reaches.
//
//   vaskor-screens --port PORT --out FOLDER [--groups FROM-TO]
//
// Connects to the interface on 127.0.0.1:PORT (the simulator's demo, see
// scripts/screens.sh), searches the groups (default 1-3) and saves a PNG of
// the search and the project window, then of each node's firmware window
// with each of its tabs (the Configure tab after a Read) and its box editor
// on the first box that holds something, and last of every other window of
// the program (the tools). Message boxes are not shown: their texts are
// printed beside the picture they belong to. Runs under any platform; under
// Xvfb the pictures show the real fonts and layout.

#include <cstdio>
#include <thread>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "app/ProgramWindows.h"
#include "core/Functions.h"
#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "tests/gui/MainOnBus.h"
#include "tools/gui/Nodes.h"
#include "tools/gui/Searchnet.h"

using namespace vaskor;

namespace {

// Runs the event loop for about ms milliseconds.
void pump(int ms)
{
    QElapsedTimer t;
    t.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (t.elapsed() < ms);
}

class Shots {
public:
    explicit Shots(const QString& folder) : folder_(folder) { QDir().mkpath(folder); }

    void take(QWidget* w, const QString& name)
    {
        pump(50);
        const QString file = QDir(folder_).filePath(name + QStringLiteral(".png"));
        if (w->grab().save(file))
            std::printf("%s\n", qPrintable(file));
        else
            std::fprintf(stderr, "vaskor-screens: cannot write %s\n", qPrintable(file));
        ++count_;
        tellMessages(name);
    }
    // The texts of the message boxes that came up since the last call.
    void tellMessages(const QString& where)
    {
        for (const QString& text : Dialogs::takeTexts())
            std::printf("  %s: \"%s\"\n", qPrintable(where), qPrintable(text));
    }
    int count() const { return count_; }

private:
    QString folder_;
    int count_ = 0;
};

QString slug(const QString& text)
{
    QString s = text;
    s.remove(QLatin1Char('&'));
    return s.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
}

bool isFirmwareWindow(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^Form_[0-9A-F]{4}_"));
    return re.match(name).hasMatch();
}

void closeWindow(QWidget* w)
{
    w->close();
    if (w->isVisible()) {  // a question about unsaved edits: leave them
        Dialogs::pushAnswer(Answer::No);
        w->close();
    }
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
        d->reject();
    Dialogs::clearScript();
    Dialogs::setScripted(true);
    pump(100);
}

// A Configure tab's Read button (its name differs between the families).
QPushButton* readButton(QWidget* page)
{
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Read"))
            return b;
    return nullptr;
}

// The box editor of window w, on the first box its list shows as not empty.
void shootBoxEditor(TFormMain& main, QWidget* w, QWidget* page, Shots& shots)
{
    QWidget* editor = main.registry().find(w->objectName() + QStringLiteral("_Box"));
    auto* list = page->findChild<QTreeWidget*>(QStringLiteral("ListView1"));
    if (!editor || !list || list->topLevelItemCount() == 0 || !list->isEnabled())
        return;
    QTreeWidgetItem* row = list->topLevelItem(0);
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        if (list->topLevelItem(r)->text(1) != QLatin1String("-")) {
            row = list->topLevelItem(r);
            break;
        }
    list->setCurrentItem(row);
    QMetaObject::invokeMethod(w, "ListView1DblClick");
    pump(300);
    if (!editor->isVisible()) {
        shots.tellMessages(editor->objectName());
        return;
    }
    shots.take(editor, editor->objectName());
    closeWindow(editor);
}

void shootFirmwareWindow(TFormMain& main, QWidget* w, Shots& shots)
{
    const QString name = w->objectName();
    pump(800);  // the first status reports
    auto* pages = w->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    if (!pages) {
        shots.take(w, name);
        closeWindow(w);
        return;
    }
    for (int t = 0; t < pages->count(); ++t) {
        pages->setCurrentIndex(t);
        pump(600);
        QWidget* page = pages->widget(t);
        const bool configure = page->objectName() == QLatin1String("TabSheet4");
        if (configure)
            if (QPushButton* read = readButton(page); read && read->isEnabled()) {
                read->click();
                pump(200);
            }
        shots.take(w, name + QStringLiteral("-%1-").arg(t + 1) + slug(pages->tabText(t)));
        if (configure)
            shootBoxEditor(main, w, page, shots);
    }
    closeWindow(w);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vaskor-programmer"));
    quint16 port = 0;
    QString out;
    int from = 1, to = 3;
    const QStringList args = QApplication::arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--port"))
            port = quint16(args[i + 1].toUInt());
        else if (args[i] == QLatin1String("--out"))
            out = args[i + 1];
        else if (args[i] == QLatin1String("--groups")) {
            const QStringList g = args[i + 1].split(QLatin1Char('-'));
            from = g.value(0).toInt();
            to = g.value(1, g.value(0)).toInt();
        }
    }
    if (port == 0 || out.isEmpty() || from < 1 || to > 255 || from > to) {
        std::fprintf(stderr, "usage: vaskor-screens --port PORT --out FOLDER [--groups FROM-TO]\n");
        return 2;
    }

    Dialogs::setScripted(true);
    QTemporaryDir dir;
    TFormMain main(test::tempProgramPaths(dir), programWindows(), test::testStart());
    Settings& s = main.settings();
    test::pointAtLoopback(s, port);
    s.SearchGroupFrom = from;
    s.SearchGroupTo = to;
    main.resize(1100, 760);
    main.show();
    pump(300);
    Shots shots(out);

    main.SearchNetClick();
    auto* search = main.registry().get<TFormSearchNet>(QStringLiteral("FormSearchNet"));
    if (!search) {
        std::fprintf(stderr, "vaskor-screens: no search window\n");
        return 1;
    }
    QElapsedTimer t;
    t.start();
    while (search->searching() && t.elapsed() < 120000)
        pump(50);
    shots.take(search, QStringLiteral("FormSearchNet"));
    search->SpeedButton1Click();
    pump(200);
    auto* nodes = qobject_cast<TFormNodes*>(main.projectWindow());
    if (!nodes || !main.core().IsConnected()) {
        std::fprintf(stderr, "vaskor-screens: no connection to 127.0.0.1:%u\n", unsigned(port));
        return 1;
    }
    nodes->TreeView1->expandAll();
    shots.take(&main, QStringLiteral("FormMain-FormNodes"));

    // Every node the search found: the window its firmware names.
    QStringList reached;
    QTreeWidgetItem* group = nodes->nodesGroup();
    for (int i = 0; group && i < group->childCount(); ++i) {
        QTreeWidgetItem* entry = group->child(i);
        nodes->TreeView1->setCurrentItem(entry);
        const QRect r = nodes->TreeView1->visualItemRect(entry);
        nodes->TreeView1MouseDown(Qt::LeftButton, Qt::NoModifier, r.left() + 20, r.center().y());
        QList<QWidget*> before;
        for (QWidget* w : main.registry().all())
            if (w->isVisible())
                before << w;
        nodes->TreeView1DblClick();
        pump(100);
        QWidget* opened = nullptr;
        for (QWidget* w : main.registry().all())
            if (w->isVisible() && !before.contains(w) && isFirmwareWindow(w->objectName()))
                opened = w;
        if (!opened) {
            shots.tellMessages(entry->text(0));
            continue;
        }
        std::printf("%s: %s\n", qPrintable(entry->text(0)), qPrintable(opened->objectName()));
        reached << opened->objectName();
        shootFirmwareWindow(main, opened, shots);
    }

    // The tools, on the first node as the target.
    if (group && group->childCount() > 0) {
        QTreeWidgetItem* first = group->child(0);
        const QRect r = nodes->TreeView1->visualItemRect(first);
        nodes->TreeView1MouseDown(Qt::LeftButton, Qt::NoModifier, r.left() + 20, r.center().y());
    }
    main.Monitor1Click();
    pump(1500);
    shots.take(&main, QStringLiteral("FormMain-FormMonitor"));
    for (QWidget* w : main.registry().all()) {
        const QString name = w->objectName();
        if (w == &main || isFirmwareWindow(name) || name == QLatin1String("FormSearchNet") || w->isVisible())
            continue;
        if (auto* d = qobject_cast<QDialog*>(w))
            Dialogs::showModal(d);
        else
            w->show();
        pump(name == QLatin1String("FormTrafficChecker") ? 1500 : 400);
        shots.take(w, name);
        closeWindow(w);
    }
    std::printf("%d pictures, firmware windows: %s\n", shots.count(), qPrintable(reached.join(QStringLiteral(", "))));
    main.ProjectModified = false;
    return 0;
}
