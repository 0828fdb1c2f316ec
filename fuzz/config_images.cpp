// Node configuration images as the firmware windows read them: the box
// list of every family, the settings bound to image bytes and the window's
// own settings, the notes, and the box editor's load of a box. The windows
// are the program's own (every firmware window with a Configure tab, on
// Qt's offscreen platform), connected to a simulated node. The input is
// the window to use, a box, then the image (the rest 0xFF, as erased; the
// node's identifier bytes are its own).
// - Read: a node's image is either shown and taken (Save on, the read copy
//   unchanged by the showing) or refused with the offer to erase it; that
//   offer declined, nothing is sent to the node.
// - An image read and shown and saved unchanged writes nothing to the node
//   (the windows over the whole image), or writes back exactly what was
//   read (the windows that write their whole EEPROM at every Save); after
//   the Save nothing counts as changed, and a second Save writes nothing
//   more.
// - The box editor opened on a box and closed with OK stores only what the
//   window's box list can show.
// - A direct-access window reads the node without writing to it.

#include <QApplication>
#include <QTreeWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/ProgramWindows.h"
#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "firmware/common/gui/BoxEditor.h"
#include "firmware/common/gui/ConfigImageWindow.h"
#include "firmware/common/gui/DirectAccessWindow.h"
#include "firmware/common/gui/EepromImageWindow.h"
#include "fuzz/FuzzSupport.h"
#include "sim/Simulator.h"

using namespace vaskor;
using namespace vaskor::fuzz;

namespace {

constexpr Byte kNode = 1, kGroup = 1;

struct Bench {
    std::unique_ptr<QApplication> app;
    sim::Simulator bus;
    std::unique_ptr<TFormMain> main;
    // The firmware windows with a Configure tab, in creation order.
    std::vector<QWidget*> windows;
};
Bench* bench = nullptr;

void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::abort();
    }
}

// Whether the node was asked to write or erase its memory.
bool memoryWritten()
{
    for (const Frame& f : bench->bus.framesReceived())
        if (f.type() == FrameType::Address && !f.isResponse() &&
            (f.d(5) == MemoryCommand::Write || f.d(5) == MemoryCommand::Erase))
            return true;
    return false;
}

EepromBytes nodeEeprom()
{
    EepromBytes e{};
    bench->bus.withNode(kNode, kGroup, [&](sim::SimNode& n) { e = n.eeprom; });
    return e;
}

void setNodeEeprom(const EepromBytes& e)
{
    bench->bus.withNode(kNode, kGroup, [&](sim::SimNode& n) {
        n.eeprom = e;
        n.idWritten = false;
    });
}

// OK of the box editor on box k of the window's list, as the user opens it
// on the selected row and closes it without a change (the editor loads its
// box as its showing does; it is not shown: that costs more than the rest).
void editBox(BoxImageWindow& w, int k)
{
    QTreeWidget* list = w.ListView1;
    auto* editor = qobject_cast<BoxEditor*>(w.boxEditor());
    if (list->topLevelItemCount() == 0 || !editor)
        return;
    k %= list->topLevelItemCount();
    list->setCurrentItem(list->topLevelItem(k));
    editor->FormActivate();
    if (editor->BitBtn3->isEnabled())
        editor->BitBtn3Click();
    box::Entry e;
    Byte flags = 0;
    FUZZ_CHECK(w.loadBox(k, e, flags));
    FUZZ_CHECK(w.boxShowable(e));
}

void readImage(BoxImageWindow& w, ConfigBytes image, Byte box)
{
    Core& core = bench->main->core();
    auto* config = qobject_cast<ConfigImageWindow*>(&w);
    EepromBytes eeprom{};
    std::copy_n(image.begin(), kEepromSize, eeprom.begin());
    // What the node holds and the window's read copy, as Read leaves them.
    setNodeEeprom(eeprom);
    if (config)
        core.ConfigImage = image;
    else
        core.EepromImage = eeprom;
    bench->bus.clearReceived();
    Dialogs::clearScript();
    Dialogs::pushAnswer(Answer::No);  // the offer to erase an image that cannot be shown

    const bool taken = w.acceptReadImage();
    FUZZ_CHECK(taken == w.imageRead());
    if (!taken) {
        FUZZ_CHECK(!memoryWritten());
        return;
    }
    FUZZ_CHECK(config ? core.ConfigImage == image : core.EepromImage == eeprom);
    FUZZ_CHECK(w.saveButton()->isEnabled());
    FUZZ_CHECK(!w.ConfigChanged());

    // Save without a change, twice.
    for (int save = 0; save < 2; ++save) {
        bench->bus.clearReceived();
        Dialogs::clearScript();
        FUZZ_CHECK(w.SaveConfig());
        if (config)
            FUZZ_CHECK(!memoryWritten());
        else
            FUZZ_CHECK(nodeEeprom() == eeprom);
        FUZZ_CHECK(!w.ConfigChanged());
    }
    Dialogs::clearScript();
    editBox(w, box);
}

void readDirect(DirectAccessWindow& w, const ConfigBytes& image)
{
    EepromBytes eeprom{};
    std::copy_n(image.begin(), kEepromSize, eeprom.begin());
    setNodeEeprom(eeprom);
    bench->bus.clearReceived();
    Dialogs::clearScript();
    w.BitBtn3Click();
    FUZZ_CHECK(Dialogs::takeTexts().contains(QStringLiteral("Configuration has been read.")));
    FUZZ_CHECK(!memoryWritten());
    FUZZ_CHECK(nodeEeprom() == eeprom);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    bench = new Bench;
    bench->app = std::make_unique<QApplication>(*argc, *argv);
    Dialogs::setScripted(true);

    const quint16 port = bench->bus.listenTcp(0);
    bench->bus.addNode(sim::universalNode(kNode, kGroup, 2, 3, 0x00001234, "fuzz"));
    ProgramPaths paths;
    paths.settingsFile = workFolder().filePath(QStringLiteral("vaskor.ini"));
    paths.languageFolder = workFolder().filePath(QStringLiteral("Lang"));
    bench->main = std::make_unique<TFormMain>(paths, programWindows(), StartOptions{.splashPause = {}});
    Settings& s = bench->main->settings();
    s.LinkPort = 0;
    s.InterfaceIp = QStringLiteral("127.0.0.1");
    s.InterfacePort = QString::number(port);
    s.ResponseTimeout = 50;
    bench->main->show();
    Core& core = bench->main->core();
    if (!core.EnsureConnected()) {
        std::fprintf(stderr, "config_images: no connection to the simulated bus\n");
        std::abort();
    }
    core.TargetNode = kNode;
    core.TargetGroup = kGroup;
    for (QWidget* w : bench->main->registry().all())
        if (qobject_cast<BoxImageWindow*>(w) || qobject_cast<DirectAccessWindow*>(w))
            bench->windows.push_back(w);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    QWidget* w = bench->windows[size_t(in.byte()) % bench->windows.size()];
    const Byte box = in.byte();
    ConfigBytes image;
    image.fill(0xFF);
    const QByteArray bytes = in.bytes(kConfigSize);
    std::copy(bytes.begin(), bytes.end(), image.begin());
    // The node's own identifier, as every node holds it.
    image[0x26] = kNode;
    image[0x27] = kGroup;

    if (auto* b = qobject_cast<BoxImageWindow*>(w))
        readImage(*b, image, box);
    else
        readDirect(*qobject_cast<DirectAccessWindow*>(w), image);
    QCoreApplication::processEvents();
    return 0;
}
