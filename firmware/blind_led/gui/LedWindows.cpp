/*
 * Builds the LED controller windows, whose versions differ only in what LedWindowSpec gives.
 * ledConfig ties image bytes to controls by name, and the constructor makes the controls under the
 * same names. Instructions leave by three ways, the sliders, the Send button and the colour strip,
 * which all end in sendDirectControl. Reports come back through the decode function of
 * statusCycle: a worker thread reads the frame, and showReport then updates the gauge, slider and
 * text of one channel on the user-interface thread. Per-channel lists are indexed from 0, while
 * decoded reports count channels from 1.
 */
#include "firmware/blind_led/gui/LedWindows.h"

#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

#include "core/Language.h"
#include "firmware/blind_led/LedDecoders.h"
#include "firmware/blind_led/LedSettings.h"
#include "firmware/common/DimmerSettings.h"
#include "firmware/common/StatusDecoders.h"
#include "core/gui/Controls.h"

namespace vaskor {

namespace {

using ui::name;

// Captions in channel order, so the index is the channel number. In this file plain kChannels is
// this list of texts and led::kChannels is the number of channels.
const QStringList kChannels = {QStringLiteral("LED1 (R)"), QStringLiteral("LED2 (G)"), QStringLiteral("LED3 (B)"),
                               QStringLiteral("MASTER")};
const QStringList kShortChannels = {QStringLiteral("LED1"), QStringLiteral("LED2"), QStringLiteral("LED3"),
                                    QStringLiteral("MASTER")};
const QColor kGaugeColours[] = {QColor(220, 0, 0), QColor(0, 170, 0), QColor(0, 0, 230), QColor(128, 128, 128)};
// The numbers after the prefix "Label" for the slider captions. They follow 103 + channel except
// for the first, because Label103 is already the label of the MASTER gauge.
constexpr int kFirstSliderCaption[] = {113, 104, 105, 106};

// Lists the settings in the image with the controls that show them. The names must match those the
// constructor gives: ComboBox1 to 8 for the limits, 11 to 14 for the dimming times and 21 to 24
// for the power-up values, with value labels counted from 50, 60, 70 and 80.
ConfigImageSpec ledConfig(const LedWindowSpec& spec)
{
    ConfigImageSpec c;
    c.shownBoxes = 128;
    c.instructions = led::boxInstructionTexts();
    c.ownCount = led::kInstructionCount;
    c.boxGroup = QStringLiteral("GroupBox8");
    c.eraseWithProgress = true;
    // Yes to the question when the Control tab is shown saves, then takes the
    // node out of programming mode, before the tab does so too.
    c.exitAfterSaveOnControl = true;
    for (int ch = 0; ch < led::kChannels; ++ch) {
        // Minimum and maximum lie next to each other. Channel 1 has its minimum at 42 in ComboBox3
        // with Label51, and its maximum at 43 in ComboBox4 with Label61.
        const int lo = led::minimumOffset(ch), hi = led::maximumOffset(ch);
        c.settings << Setting{.control = name("ComboBox", 1 + 2 * ch),
                              .codec = setting::byteIndex(lo),
                              .valueLabel = name("Label", 50 + ch),
                              .valueText = setting::decimal(lo)}
                   << Setting{.control = name("ComboBox", 2 + 2 * ch),
                              .codec = setting::byteIndex(hi),
                              .valueLabel = name("Label", 60 + ch),
                              .valueText = setting::decimal(hi)};
    }
    for (int ch = 0; ch < led::kChannels; ++ch) {
        const int at = led::dimmingTimeOffset(ch);
        // A code without a text leaves its list without a selection and its
        // label empty; the image is still one the window shows.
        c.settings << Setting{.control = name("ComboBox", 11 + ch),
                              .codec = setting::byteIndex(at),
                              .valueLabel = name("Label", 70 + ch),
                              .valueText = [at](const Byte* image) {
                                  // value answers an empty string for a position past the end of
                                  // the list, where plain indexing would not be allowed; the byte
                                  // can be anything up to 255.
                                  return dimmer::dimmingTimeTexts().value(image[at]);
                              }};
    }
    for (int ch = 0; ch < led::kChannels; ++ch)
        c.settings << Setting{.control = name("ComboBox", 21 + ch),
                              .codec = led::powerUpSetting(ch),
                              .valueLabel = name("Label", 80 + ch),
                              .valueText = [ch](const Byte* image) {
                                  // The label shows a level and not the list position: position 2
                                  // is stored as 2 * 63 = 126.
                                  return QString::number(led::powerUpLabel(image, ch));
                              }};
    // ComboBox34 exists only when the constructor finds the same flag set, so both places must
    // test it alike.
    if (spec.stateMemory)
        c.settings << Setting{.control = QStringLiteral("ComboBox34"), .codec = led::stateMemorySetting()};
    return c;
}

// A list of the Control tab that keeps its items as they are.
QListWidget* fixedList(QWidget* parent, const QString& objectName, const QStringList& items)
{
    return ui::keepText(ui::list(parent, objectName, items));
}

// Clearing the list drops its selection and adding items does not bring one back, so the caller
// has to choose a row afterwards.
void refill(QListWidget* list, const QStringList& items)
{
    list->clear();
    list->addItems(items);
}

}  // namespace

// The base gets its layout choices and the settings first; the body then fills the inherited pages
// and adds one of its own. Controls for settings must be made under the names used in ledConfig.
LedWindow::LedWindow(const WindowContext& context, const LedWindowSpec& spec)
    : ConfigImageWindow(context,
                        {.caption = QStringLiteral("Firmware MULX ") + spec.version,
                         .section = kLedSection,
                         .picture = {.kind = ModulePicture::Kind::Led},
                         .size = {1000, 554},
                         .names = {.uptime = QStringLiteral("Label5"),
                                   .notesPage = QStringLiteral("TabSheet6"),
                                   .notesCount = QStringLiteral("Label20")},
                         .uptimeOnly = true,
                         .moduleLabel = QStringLiteral("LED Controller")},
                        ledConfig(spec))
{
    // The pages: Control, Configure - Boxes, Configure - Settings, Notes; all
    // four captions are translated.
    PageControl1->setTabText(pageIndex(TabSheet4), QStringLiteral("Configure - Boxes"));
    TabSheet1->setProperty("vaskorKeepText", false);
    // The member TabSheet1 is the Notes page, whose object name here is TabSheet6. The object name
    // TabSheet1 goes to the new settings page, so the member and a search by that name lead to
    // different pages.
    settingsPage = ui::named(new QWidget, QStringLiteral("TabSheet1"));
    // Inserting at the index of the Notes page moves that page one place to the right, which puts
    // the settings before it.
    PageControl1->insertTab(pageIndex(TabSheet1), settingsPage, QStringLiteral("Configure - Settings"));

    // --- Control tab: the channels' status and the uptime
    GroupBox1 = ui::group(TabSheet3, QStringLiteral("GroupBox1"), QStringLiteral("LED status"));
    auto* status = new QGridLayout(GroupBox1);
    // The inherited member Label9 shows the uptime and has the object name Label5 in this window.
    // The object name Label9 belongs to the "Red" caption of the colour panel.
    Label9->setParent(GroupBox1);
    Label9->show();  // a new parent hides it
    status->addWidget(Label9, 0, 0, 1, led::kChannels);
    for (int c = 1; c <= led::kChannels; ++c) {
        // The lit and unlit pictures take Image5 to Image8 and Image1 to Image4, which leaves
        // Image9 for the colour strip.
        auto* gauge = new LevelGauge(GroupBox1,
                                     {.gauge = name("CGauge", c),
                                      .lit = name("Image", c + 4),
                                      .unlit = name("Image", c),
                                      .label = name("Label", 99 + c)},
                                     kGaugeColours[c - 1]);
        ui::keepText(gauge->label);
        gauge->label->setText(QStringLiteral("Set Value"));
        QLineEdit* text = ui::named(new QLineEdit(GroupBox1), name("Edit", 10 + c));
        text->setReadOnly(true);
        // The gauge and the text of channel c go to index c - 1, where showReport looks for them.
        levels << gauge;
        statusTexts << text;
        status->addWidget(gauge, 1, c - 1, Qt::AlignHCenter);
        status->addWidget(text, 2, c - 1);
    }

    // --- Control tab: sliders and the colour picker
    GroupBox3 = ui::group(TabSheet3, QStringLiteral("GroupBox3"), QStringLiteral("Control"));
    auto* sliderGrid = new QGridLayout(GroupBox3);
    // The height is 6 * 20 + 1, so the primary and secondary colours stand on exact pixels, 20
    // apart.
    Image9 = new ColourStrip(GroupBox3, QStringLiteral("Image9"), Qt::Vertical, QSize(22, 121));
    Panel1 = ui::named(new QLabel(GroupBox3), QStringLiteral("Panel1"));
    Panel1->setFixedSize(22, 22);
    Panel1->setFrameStyle(QFrame::Box);
    // The label paints its palette's Window colour only with this set; showReport uses that colour
    // to show the present mix.
    Panel1->setAutoFillBackground(true);
    for (int c = 0; c < led::kChannels; ++c) {
        QLabel* caption = ui::keepText(ui::label(GroupBox3, name("Label", kFirstSliderCaption[c]), kChannels[c]));
        // "LED1 (R)" in two lines keeps the group narrow.
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        caption->setFixedWidth(50);
        auto* slider = new LevelTrackBar(GroupBox3, name("TrackBar", c + 1), {.skipLastSent = false});
        // The channel number doubles as the instruction code, so codes 0 to 3 must be the
        // instructions that set the level of channels 0 to 3. Moving the MASTER slider to 200
        // sends the bytes 3, 200 and 0. The time below is read from the settings at each call, so
        // a changed ResponseTimeout counts without binding again.
        slider->bind([this, c](Byte level) { sendDirectControl(Byte(c), level, 0); },
                     [this] { return 2 * core().settings().ResponseTimeout; });
        sliderCaptions << caption;
        sliders << slider;
        // The colour picker stands between the blue and the master slider.
        const int col = c < 3 ? c : 4;
        sliderGrid->addWidget(caption, 0, col);
        sliderGrid->addWidget(slider, 1, col, Qt::AlignHCenter);
    }
    auto* picker = new QVBoxLayout;
    picker->addWidget(Image9, 1, Qt::AlignHCenter);
    picker->addWidget(Panel1, 0, Qt::AlignHCenter);
    sliderGrid->addLayout(picker, 1, 3);
    sliderGrid->setRowStretch(1, 1);

    // --- Control tab: instructions
    GroupBox2 = ui::group(TabSheet3, QStringLiteral("GroupBox2"), QStringLiteral("All control instructions"));
    Label6 = ui::label(GroupBox2, QStringLiteral("Label6"), QStringLiteral("Instructions"));
    Label7 = ui::label(GroupBox2, QStringLiteral("Label7"), QStringLiteral("Value"));
    Label8 = ui::label(GroupBox2, QStringLiteral("Label8"), QStringLiteral("Delay time"));
    ListBox1 = ui::list(GroupBox2, QStringLiteral("ListBox1"), led::instructionTexts());
    // ListBox11 and ListBox10 are never shown; they are the stock from which ListBox1Click refills
    // ListBox2, with numbers for a value and with dimming times for a speed. The row number is the
    // byte sent in both cases, so their order matters.
    ListBox11 = fixedList(TabSheet3, QStringLiteral("ListBox11"), box::numberList(0, 255));
    ListBox10 = fixedList(TabSheet3, QStringLiteral("ListBox10"), dimmer::dimmingTimeTexts());
    ListBox10->hide();
    ListBox11->hide();
    ListBox2 = fixedList(GroupBox2, QStringLiteral("ListBox2"), listTexts(ListBox11));
    ListBox3->setParent(GroupBox2);
    BitBtn2 = ui::button(GroupBox2, QStringLiteral("BitBtn2"), QStringLiteral("Send"));
    QGridLayout* instr = ui::captionedColumns(GroupBox2,
                                              {{.caption = Label6, .widget = ListBox1, .stretch = 2},
                                               {.caption = Label7, .widget = ListBox2},
                                               {.caption = Label8, .widget = ListBox3}},
                                              {BitBtn2});
    // The colour of "Set RGB to" lies over the value and delay lists.
    Panel3 = ui::named(new QWidget(GroupBox2), QStringLiteral("Panel3"));
    Panel3->setAutoFillBackground(true);
    auto* colours = new QGridLayout(Panel3);
    colours->setContentsMargins(0, 0, 0, 0);
    const QStringList colourNames = {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
    for (int i = 0; i < 3; ++i) {
        colourCaptions << ui::label(Panel3, name("Label", 9 + i), colourNames[i]);
        colourLists << fixedList(Panel3, name("ListBox", 7 + i), led::colourLevelTexts());
        colourLists.last()->setMaximumWidth(56);
        colours->addWidget(colourCaptions.last(), 0, i);
        colours->addWidget(colourLists.last(), 1, i);
    }
    Label160 = ui::keepText(ui::label(Panel3, QStringLiteral("Label160"), QStringLiteral("INSTR2= 0x00")));
    Label161 = ui::keepText(ui::label(Panel3, QStringLiteral("Label161"), QStringLiteral("INSTR3= 0x00")));
    colours->addWidget(Label160, 2, 0, 1, 2);
    colours->addWidget(Label161, 2, 2, 1, 1);
    // Rows 0 and 1 of columns 1 and 2 hold the captions and lists of value and delay. The panel
    // shares these cells, so it must be raised above them to cover them.
    instr->addWidget(Panel3, 0, 1, 2, 2);
    Panel3->raise();
    Panel3->hide();

    // The status takes the whole width (the window is wider than the
    // frame's), so that the channels' texts can be read; the sliders stand
    // beside the instructions.
    auto* control = new QGridLayout(TabSheet3);
    control->addWidget(GroupBox1, 0, 0, 1, 2);
    control->addWidget(GroupBox2, 1, 0);
    control->addWidget(GroupBox3, 1, 1);
    control->setRowStretch(1, 1);
    control->setColumnStretch(0, 1);

    // --- Configure - Settings
    const auto channelCaptions = [](QGroupBox* g, QGridLayout* grid, int first) {
        // A channel takes two columns, its list at 1 + 2 * c and its value label at 2 + 2 * c, so
        // channel 3 uses columns 7 and 8. Column 0 is left for row captions.
        for (int c = 0; c < led::kChannels; ++c)
            grid->addWidget(ui::label(g, name("Label", first + c), kShortChannels[c]), 0, 1 + 2 * c);
    };
    const auto valueLabel = [](QGroupBox* g, int n) {
        QLabel* l = ui::keepText(ui::label(g, name("Label", n), QStringLiteral("---")));
        l->setMinimumWidth(40);
        return l;
    };
    GroupBox4 = ui::group(settingsPage, QStringLiteral("GroupBox4"), QStringLiteral("Minimum and Maximum Values"));
    auto* limitGrid = new QGridLayout(GroupBox4);
    channelCaptions(GroupBox4, limitGrid, 12);
    limitGrid->addWidget(ui::label(GroupBox4, QStringLiteral("Label16"), QStringLiteral("Minimum")), 1, 0);
    limitGrid->addWidget(ui::label(GroupBox4, QStringLiteral("Label17"), QStringLiteral("Maximum")), 2, 0);
    for (int c = 0; c < led::kChannels; ++c)
        for (int m = 0; m < 2; ++m) {
            // Within limits, channel c has its minimum at 2 * c and its maximum right after it:
            // the maximum of channel 2 is limits[5], named ComboBox6, with Label62 beside it.
            QComboBox* box =
                ui::keepText(ui::combo(GroupBox4, name("ComboBox", 1 + 2 * c + m), box::numberList(0, 255)));
            limits << box;
            limitGrid->addWidget(box, 1 + m, 1 + 2 * c);
            limitGrid->addWidget(valueLabel(GroupBox4, (m == 0 ? 50 : 60) + c), 1 + m, 2 + 2 * c);
        }
    GroupBox5 = ui::group(settingsPage, QStringLiteral("GroupBox5"), QStringLiteral("Dimming Time (from 0 - 100%)"));
    auto* dimGrid = new QGridLayout(GroupBox5);
    channelCaptions(GroupBox5, dimGrid, 21);
    for (int c = 0; c < led::kChannels; ++c) {
        dimmingTimes << ui::keepText(ui::combo(GroupBox5, name("ComboBox", 11 + c), dimmer::dimmingTimeTexts()));
        dimGrid->addWidget(dimmingTimes.last(), 1, 1 + 2 * c);
        dimGrid->addWidget(valueLabel(GroupBox5, 70 + c), 1, 2 + 2 * c);
    }
    GroupBox6 = ui::group(settingsPage, QStringLiteral("GroupBox6"), QStringLiteral("Power up Value"));
    auto* powerGrid = new QGridLayout(GroupBox6);
    channelCaptions(GroupBox6, powerGrid, 25);
    for (int c = 0; c < led::kChannels; ++c) {
        powerUp << ui::keepText(ui::combo(GroupBox6, name("ComboBox", 21 + c), led::powerUpTexts()));
        powerGrid->addWidget(powerUp.last(), 1, 1 + 2 * c);
        powerGrid->addWidget(valueLabel(GroupBox6, 80 + c), 1, 2 + 2 * c);
    }
    auto* settings = new QVBoxLayout(settingsPage);
    settings->addWidget(GroupBox4);
    settings->addWidget(GroupBox5);
    settings->addWidget(GroupBox6);
    if (spec.stateMemory) {
        GroupBox7 = ui::group(settingsPage, QStringLiteral("GroupBox7"), QStringLiteral("State memory"));
        ComboBox34 = ui::combo(GroupBox7, QStringLiteral("ComboBox34"), led::stateMemoryTexts());
        auto* memory = new QGridLayout(GroupBox7);
        memory->addWidget(ui::label(GroupBox7, QStringLiteral("Label18"), QStringLiteral("MASTER")), 0, 0);
        memory->addWidget(ComboBox34, 1, 0);
        memory->setColumnStretch(1, 1);
        settings->addWidget(GroupBox7);
    }
    settings->addStretch();

    ListView1->setColumnWidth(1, 178);
    // A click, also on the item already chosen, and a move with the keys.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &LedWindow::ListBox1Click);
    // A click on a new row raises both signals and runs ListBox1Click twice, so that method may
    // only arrange controls and must not send anything.
    connect(ListBox1, &QListWidget::itemClicked, this, &LedWindow::ListBox1Click);
    for (QListWidget* l : colourLists)
        connect(l, &QListWidget::currentRowChanged, this, &LedWindow::ListBox7Click);
    connect(Image9, &ColourStrip::picked, this, &LedWindow::Image9MouseDown);
    BitBtn2->installEventFilter(this);
}

void LedWindow::resetAfterControl()
{
    ConfigImageWindow::resetAfterControl();
    ListBox1->setCurrentRow(0);
    // Choosing row 0 raises no signal when it is already the current row, so the method is called
    // directly to bring the value list and the panel into line. The call of ListBox7Click below
    // does the same for the code labels.
    ListBox1Click();
    ListBox2->setCurrentRow(0);
    ListBox3->setCurrentRow(0);
    for (QListWidget* l : colourLists)
        l->setCurrentRow(0);
    ListBox7Click();
}

void LedWindow::showReadPages(bool shown)
{
    ConfigImageWindow::showReadPages(shown);
    // The settings page is added by this class, so it is shown and hidden here along with the
    // pages the base handles. Its index is looked up at each call and not stored, since it depends
    // on the pages before it.
    PageControl1->setTabVisible(pageIndex(settingsPage), shown);
}

box::Listing LedWindow::listing() const
{
    return led::boxListing(listTexts(ListBox4), Translate(section(), QStringLiteral("any in group")));
}

// --- instructions ---------------------------------------------------------------

void LedWindow::ListBox1Click()
{
    const int i = ListBox1->currentRow();
    const led::InstructionParams p = led::paramsOf(i);
    // The refill loses the row chosen before, so the value starts again at row 0 even when the
    // same instruction is clicked once more.
    refill(ListBox2, p.first == led::Param::Speed ? listTexts(ListBox10) : listTexts(ListBox11));
    ListBox2->setCurrentRow(0);
    // For an instruction without a first parameter the list is off but stays on row 0, so
    // BitBtn2MouseDown sends 0 for it.
    ListBox2->setEnabled(p.first == led::Param::Value || p.first == led::Param::Speed);
    // The delay list keeps its choice while it is off (and still sends it).
    ListBox3->setEnabled(i >= 0 && i < led::Code::FirstStop);
    Panel3->setVisible(p.first == led::Param::Colour);
}

// Packs the three colour rows into the two parameter bytes. A list without a selection counts as
// level 0, so a panel with nothing chosen gives black.
std::pair<Byte, Byte> LedWindow::colourCode() const
{
    const led::RgbCode code = led::rgbCode({std::max(0, colourLists[0]->currentRow()),
                                            std::max(0, colourLists[1]->currentRow()),
                                            std::max(0, colourLists[2]->currentRow())});
    return {code.p1, code.p2};
}

// Serves the three colour lists alike: it works out both bytes afresh and so need not know which
// list changed. It only updates the labels; the colour is sent with the button.
void LedWindow::ListBox7Click()
{
    const auto [p1, p2] = colourCode();
    const auto labels = led::codeLabels({p1, p2});
    Label160->setText(labels.first);
    Label161->setText(labels.second);
}

void LedWindow::BitBtn2MouseDown()
{
    const int i = ListBox1->currentRow();
    // With no instruction chosen nothing is sent, unlike the value and delay, where a missing
    // choice counts as row 0.
    if (i < 0)
        return;
    if (i == led::Code::SetRgb) {
        // The colour takes the place of both the value and the delay byte. The lists under the
        // panel still hold rows of their own, so they must not be read here.
        const auto [p1, p2] = colourCode();
        sendDirectControl(Byte(i), p1, p2);
        return;
    }
    // Rows are sent as bytes: instruction 1 with value row 10 and the first delay gives 1, 10 and
    // 0.
    sendDirectControl(Byte(i), Byte(std::max(0, ListBox2->currentRow())), Byte(std::max(0, ListBox3->currentRow())));
}

void LedWindow::BitBtn2MouseUp()
{
    // A stop goes out only when stopOnRelease answers a code for the chosen instruction; otherwise
    // letting go of the button sends nothing. The value byte is read from the list again, and the
    // delay is 0.
    if (const auto stop = led::stopOnRelease(ListBox1->currentRow()))
        sendDirectControl(*stop, Byte(std::max(0, ListBox2->currentRow())), 0);
}

// A filter also sees mouse events meant for a disabled button, hence the check that it is enabled.
// The event is not swallowed here: the base decides, so that the button can still handle its own
// press and release.
bool LedWindow::eventFilter(QObject* o, QEvent* e)
{
    // Send acts on the press and the release of any mouse button; it has no
    // click of its own, so the keyboard sends nothing.
    if (o == BitBtn2 && BitBtn2->isEnabled()) {
        if (e->type() == QEvent::MouseButtonPress)
            BitBtn2MouseDown();
        else if (e->type() == QEvent::MouseButtonRelease)
            BitBtn2MouseUp();
    }
    return ConfigImageWindow::eventFilter(o, e);
}

void LedWindow::Image9MouseDown(const QColor& colour)
{
    // pixelCode takes the full colour components of the pixel, whereas rgbCode takes list rows.
    // The colour is sent at once, and the lists and labels of the panel stay as they are.
    const led::RgbCode code = led::pixelCode(colour.red(), colour.green(), colour.blue());
    sendDirectControl(led::Code::SetRgb, code.p1, code.p2);
}

// --- status -------------------------------------------------------------------------

void LedWindow::showReport(int channel, int level, const QString& text)
{
    // The channel must be 1 to led::kChannels, as the index is not checked; channel 4, MASTER,
    // becomes index 3.
    const int i = channel - 1;
    levels[i]->showLevel(level);
    // A report moves the slider and sends nothing.
    sliders[i]->showLevel(level);
    statusTexts[i]->setText(text);
    // The MASTER level is no part of the mixed colour, so its reports leave the panel alone.
    if (i < 3) {
        QPalette p = Panel1->palette();
        // A report brings one channel; the other two count with what their gauges showed last.
        // QColor takes components of 0 to 255, so the gauges have to stay in that range.
        p.setColor(QPalette::Window, QColor(levels[0]->gauge->value(), levels[1]->gauge->value(),
                                            levels[2]->gauge->value()));
        Panel1->setPalette(p);
    }
}

StatusCycle LedWindow::statusCycle()
{
    // These values are copied here because the decode function runs on the worker, where widgets
    // must not be read. A change of target or language later does not reach a cycle already made.
    const Byte tn = core().TargetNode, tg = core().TargetGroup;
    const QStringList instructions = listTexts(ListBox1);
    const QString inWord = Translate(section(), QStringLiteral("in"));
    const QString uptimeWord = Translate(section(), QStringLiteral("Uptime"));
    StatusCycle cycle;
    cycle.health = false;
    cycle.healthToWindow = false;
    // The uptime request follows the status request after the time-out.
    cycle.pauseAfterStatusMs = core().settings().ResponseTimeout;
    // Runs on the worker with the copies above; what it answers runs on the
    // user-interface thread.
    cycle.decode = [=, this](const Frame& f) -> std::function<void()> {
        if (const auto r = led::decodeLedMessage(f, tn, tg, instructions, inWord))
            return [this, r = *r] { showReport(r.channel, r.level, r.text); };
        // A frame is tried as an LED message first and as an uptime answer only if that fails. One
        // that is neither gives an empty function, with nothing to run. The functions hold this,
        // so they may run only while the window exists.
        if (const auto u = status::uptimeText(f, tn, tg, uptimeWord))
            return [this, text = *u] { Label9->setText(text); };
        return {};
    };
    return cycle;
}

}  // namespace vaskor
