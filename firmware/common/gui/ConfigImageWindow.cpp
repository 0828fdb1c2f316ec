#include "firmware/common/gui/ConfigImageWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>

#include "core/Functions.h"
#include "core/Language.h"
#include "core/gui/Dialogs.h"
#include "firmware/common/Notes.h"
#include "firmware/common/gui/BoxList.h"

namespace vaskor {

ConfigImageWindow::ConfigImageWindow(const WindowContext& context, const FirmwareWindowSpec& spec, const ConfigImageSpec& config)
    : BoxImageWindow(context, spec, config, box::kConfigImageLayout), config_(config)
{
    Memo1 = new QPlainTextEdit(TabSheet1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(false);
    Label10 = new QLabel(QStringLiteral("Remaining chars: 1024"), TabSheet1);
    Label10->setObjectName(spec.names.notesCount);
    auto* notes = new QVBoxLayout(TabSheet1);
    notes->addWidget(Memo1, 1);
    notes->addWidget(Label10);

    if (BitBtn4)
        connect(BitBtn4, &QPushButton::clicked, this, &ConfigImageWindow::BitBtn4Click);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &ConfigImageWindow::Memo1Change);
}

// --- showing -------------------------------------------------------------

void ConfigImageWindow::readStateChanged(bool read)
{
    if (read)
        showReadPages(true);
    Memo1->setEnabled(read);
}

void ConfigImageWindow::resetAfterControl()
{
    BoxImageWindow::resetAfterControl();
    showReadPages(false);
}

void ConfigImageWindow::showReadPages(bool shown)
{
    if (pageIndex(TabSheet1) >= 0)
        PageControl1->setTabVisible(pageIndex(TabSheet1), shown);
}

// --- the image -------------------------------------------------------------

bool ConfigImageWindow::ShowConfig(const ConfigBytes& image, bool withMarks)
{
    const Byte* p = image.data();
    if (!boxlist::fill(ListView1, p, box::kConfigImageLayout, listing(), withMarks))
        return false;
    const bool bound = showBoundSettings(p);
    if (!showSettings(image) || !bound)
        return false;
    // A window without notes leaves the notes area alone.
    if (!spec().notesPage)
        return true;
    const QString text =
        notes::fromArea(QByteArray(reinterpret_cast<const char*>(p + notes::kConfigImageOffset), notes::kAreaSize));
    if (text != Memo1->toPlainText()) {
        loadingNotes_ = true;
        Memo1->setPlainText(text);
        loadingNotes_ = false;
    }
    return true;
}

bool ConfigImageWindow::ConfigChanged() const
{
    // Nothing read, nothing changed: an image that is really all zero is
    // still an image.
    if (!imageRead())
        return false;
    const ConfigBytes& read = core().ConfigImage;
    const ConfigBytes& edits = core().EditedConfigImage;
    return boxlist::marksDiffer(ListView1, read.data(), box::kConfigImageLayout) ||
           !std::equal(read.begin(), read.begin() + config_.comparedBytes, edits.begin());
}

bool ConfigImageWindow::SaveConfig()
{
    Core& c = core();
    boxlist::marksToImage(ListView1, c.EditedConfigImage.data(), box::kConfigImageLayout);
    if (!c.WriteNodeConfigChanges(0, kConfigSize))
        return false;
    if (config_.savedMessageFirst)
        Dialogs::message(messageText("Configuration has been saved."), QString());
    c.ConfigImage = c.EditedConfigImage;
    ShowConfig(c.ConfigImage, true);
    if (!config_.savedMessageFirst)
        Dialogs::message(messageText("Configuration has been saved."), QString());
    return true;
}

bool ConfigImageWindow::readNodeImage()
{
    return core().ReadNodeConfig();
}

bool ConfigImageWindow::showReadImage()
{
    return ShowConfig(core().ConfigImage, true);
}

void ConfigImageWindow::editReadImage()
{
    core().EditedConfigImage = core().ConfigImage;
}

void ConfigImageWindow::eraseUnshowable()
{
    core().EraseNodeConfigRange(40, kConfigSize, true);
}

void ConfigImageWindow::BitBtn4Click()
{
    if (!imageRead())
        return;
    if (Dialogs::question(messageText("Erase all data in boxes?"), QString()) != Answer::Yes)
        return;
    Core& c = core();
    Host& host = c.host();
    const bool ownProgress = config_.eraseWithProgress;
    if (!ownProgress)
        host.progressShow(24);
    std::fill(c.EditedConfigImage.begin() + 64, c.EditedConfigImage.begin() + 80, Byte(0));
    std::fill(c.EditedConfigImage.begin() + 80, c.EditedConfigImage.begin() + 144, Byte(0xFF));
    if (!c.WriteNodeConfigRange(64, 144, ownProgress)) {
        host.progressClose();
        return;
    }
    std::copy(c.EditedConfigImage.begin() + 64, c.EditedConfigImage.begin() + 144, c.ConfigImage.begin() + 64);
    if (c.EraseNodeConfigRange(config_.eraseFrom, config_.eraseTo, ownProgress)) {
        std::fill(c.ConfigImage.begin() + config_.eraseFrom, c.ConfigImage.begin() + config_.eraseTo, Byte(0xFF));
        std::fill(c.EditedConfigImage.begin() + config_.eraseFrom, c.EditedConfigImage.begin() + config_.eraseTo,
                  Byte(0xFF));
        Dialogs::message(messageText("Data in boxes have been erased."), QString());
    }
    ShowConfig(c.EditedConfigImage, true);
    host.progressClose();
}

// --- questions ---------------------------------------------------------------

void ConfigImageWindow::dropEdits()
{
    core().EditedConfigImage = core().ConfigImage;
    ShowConfig(core().ConfigImage, true);
}

void ConfigImageWindow::askOnPageChange(bool exitAfterSave)
{
    if (!ConfigChanged())
        return;
    switch (Dialogs::question(messageText("Save settings?"), vaskorCaption(), true)) {
    case Answer::Yes:
        SaveConfig();
        if (exitAfterSave)
            core().ExitNodeProgramming(core().TargetNode, core().TargetGroup);
        break;
    case Answer::No:
        dropEdits();
        break;
    default:
        break;
    }
}

void ConfigImageWindow::beforeControlShown()
{
    if (!config_.askWhenConfigureLeft)
        askOnPageChange(config_.exitAfterSaveOnControl);
}

bool ConfigImageWindow::pageLeft(int from, int to)
{
    if (config_.askWhenConfigureLeft && from == pageIndex(TabSheet4) && to != from)
        TabSheet4Exit();
    return true;
}

void ConfigImageWindow::TabSheet4Exit()
{
    askOnPageChange(true);
}

bool ConfigImageWindow::closeQuery()
{
    if (!ConfigChanged())
        return true;
    switch (Dialogs::question(messageText("Save settings?"), vaskorCaption(), true)) {
    case Answer::Yes:
        return SaveConfig();
    case Answer::No:
        dropEdits();
        return true;
    default:
        return false;
    }
}

// --- notes -----------------------------------------------------------------

void ConfigImageWindow::Memo1Change()
{
    QString text = Memo1->toPlainText();
    // The memo takes no more than the node stores; a text loaded from the
    // image may be longer by one byte, and only its first 1023 are stored.
    if (!loadingNotes_ && notes::storedLength(text) > notes::kStored &&
        notes::storedLength(text) > notes::storedLength(lastNotes_)) {
        const QSignalBlocker b(Memo1);
        const int pos = Memo1->textCursor().position() - (text.size() - lastNotes_.size());
        Memo1->setPlainText(lastNotes_);
        QTextCursor cur = Memo1->textCursor();
        cur.setPosition(std::clamp(pos, 0, int(lastNotes_.size())));
        Memo1->setTextCursor(cur);
        text = lastNotes_;
    }
    lastNotes_ = text;
    // Only an edit writes the notes. The image being shown holds them
    // already, as the node does; the memo may show them only nearly so (a
    // lone line end, a byte without a letter, 1024 bytes without a NUL), and
    // its own text would change bytes nobody edited.
    if (!loadingNotes_) {
        const QByteArray area = notes::toArea(text);
        std::copy(area.begin(), area.end(), core().EditedConfigImage.begin() + notes::kConfigImageOffset);
    }
    Label10->setText(Translate(section(), QStringLiteral("Remaining chars")) + QStringLiteral(": ") +
                     QString::number(notes::kAreaSize - notes::storedLength(text)));
}

}  // namespace vaskor
