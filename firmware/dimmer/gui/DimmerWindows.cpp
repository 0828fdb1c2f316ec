#include "firmware/dimmer/gui/DimmerWindows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Language.h"
#include "core/gui/Main.h"
#include "firmware/common/DimmerMessages.h"
#include "firmware/common/DimmerRows.h"
#include "firmware/common/StatusDecoders.h"
#include "firmware/common/gui/Controls.h"

namespace vaskor {

namespace {
const QStringList kBoxInstructions = {QStringLiteral("ENABLE BOX"), QStringLiteral("DISABLE BOX"),
                                      QStringLiteral("TOGGLE BOX")};
using ui::name;
namespace S = dimmer::Setting;

// The instructions that take no delay from the Control tab (Stop, Start).
bool isStopStart(int i)
{
    return i == 4 || i == 5;
}

// Minimum, maximum, dimming time in seconds and the power-up value of the
// firmware before the last-set values.
QList<Setting> blockSettings(const DimmerWindowSpec& spec)
{
    const QString unread = QStringLiteral("--");
    QList<Setting> s = {
        {.control = QStringLiteral("ComboBox1"), .codec = setting::byteIndex(S::Minimum),
         .valueLabel = QStringLiteral("Label50"), .valueText = setting::decimal(S::Minimum), .valueUnread = unread},
        {.control = QStringLiteral("ComboBox2"), .codec = setting::byteIndex(S::Maximum),
         .valueLabel = QStringLiteral("Label60"), .valueText = setting::decimal(S::Maximum), .valueUnread = unread},
        {.control = QStringLiteral("ComboBox3"), .codec = setting::byteIndex(S::DimmingTime),
         .valueLabel = QStringLiteral("Label70"), .valueText = setting::decimal(S::DimmingTime, QStringLiteral(" s")),
         .valueUnread = unread},
    };
    const dimmer::SettingsMeaning m = spec.meaning;
    if (m.powerUp && m.lastStateChoice)
        s << Setting{.control = QStringLiteral("ComboBox4"),
                     .codec = setting::flagOr(S::PowerUpFlags, dimmer::PowerUpFlag::LastState, dimmer::kLastStateChoice,
                                              setting::scaled(S::PowerUpLevel, dimmer::kPowerUpStep), m.wholeFlags),
                     .valueLabel = QStringLiteral("Label80"),
                     .valueText =
                         [m](const Byte* image) {
                             return QString::number(dimmer::powerUpShown(m, image[S::PowerUpLevel],
                                                                         image[S::PowerUpFlags], image[S::LastLevel])
                                                        .label);
                         },
                     .valueUnread = unread};
    if (m.stateMemory && !m.lastSet) {
        // "Yes" (item 0) is the bit set.
        const setting::Codec memory = setting::bit(S::PowerUpFlags, 1);
        s << Setting{.control = QStringLiteral("ComboBox5"),
                     .codec = {.show = [memory](const Byte* image) { return 1 - memory.show(image); },
                               .take = [memory](Byte* image, int choice) { memory.take(image, 1 - choice); }}};
    }
    return s + spec.settings;
}

ConfigImageSpec dimmerConfig(const DimmerWindowSpec& spec)
{
    ConfigImageSpec c;
    c.shownBoxes = spec.boxes;
    c.boxNumbers = spec.boxes;
    c.instructions = (spec.boxListInstructions.isEmpty() ? spec.instructions : spec.boxListInstructions) +
                     kBoxInstructions;
    c.ownCount = int(spec.instructions.size());
    // The box list stands in a group of its own: GroupBox4 is the settings'.
    c.boxGroup = QStringLiteral("GroupBoxBoxes");
    c.settings = blockSettings(spec);
    return c;
}
}  // namespace

DimmerConfigWindow::DimmerConfigWindow(TFormMain& main, const DimmerWindowSpec& spec)
    : ConfigImageWindow(main, spec.frame, dimmerConfig(spec)), dimmer_(spec)
{
    // --- Control tab: status
    GroupBox1 = ui::group(TabSheet3, QStringLiteral("GroupBox1"), QStringLiteral("Dimmer status"));
    levelGauge = new LevelGauge(GroupBox1);
    Edit11 = ui::named(new QLineEdit(GroupBox1), QStringLiteral("Edit11"));
    Edit11->setReadOnly(true);
    Label10 = nullptr;
    auto* status = new QGridLayout(GroupBox1);
    status->addWidget(levelGauge, 0, 0, 3, 1);
    status->addWidget(Edit11, 0, 1);
    if (spec.mains) {
        Label10 = ui::label(GroupBox1, QStringLiteral("Label10"), QStringLiteral("Mains Frequency:"));
        status->addWidget(Label10, 1, 1);
    }
    if (spec.uptime != DimmerWindowSpec::Uptime::None) {
        Label9->setParent(GroupBox1);
        Label9->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        status->addWidget(Label9, 2, 1);
    }
    status->setColumnStretch(1, 1);

    GroupBox3 = ui::group(TabSheet3, QStringLiteral("GroupBox3"), QStringLiteral("Control"));
    TrackBar1 = new LevelTrackBar(GroupBox3, QStringLiteral("TrackBar1"));
    TrackBar1->bind([this](Byte level) { sendDirectControl(0, level, 0); },
                    [this] { return core().settings().ResponseTimeout; });
    (new QVBoxLayout(GroupBox3))->addWidget(TrackBar1, 0, Qt::AlignHCenter);

    // --- Control tab: instructions
    GroupBox2 = ui::group(TabSheet3, QStringLiteral("GroupBox2"), QStringLiteral("All control instructions"));
    Label11 = ui::label(GroupBox2, QStringLiteral("Label11"), QStringLiteral("Instructions"));
    ListBox1 = ui::list(GroupBox2, QStringLiteral("ListBox1"), spec.instructions);
    Label12 = ui::label(GroupBox2, QStringLiteral("Label12"), QStringLiteral("Value"));
    ListBox2 = ui::keepText(ui::list(GroupBox2, QStringLiteral("ListBox2"), box::numberList(0, 255)));
    Label13 = ui::label(GroupBox2, QStringLiteral("Label13"), QStringLiteral("Delay time"));
    ListBox3->setParent(GroupBox2);
    BitBtn2 = ui::button(GroupBox2, QStringLiteral("BitBtn2"), QStringLiteral("Send"));
    ui::captionedColumns(GroupBox2,
                         {{.caption = Label11, .widget = ListBox1},
                          {.caption = Label12, .widget = ListBox2},
                          {.caption = Label13, .widget = ListBox3}},
                         {BitBtn2});
    auto* top = new QHBoxLayout;
    top->addWidget(GroupBox1, 1);
    top->addWidget(GroupBox3);
    auto* control = new QVBoxLayout(TabSheet3);
    control->addLayout(top);
    control->addWidget(GroupBox2, 1);

    // --- Configure tab: the settings block
    GroupBox4 = ui::group(TabSheet4, QStringLiteral("GroupBox4"), QStringLiteral("Settings"));
    auto* grid = new QGridLayout(GroupBox4);
    const QStringList numbers = box::numberList(0, 255);
    const QStringList captions = {QStringLiteral("Minimum value"), QStringLiteral("Maximum value"),
                                  spec.dimmingTimeCaption};
    for (int i = 0; i < 3; ++i)
        addSettingRow(grid, captions[i], ui::keepText(ui::combo(GroupBox4, name("ComboBox", i + 1), numbers)),
                      ui::keepText(ui::label(GroupBox4, name("Label", 50 + 10 * i), QStringLiteral("---"))));
    if (spec.meaning.powerUp && spec.meaning.lastStateChoice)
        addSettingRow(grid, QStringLiteral("Power up value"),
                      ui::combo(GroupBox4, QStringLiteral("ComboBox4"), dimmer::powerUpTexts(spec.meaning)),
                      ui::keepText(ui::label(GroupBox4, QStringLiteral("Label80"), QStringLiteral("---"))));
    if (spec.meaning.stateMemory && !spec.meaning.lastSet)
        addSettingRow(grid, QStringLiteral("State memory"),
                      ui::combo(GroupBox4, QStringLiteral("ComboBox5"), {QStringLiteral("Yes"), QStringLiteral("No")}),
                      nullptr);
    grid->setColumnStretch(3, 1);
    settingsArea->addWidget(GroupBox4);

    // --- Calibration tab, before the notes
    if (spec.calibration) {
        TabSheet5 = ui::named(new QWidget, QStringLiteral("TabSheet5"));
        PageControl1->insertTab(pageIndex(TabSheet4) + 1, TabSheet5, QStringLiteral("Calibration"));
        calibration = new CalibrationTab(TabSheet5, core(), {.section = section()});
        connect(calibration, &CalibrationTab::written, this, &DimmerConfigWindow::calibrationWritten);
        connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
            if (index == pageIndex(TabSheet5))
                calibration->TabSheet5Show();
        });
    }

    if (pageIndex(TabSheet1) >= 0)
        PageControl1->setTabText(pageIndex(TabSheet1), spec.notesCaption);

    connect(BitBtn2, &QPushButton::pressed, this, &DimmerConfigWindow::BitBtn2MouseDown);
    connect(BitBtn2, &QPushButton::released, this, &DimmerConfigWindow::BitBtn2MouseUp);
    connect(ListBox1, &QListWidget::currentRowChanged, this, &DimmerConfigWindow::ListBox1Click);
}

void DimmerConfigWindow::addSettingRow(QGridLayout* grid, const QString& caption, QComboBox* list, QLabel* value)
{
    const int row = int(settingLists.size());
    QLabel* c = ui::label(GroupBox4, name("Label", 14 + row), caption);
    settingCaptions << c;
    settingLists << list;
    grid->addWidget(c, row, 0);
    grid->addWidget(list, row, 1);
    if (value) {
        valueLabels << value;
        grid->addWidget(value, row, 2);
    }
}

bool DimmerConfigWindow::pageLeft(int from, int to)
{
    if (calibration && from == pageIndex(TabSheet5))
        calibration->TabSheet5Exit();
    return ConfigImageWindow::pageLeft(from, to);
}

bool DimmerConfigWindow::closeQuery()
{
    if (calibration && PageControl1->currentWidget() == TabSheet5)
        calibration->TabSheet5Exit();
    return ConfigImageWindow::closeQuery();
}

void DimmerConfigWindow::calibrationWritten(const dimmer::Block& block)
{
    if (imageRead()) {
        for (ConfigBytes* image : {&core().ConfigImage, &core().EditedConfigImage})
            std::copy(block.begin(), block.end(), image->begin() + dimmer::kBlockOffset);
        showBoundSettings(edited().data());
        return;
    }
    // Nothing read: the lists show what the node now holds, the images
    // (perhaps another window's edits) stay as they are.
    ConfigBytes shown{};
    std::copy(block.begin(), block.end(), shown.begin() + dimmer::kBlockOffset);
    showBoundSettings(shown.data());
}

void DimmerConfigWindow::resetAfterControl()
{
    ConfigImageWindow::resetAfterControl();
    ListBox1->setCurrentRow(0);
    ListBox2->setCurrentRow(0);
    ListBox3->setCurrentRow(0);
    ListBox1Click();
}

box::Listing DimmerConfigWindow::listing() const
{
    box::Listing l = ConfigImageWindow::listing();
    l.own = dimmer::ownTexts({.texts = listTexts(ListBox1), .levelCodes = dimmer_.rowLevelCodes});
    return l;
}

// --- direct control ------------------------------------------------------------

void DimmerConfigWindow::ListBox1Click()
{
    const int i = ListBox1->currentRow();
    ListBox2->setEnabled(dimmer_.levelCodes.contains(i));
    ListBox3->setEnabled(!isStopStart(i));
    if (isStopStart(i))
        ListBox3->setCurrentRow(0);
}

// Every list keeps a current row from the showing on, so what is sent is
// always an item of its list.
void DimmerConfigWindow::BitBtn2MouseDown()
{
    sendDirectControl(Byte(ListBox1->currentRow()), Byte(ListBox2->currentRow()), Byte(ListBox3->currentRow()));
}

// Start runs while the button is held: its release sends Stop.
void DimmerConfigWindow::BitBtn2MouseUp()
{
    if (isStopStart(ListBox1->currentRow()))
        sendDirectControl(4, Byte(ListBox2->currentRow()), Byte(ListBox3->currentRow()));
}

// --- status ----------------------------------------------------------------------

StatusCycle DimmerConfigWindow::statusCycle()
{
    const Byte tn = core().TargetNode, tg = core().TargetGroup;
    const QStringList instructions = listTexts(ListBox1);
    const QList<int> levelCodes = dimmer_.levelCodes;
    const QString inWord = Translate(section(), QStringLiteral("in"));
    const QString uptimeWord = Translate(section(), QStringLiteral("Uptime"));
    const QString mainsWord = Translate(section(), QStringLiteral("Mains Frequency"));
    const bool mains = dimmer_.mains;
    const auto uptime = dimmer_.uptime;
    const auto form = dimmer_.reportForm;
    using Uptime = DimmerWindowSpec::Uptime;
    StatusCycle cycle;
    cycle.uptime = uptime == Uptime::Asked;
    cycle.health = false;
    cycle.healthToWindow = false;
    // An uptime asked for follows the status request by a response time.
    cycle.pauseAfterStatusMs = uptime == Uptime::Asked ? core().settings().ResponseTimeout : 0;
    // Runs on the worker: it reads only the copies above.
    cycle.decode = [=, this](const Frame& f) -> std::function<void()> {
        if (const auto r = dimmer::levelReport(f, FrameType::DimmerMessage, tn, tg, form)) {
            const QString text =
                dimmer::instructionText(instructions, levelCodes, r->instruction, r->value, r->delay, inWord);
            return [this, level = r->level, text] {
                TrackBar1->showLevel(level);
                levelGauge->showLevel(level);
                Edit11->setText(text);
            };
        }
        if (mains)
            if (const auto m = dimmer::mainsReport(f, tn, tg))
                return [this, text = dimmer::mainsText(m->d3, m->d4, mainsWord)] { Label10->setText(text); };
        if (uptime == Uptime::Own) {
            if (const auto s = dimmer::uptimeReport(f, tn, tg))
                return [this, text = status::uptimeText(*s, uptimeWord)] { Label9->setText(text); };
        } else if (uptime == Uptime::Asked) {
            if (const auto u = status::uptimeText(f, tn, tg, uptimeWord))
                return [this, text = *u] { Label9->setText(text); };
        }
        return {};
    };
    return cycle;
}

// --- box editors ------------------------------------------------------------------

SelectorSpec dimmerSelector(const DimmerBoxEditorSpec& spec)
{
    using P = ParameterList;
    const InstructionLists both{{P::Items::Parameters}, {P::Items::Delays}};
    const InstructionLists delayOnly{{P::Items::Parameters, P::Position::None, P::Show::Disabled}, {P::Items::Delays}};
    const InstructionLists nothing{{P::Items::Parameters, P::Position::None, P::Show::Disabled},
                                   {P::Items::Delays, P::Position::First, P::Show::Disabled}};
    SelectorSpec s;
    for (int i = 0; i < spec.ownCount; ++i)
        s.own << (spec.levelCodes.contains(i) ? both : isStopStart(i) ? nothing : delayOnly);
    s.delayCaption = true;
    return s;
}

BoxEditorSpec dimmerBoxEditor(const DimmerBoxEditorSpec& spec)
{
    return {.section = spec.section, .part = [spec] { return std::make_unique<SelectorPart>(dimmerSelector(spec)); }};
}

}  // namespace vaskor
