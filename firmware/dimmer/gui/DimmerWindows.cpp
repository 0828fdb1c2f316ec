#include "firmware/dimmer/gui/DimmerWindows.h"

#include <QGridLayout>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Language.h"
#include "core/Settings.h"
#include "core/gui/Controls.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/StatusDecoders.h"
#include "firmware/dimmer/DimmerMessages.h"
#include "firmware/dimmer/DimmerRows.h"

namespace vaskor {

namespace {
using ui::name;
namespace S = dimmer::Setting;

// Minimum, maximum, dimming time in seconds and the power-up value of the
// firmware before the last-set values.
QList<Setting> blockSettings(const DimmerWindowSpec& spec)
{
    const QString unread = QStringLiteral("--");
    const dimmer::SettingsMeaning m = spec.meaning;
    // "Yes" (item 0) is the state-memory bit set.
    const setting::Codec memory = setting::bit(S::PowerUpFlags, 1);
    const setting::Codec yesNo{.show = [memory](const Byte* image) { return 1 - memory.show(image); },
                               .take = [memory](Byte* image, int choice) { memory.take(image, 1 - choice); }};
    if (m.lastSet) {
        // The configured power-up values with their "Last set" bits; the
        // lists show the values last set while their bit is on (a rule of
        // the window).
        QList<Setting> s = {
            {.control = QStringLiteral("ComboBox1"), .codec = setting::byteIndex(S::Minimum)},
            {.control = QStringLiteral("ComboBox2"), .codec = setting::byteIndex(S::Maximum)},
            {.control = QStringLiteral("ComboBox3"), .codec = setting::byteIndex(S::DimmingTime)},
            {.control = QStringLiteral("ComboBox4"), .codec = setting::scaled(S::PowerUpLevel, dimmer::kPowerUpStep)},
        };
        for (int i = 0; i < 4; ++i) {
            const Byte flag = dimmer::lastSetSettings()[size_t(i)].flag;
            s << Setting{.control = ui::name("CheckBox", i + 1),
                         .codec = setting::bits(S::PowerUpFlags, flag)};
        }
        s << Setting{.control = QStringLiteral("ComboBox5"), .codec = yesNo};
        return s + spec.settings;
    }
    QList<Setting> s = {
        {.control = QStringLiteral("ComboBox1"), .codec = setting::byteIndex(S::Minimum),
         .valueLabel = QStringLiteral("Label50"), .valueText = setting::decimal(S::Minimum), .valueUnread = unread},
        {.control = QStringLiteral("ComboBox2"), .codec = setting::byteIndex(S::Maximum),
         .valueLabel = QStringLiteral("Label60"), .valueText = setting::decimal(S::Maximum), .valueUnread = unread},
        {.control = QStringLiteral("ComboBox3"), .codec = setting::byteIndex(S::DimmingTime),
         .valueLabel = QStringLiteral("Label70"), .valueText = setting::decimal(S::DimmingTime, QStringLiteral(" s")),
         .valueUnread = unread},
    };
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
    if (m.stateMemory)
        s << Setting{.control = QStringLiteral("ComboBox5"), .codec = yesNo};
    return s + spec.settings;
}

ConfigImageSpec dimmerConfig(const DimmerWindowSpec& spec)
{
    ConfigImageSpec c;
    c.shownBoxes = spec.boxes;
    c.boxNumbers = spec.boxes;
    c.instructions = (spec.boxListInstructions.isEmpty() ? spec.instructions : spec.boxListInstructions) +
                     box::boxControlTexts();
    c.ownCount = int(spec.instructions.size());
    c.eraseTo = 256 + 8 * spec.boxes;
    // The box list stands in a group of its own: GroupBox4 is the settings'.
    c.boxGroup = QStringLiteral("GroupBoxBoxes");
    // The dimmers' box list goes without grid lines.
    c.gridLines = false;
    c.settings = blockSettings(spec);
    return c;
}
}  // namespace

DimmerConfigWindow::DimmerConfigWindow(const WindowContext& context, const DimmerWindowSpec& spec)
    : ConfigImageWindow(context, spec.frame, dimmerConfig(spec)), dimmer_(spec)
{
    // --- Control tab
    control = new DimmerControl(*this, TabSheet3, ListBox3,
                                {.instructions = spec.instructions,
                                 .levelCodes = spec.levelCodes,
                                 .noDelayCodes = spec.noDelayCodes,
                                 .timeCode = spec.timeCode,
                                 .mains = spec.mains,
                                 .uptime = spec.uptime == DimmerWindowSpec::Uptime::None ? nullptr : Label9,
                                 .health = spec.frame.healthCheck && !spec.frame.uptimeOnly ? BitBtn6 : nullptr,
                                 .reportForm = spec.reportForm,
                                 .levelText = spec.levelText});

    // --- Configure tab: the settings block
    GroupBox4 = ui::group(TabSheet4, QStringLiteral("GroupBox4"), spec.settingsTitle);
    auto* grid = new QGridLayout(GroupBox4);
    const QStringList numbers = box::numberList(0, 255);
    const bool lastSet = spec.meaning.lastSet;
    const QStringList captions = {QStringLiteral("Minimum value"), QStringLiteral("Maximum value"),
                                  spec.dimmingTimeCaption};
    for (int i = 0; i < 3; ++i) {
        const QStringList& items = i == 2 && spec.meaning.dimmingTimeCode ? dimmer::dimmingTimeTexts() : numbers;
        QComboBox* list = ui::keepText(ui::combo(GroupBox4, name("ComboBox", i + 1), items));
        if (lastSet)
            addSettingRow(grid, captions[i], list, ui::check(GroupBox4, name("CheckBox", i + 1), QStringLiteral("Last set")));
        else
            addSettingRow(grid, captions[i], list,
                          ui::keepText(ui::label(GroupBox4, name("Label", 50 + 10 * i), QStringLiteral("---"))));
    }
    if (lastSet)
        addSettingRow(grid, QStringLiteral("State"),
                      ui::keepText(ui::combo(GroupBox4, QStringLiteral("ComboBox4"), dimmer::powerUpTexts(spec.meaning))),
                      ui::check(GroupBox4, QStringLiteral("CheckBox4"), QStringLiteral("Last set")));
    else if (spec.meaning.powerUp)
        addSettingRow(grid, QStringLiteral("Power up value"),
                      ui::combo(GroupBox4, QStringLiteral("ComboBox4"), dimmer::powerUpTexts(spec.meaning)),
                      ui::keepText(ui::label(GroupBox4, QStringLiteral("Label80"), QStringLiteral("---"))));
    const QStringList yesNo = {QStringLiteral("Yes"), QStringLiteral("No")};
    if (lastSet) {
        stateMemoryGroup = ui::group(TabSheet4, QStringLiteral("GroupBox5"), QStringLiteral("State Memory"));
        QComboBox* memory = ui::combo(stateMemoryGroup, QStringLiteral("ComboBox5"), yesNo);
        settingLists << memory;
        (new QVBoxLayout(stateMemoryGroup))->addWidget(memory);
    } else if (spec.meaning.stateMemory) {
        addSettingRow(grid, QStringLiteral("State memory"), ui::combo(GroupBox4, QStringLiteral("ComboBox5"), yesNo),
                      nullptr);
    }
    grid->setColumnStretch(3, 1);
    auto* settingsRow = new QHBoxLayout;
    settingsRow->addWidget(GroupBox4, 1);
    if (stateMemoryGroup)
        settingsRow->addWidget(stateMemoryGroup, 0, Qt::AlignTop);
    settingsArea->addLayout(settingsRow);
    for (QCheckBox* check : lastSetChecks)
        connect(check, &QCheckBox::clicked, this, [this] { showLastSet(edited().data()); });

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
}

void DimmerConfigWindow::addSettingRow(QGridLayout* grid, const QString& caption, QComboBox* list, QWidget* beside)
{
    const int row = int(settingLists.size());
    QLabel* c = ui::label(GroupBox4, name("Label", 14 + row), caption);
    settingCaptions << c;
    settingLists << list;
    grid->addWidget(c, row, 0);
    grid->addWidget(list, row, 1);
    if (auto* value = qobject_cast<QLabel*>(beside))
        valueLabels << value;
    if (auto* check = qobject_cast<QCheckBox*>(beside))
        lastSetChecks << check;
    if (beside)
        grid->addWidget(beside, row, 2);
}

bool DimmerConfigWindow::showSettings(const ConfigBytes& image)
{
    showLastSet(image.data());
    return true;
}

void DimmerConfigWindow::enableSettings(bool read)
{
    for (int i = 0; i < lastSetChecks.size(); ++i)
        settingLists[i]->setEnabled(read && !lastSetChecks[i]->isChecked());
}

void DimmerConfigWindow::showLastSet(const Byte* image)
{
    for (int i = 0; i < lastSetChecks.size(); ++i) {
        const dimmer::LastSetSetting& s = dimmer::lastSetSettings()[size_t(i)];
        const bool ticked = lastSetChecks[i]->isChecked();
        const QSignalBlocker b(settingLists[i]);
        settingLists[i]->setCurrentIndex(dimmer::listIndexOf(s.kind, image[ticked ? s.lastSet : s.configured]));
        settingLists[i]->setEnabled(imageRead() && !ticked);
    }
}

BoxLists DimmerConfigWindow::boxLists() const
{
    BoxLists l = ConfigImageWindow::boxLists();
    l.moreParameters = {dimmer::dimmingTimeTexts()};
    return l;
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
    control->reset();
}

box::Listing DimmerConfigWindow::listing() const
{
    box::Listing l = ConfigImageWindow::listing();
    l.own = dimmer::ownTexts(
        {.texts = listTexts(control->ListBox1), .levelCodes = dimmer_.rowLevelCodes, .timeCode = dimmer_.timeCode});
    return l;
}

// --- status ----------------------------------------------------------------------

StatusCycle DimmerConfigWindow::statusCycle()
{
    const Byte tn = core().TargetNode, tg = core().TargetGroup;
    const QString uptimeWord = Translate(section(), QStringLiteral("Uptime"));
    const auto uptime = dimmer_.uptime;
    using Uptime = DimmerWindowSpec::Uptime;
    StatusCycle cycle;
    cycle.uptime = uptime == Uptime::Asked || uptime == Uptime::Frame;
    cycle.health = uptime == Uptime::Frame;
    cycle.healthToWindow = uptime == Uptime::Frame;
    // An uptime asked for follows the status request by a response time
    // (the frame's own cycle keeps its pause).
    if (uptime != Uptime::Frame)
        cycle.pauseAfterStatusMs = uptime == Uptime::Asked ? core().settings().ResponseTimeout : 0;
    const auto reports = control->decoder(tn, tg, section());
    // Runs on the worker: it reads only the copies above.
    cycle.decode = [=, this](const Frame& f) -> std::function<void()> {
        if (auto work = reports(f))
            return work;
        if (uptime == Uptime::Own) {
            if (const auto s = dimmer::uptimeReport(f, tn, tg))
                return [this, text = status::uptimeText(*s, uptimeWord)] { Label9->setText(text); };
        } else if (uptime == Uptime::Asked || uptime == Uptime::Frame) {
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
    if (spec.hiding) {
        // The lists are shown and hidden and keep their positions; a
        // position the new items lack leaves no selection, which a list in
        // use turns into its first item.
        const InstructionLists both{{P::Items::Parameters, P::Position::Kept}, {P::Items::Delays, P::Position::Kept}};
        const InstructionLists delayOnly{{P::Items::Parameters, P::Position::Kept, P::Show::Hidden},
                                         {P::Items::Delays, P::Position::Kept}};
        const InstructionLists nothing{{P::Items::Parameters, P::Position::Kept, P::Show::Hidden},
                                       {P::Items::Delays, P::Position::First, P::Show::Hidden}};
        const InstructionLists time{{P::Items::More1, P::Position::Kept},
                                    {P::Items::Delays, P::Position::First, P::Show::Hidden}};
        SelectorSpec s;
        for (int i = 0; i < spec.ownCount; ++i)
            s.own << (i == spec.timeCode           ? time
                      : spec.levelCodes.contains(i) ? both
                      : dimmer::isStopStart(i)      ? nothing
                                                    : delayOnly);
        s.boxes = {{P::Items::BoxNumbers, P::Position::Kept}, {P::Items::BoxCounts, P::Position::Kept}};
        s.delayCaption = true;
        return s;
    }
    const InstructionLists both{{P::Items::Parameters}, {P::Items::Delays}};
    const InstructionLists delayOnly{{P::Items::Parameters, P::Position::None, P::Show::Disabled}, {P::Items::Delays}};
    const InstructionLists nothing{{P::Items::Parameters, P::Position::None, P::Show::Disabled},
                                   {P::Items::Delays, P::Position::First, P::Show::Disabled}};
    SelectorSpec s;
    for (int i = 0; i < spec.ownCount; ++i)
        s.own << (spec.levelCodes.contains(i) ? both : dimmer::isStopStart(i) ? nothing : delayOnly);
    s.delayCaption = true;
    return s;
}

BoxEditorSpec dimmerBoxEditor(const DimmerBoxEditorSpec& spec)
{
    return {.section = spec.section, .part = [spec] { return std::make_unique<SelectorPart>(dimmerSelector(spec)); }};
}

}  // namespace vaskor
