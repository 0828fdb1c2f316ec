#include "firmware/common/gui/ConfigImageWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>

#include "core/Language.h"
#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "firmware/common/Notes.h"
#include "firmware/common/gui/BoxList.h"

namespace vaskor {

namespace {
constexpr int kNotes = 1280;

QString message(const char* text)
{
    return Translate(QStringLiteral("Message"), QString::fromLatin1(text));
}

const QString kVaskor = QStringLiteral("VASKOR");
}  // namespace

ConfigImageWindow::ConfigImageWindow(TFormMain& main, const FirmwareWindowSpec& spec, const ConfigImageSpec& config)
    : FirmwareWindow(main, spec), config_(config)
{
    GroupBox4 = new QGroupBox(TabSheet4);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    ListView1 = boxlist::make(GroupBox4, config_.shownBoxes);
    BitBtn3 = new QPushButton(QStringLiteral("Read"), GroupBox4);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn4 = new QPushButton(QStringLiteral("Erase"), GroupBox4);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn5 = new QPushButton(QStringLiteral("Save"), GroupBox4);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    BitBtn5->setToolTip(QStringLiteral("Zapisz ustawienia"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {BitBtn3, BitBtn4, BitBtn5}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* listRow = new QHBoxLayout(GroupBox4);
    listRow->addWidget(ListView1, 1);
    listRow->addLayout(buttons);
    auto* page = new QVBoxLayout(TabSheet4);
    page->addWidget(GroupBox4, 1);
    settingsArea = new QVBoxLayout;
    page->addLayout(settingsArea);

    Memo1 = new QPlainTextEdit(TabSheet1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(false);
    Label10 = new QLabel(QStringLiteral("Remaining chars: 1024"), TabSheet1);
    Label10->setObjectName(QStringLiteral("Label10"));
    auto* notes = new QVBoxLayout(TabSheet1);
    notes->addWidget(Memo1, 1);
    notes->addWidget(Label10);

    const auto list = [this](const char* name, const QStringList& items) {
        auto* l = new QListWidget(TabSheet3);
        l->setObjectName(QString::fromLatin1(name));
        l->addItems(items);
        return l;
    };
    ListBox3 = list("ListBox3", box::delayTexts());
    ListBox4 = list("ListBox4", config_.instructions);
    ListBox5 = list("ListBox5", box::numberList(1, 128));
    ListBox6 = list("ListBox6", box::numberList(0, 127, QStringLiteral("+ ")));
    for (QListWidget* l : {ListBox4, ListBox5, ListBox6})
        l->hide();

    connect(BitBtn3, &QPushButton::clicked, this, &ConfigImageWindow::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &ConfigImageWindow::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &ConfigImageWindow::BitBtn5Click);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &ConfigImageWindow::ListView1DblClick);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &ConfigImageWindow::Memo1Change);
}

// --- showing -------------------------------------------------------------

void ConfigImageWindow::resetBeforeControl()
{
    core().ConfigImage.fill(0);
    imageRead_ = false;
}

void ConfigImageWindow::resetAfterControl()
{
    setReadState(false);
    boxlist::reset(ListView1);
    resetSettings();
}

void ConfigImageWindow::translateMember()
{
    translateItems(section(), ListBox4);
    translateHeader(section(), ListView1);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn3, BitBtn4, BitBtn5})
        translateInPlace(section(), w);
}

void ConfigImageWindow::setReadState(bool read)
{
    ListView1->setEnabled(read);
    BitBtn4->setEnabled(read);
    BitBtn5->setEnabled(read);
    if (pageIndex(TabSheet1) >= 0)
        PageControl1->setTabVisible(pageIndex(TabSheet1), read);
    Memo1->setEnabled(read);
    enableSettings(read);
}

// --- the image -------------------------------------------------------------

box::Listing ConfigImageWindow::listing() const
{
    box::Listing l;
    l.instructions = listTexts(ListBox4);
    l.ownCount = config_.ownCount;
    l.anyInGroup = Translate(section(), QStringLiteral("any in group"));
    return l;
}

bool ConfigImageWindow::ShowConfig(const ConfigBytes& image, bool withMarks)
{
    const Byte* p = image.data();
    if (!boxlist::fill(ListView1, p, box::kConfigImageLayout, listing(), withMarks) || !showSettings(image))
        return false;
    const QString text = notes::fromArea(QByteArray(reinterpret_cast<const char*>(p + kNotes), notes::kAreaSize));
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
    if (!imageRead_)
        return false;
    return boxlist::marksDiffer(ListView1, core().ConfigImage.data(), box::kConfigImageLayout) ||
           core().EditedConfigImage != core().ConfigImage;
}

bool ConfigImageWindow::SaveConfig()
{
    Core& c = core();
    boxlist::marksToImage(ListView1, c.EditedConfigImage.data(), box::kConfigImageLayout);
    if (!c.WriteNodeConfigChanges(0, kConfigSize))
        return false;
    c.ConfigImage = c.EditedConfigImage;
    ShowConfig(c.ConfigImage, true);
    Dialogs::message(message("Configuration has been saved."));
    return true;
}

void ConfigImageWindow::BitBtn5Click()
{
    if (imageRead_)
        SaveConfig();
}

void ConfigImageWindow::takeReadImage(bool read)
{
    imageRead_ = read;
    if (!read)
        core().ConfigImage.fill(0);
    // After a failed or refused Read nothing can be saved, erased or edited
    // until the next good one.
    setReadState(read);
}

void ConfigImageWindow::BitBtn3Click()
{
    if (ConfigChanged()) {
        if (Dialogs::question(message("Configuration has been changed. Save settings?"), kVaskor) == Answer::Yes) {
            SaveConfig();
            return;
        }
    }
    Core& c = core();
    if (!c.ReadNodeConfig()) {
        takeReadImage(false);
        return;
    }
    if (!ShowConfig(c.ConfigImage, true)) {
        takeReadImage(false);
        if (Dialogs::question(message("Current configuration is not compatible with this firmware. Do you want to erase config?"),
                              QString()) != Answer::No)
            c.EraseNodeConfigRange(40, kConfigSize, true);
        return;
    }
    takeReadImage(true);
    Dialogs::message(message("Configuration has been read."));
    c.EditedConfigImage = c.ConfigImage;
}

void ConfigImageWindow::BitBtn4Click()
{
    if (!imageRead_)
        return;
    if (Dialogs::question(message("Erase all data in boxes?"), QString()) != Answer::Yes)
        return;
    Core& c = core();
    Host& host = c.host();
    host.progressShow(24);
    std::fill(c.EditedConfigImage.begin() + 64, c.EditedConfigImage.begin() + 80, Byte(0));
    std::fill(c.EditedConfigImage.begin() + 80, c.EditedConfigImage.begin() + 144, Byte(0xFF));
    if (!c.WriteNodeConfigRange(64, 144, false)) {
        host.progressClose();
        return;
    }
    std::copy(c.EditedConfigImage.begin() + 64, c.EditedConfigImage.begin() + 144, c.ConfigImage.begin() + 64);
    if (c.EraseNodeConfigRange(config_.eraseFrom, config_.eraseTo, false)) {
        std::fill(c.ConfigImage.begin() + config_.eraseFrom, c.ConfigImage.begin() + config_.eraseTo, Byte(0xFF));
        std::fill(c.EditedConfigImage.begin() + config_.eraseFrom, c.EditedConfigImage.begin() + config_.eraseTo,
                  Byte(0xFF));
        Dialogs::message(message("Data in boxes have been erased."));
    }
    ShowConfig(c.EditedConfigImage, true);
    host.progressClose();
}

// --- questions ---------------------------------------------------------------

void ConfigImageWindow::beforeControlShown()
{
    if (!ConfigChanged())
        return;
    switch (Dialogs::question(message("Save settings?"), kVaskor, true)) {
    case Answer::Yes:
        SaveConfig();
        break;
    case Answer::No:
        core().EditedConfigImage = core().ConfigImage;
        ShowConfig(core().ConfigImage, true);
        break;
    default:
        break;
    }
}

bool ConfigImageWindow::closeQuery()
{
    if (!ConfigChanged())
        return true;
    switch (Dialogs::question(message("Save settings?"), kVaskor, true)) {
    case Answer::Yes:
        return SaveConfig();
    case Answer::No:
        core().EditedConfigImage = core().ConfigImage;
        ShowConfig(core().ConfigImage, true);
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
    const QByteArray area = notes::toArea(text);
    std::copy(area.begin(), area.end(), core().EditedConfigImage.begin() + kNotes);
    Label10->setText(Translate(section(), QStringLiteral("Remaining chars")) + QStringLiteral(": ") +
                     QString::number(notes::kAreaSize - notes::storedLength(text)));
}

// --- the box editor's store ---------------------------------------------------

void ConfigImageWindow::ListView1DblClick()
{
    if (!imageRead_ || selectedBox() < 0)
        return;
    if (auto* editor = qobject_cast<QDialog*>(mainWindow().registry().find(config_.boxEditor)))
        Dialogs::showModal(editor);
}

int ConfigImageWindow::selectedBox() const
{
    return boxlist::selectedRow(ListView1);
}

BoxLists ConfigImageWindow::boxLists() const
{
    return {listTexts(ListBox4), listTexts(ListBox3), listTexts(ListBox5), listTexts(ListBox6), config_.ownCount};
}

bool ConfigImageWindow::boxMark(int k) const
{
    return k >= 0 && k < config_.shownBoxes && ListView1->topLevelItem(k)->checkState(0) == Qt::Checked;
}

bool ConfigImageWindow::loadBox(int k, box::Entry& e, Byte& flags)
{
    if (k < 0 || k >= config_.shownBoxes)
        return false;
    e = box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, k);
    flags = box::compareFlags(core().EditedConfigImage.data(), box::kConfigImageLayout, k);
    return true;
}

bool ConfigImageWindow::boxShowable(const box::Entry& e) const
{
    return box::rowTexts(listing(), e, 0).has_value();
}

bool ConfigImageWindow::storeBox(int k, const box::Entry& e, Byte flags, bool mark)
{
    if (k < 0 || k >= config_.shownBoxes || !boxShowable(e))
        return false;
    boxlist::setMark(ListView1, k, mark);
    box::setEntry(core().EditedConfigImage.data(), box::kConfigImageLayout, k, e);
    box::setCompareFlags(core().EditedConfigImage.data(), box::kConfigImageLayout, k, flags);
    ShowConfig(core().EditedConfigImage, false);
    return true;
}

}  // namespace vaskor
