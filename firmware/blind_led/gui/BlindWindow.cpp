/*
 * Builds the blind controller's window on the shared configuration image window, and describes its
 * box editor. blindConfig hands the base the settings under control names, and the constructor
 * makes the controls that carry those names. Status frames are decoded on a worker thread into
 * small functions that update one blind's gauge, arrows and text on the user-interface thread. The
 * lists of status widgets are filled side by side, so one index means the same blind in all of
 * them. In the other direction, BitBtn2Click turns the chosen rows and check boxes into the three
 * bytes of an instruction.
 */
#include "firmware/blind_led/gui/BlindWindow.h"

#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "core/Language.h"
#include "firmware/blind_led/BlindDecoders.h"
#include "core/gui/Controls.h"
#include "firmware/common/gui/SelectorPart.h"

namespace vaskor {

namespace {

using ui::name;

const QString kSection = QStringLiteral("MULX 1.0.7.1");

// The settings name their controls as text, so ComboBox1 and up here must match the names the
// constructor gives the running time lists. The compiler does not notice when the two drift apart.
ConfigImageSpec blindConfig()
{
    ConfigImageSpec c;
    c.shownBoxes = 128;
    c.instructions = blind::boxInstructionTexts();
    c.ownCount = blind::kInstructionCount;
    // The blinds' box list goes without grid lines.
    c.gridLines = false;
    // The running time of blind n: its delay code 1..108 as the list's
    // position + 1.
    for (int n = 0; n < blind::kBlinds; ++n)
        c.settings << Setting{.control = name("ComboBox", n + 1),
                              .codec = setting::byteIndex(blind::kRunningTimeOffset + n, 1)};
    // Yes to the question when the Control tab is shown saves, then takes the
    // node out of programming mode whatever the save did.
    c.exitAfterSaveOnControl = true;
    return c;
}

// The moving-down and moving-up arrows over a blind's gauge.
QPixmap arrowPicture(bool down)
{
    QPixmap p(22, 22);
    // A new pixmap starts with undefined pixels, so it is cleared first; the gauge then shows
    // around the arrow.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(20, 20, 20), 1));
    g.setBrush(down ? QColor(230, 120, 20) : QColor(40, 150, 40));
    // The two outlines mirror each other about y = 11: the tip at (11, 20) of the down arrow
    // becomes (11, 2) in the up arrow.
    const QPolygonF arrow = down ? QPolygonF({QPointF(7, 2), QPointF(15, 2), QPointF(15, 11), QPointF(20, 11),
                                              QPointF(11, 20), QPointF(2, 11), QPointF(7, 11)})
                                 : QPolygonF({QPointF(7, 20), QPointF(15, 20), QPointF(15, 11), QPointF(20, 11),
                                              QPointF(11, 2), QPointF(2, 11), QPointF(7, 11)});
    g.drawPolygon(arrow);
    return p;
}

// Makes an arrow that stays hidden until a status report carries a motion. It covers part of the
// gauge, so mouse events pass through it to what lies beneath.
QLabel* arrow(QWidget* parent, const QString& objectName, bool down)
{
    QLabel* l = ui::named(new QLabel(parent), objectName);
    l->setPixmap(arrowPicture(down));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->hide();
    return l;
}

// The range is that of a whole byte. A vertical bar normally grows from the bottom; inverted, it
// grows from the top, so 0 leaves the olive window open and 255 covers it with fabric.
QProgressBar* blindGauge(QWidget* parent, const QString& objectName)
{
    auto* g = ui::named(new QProgressBar(parent), objectName);
    g->setOrientation(Qt::Vertical);
    g->setRange(0, 255);
    g->setValue(0);
    g->setTextVisible(false);
    g->setFixedSize(40, 110);
    // The blind's fabric (window-coloured) comes down over an olive window.
    g->setInvertedAppearance(true);
    g->setStyleSheet(QStringLiteral("QProgressBar { background: olive; border: 1px solid black; }"
                                    "QProgressBar::chunk { background: palette(window); }"));
    return g;
}

}  // namespace

// The tab pages, the delay list ListBox3 and settingsArea are inherited, and the base constructor
// has run by the time this body uses them.
TForm_3000_1_0_7_1::TForm_3000_1_0_7_1(const WindowContext& context)
    : ConfigImageWindow(context,
                        {.caption = QStringLiteral("MULX 1.0.7.1"),
                         .section = kSection,
                         .picture = {.kind = ModulePicture::Kind::Blind},
                         .notesPage = false,
                         .healthCheck = false,
                         // No uptime and no notes: their labels have no names, so that
                         // the window's own Label9 and Label10 are the only ones.
                         .names = {.uptime = {}, .notesCount = {}},
                         .moduleLabel = QStringLiteral("Blind Controller")},
                        blindConfig())
{
    // --- Control tab: the blinds' status
    GroupBox1 = ui::group(TabSheet3, QStringLiteral("GroupBox1"), QStringLiteral("Blinds status"));
    auto* status = new QGridLayout(GroupBox1);
    for (int n = 1; n <= blind::kBlinds; ++n) {
        // Widget numbers follow the blind: blind 1 has Label5, Image5, Image9 and Edit11, blind 4
        // has Label8, Image8, Image12 and Edit14. A fifth blind would repeat names already taken,
        // such as Label9 and Image9.
        QLabel* caption = ui::label(GroupBox1, name("Label", 4 + n), QStringLiteral("Roleta ") + QString::number(n));
        QProgressBar* gauge = blindGauge(GroupBox1, name("CGauge", n));
        QLabel* down = arrow(GroupBox1, name("Image", 4 + n), true);
        QLabel* up = arrow(GroupBox1, name("Image", 8 + n), false);
        QLineEdit* text = ui::named(new QLineEdit(GroupBox1), name("Edit", 10 + n));
        text->setReadOnly(true);
        // These lists must grow together: statusCycle reaches a blind's widgets with the blind's
        // number less one.
        blindCaptions << caption;
        gauges << gauge;
        downPictures << down;
        upPictures << up;
        statusTexts << text;
        const int col = n - 1;
        status->addWidget(caption, 0, col, Qt::AlignHCenter);
        status->addWidget(gauge, 1, col, Qt::AlignHCenter);
        // The pictures lie over the gauge.
        status->addWidget(down, 1, col, Qt::AlignCenter);
        status->addWidget(up, 1, col, Qt::AlignCenter);
        status->addWidget(text, 2, col);
    }

    // --- Control tab: instructions
    GroupBox2 = ui::group(TabSheet3, QStringLiteral("GroupBox2"), QStringLiteral("All control instructions"));
    instructionsCaption = ui::label(GroupBox2, QStringLiteral("Label9"), QStringLiteral("Instructions"));
    ListBox1 = ui::list(GroupBox2, QStringLiteral("ListBox1"), blind::instructionTexts());
    channelCaption = ui::label(GroupBox2, QStringLiteral("Label10"), QStringLiteral("Channel"));
    delayCaption = ui::label(GroupBox2, QStringLiteral("Label11"), QStringLiteral("Delay time"));
    // The delay list moves here from the base instead of being made. BitBtn2Click sends its row
    // number, so its items must stay in the order of the delay codes.
    ListBox3->setParent(GroupBox2);
    BitBtn2 = ui::button(GroupBox2, QStringLiteral("BitBtn2"), QStringLiteral("Send"));
    // The order in which the boxes are added is the order of the mask bits: the first blind is bit
    // 0.
    auto* checks = new QVBoxLayout;
    for (int n = 1; n <= blind::kBlinds; ++n) {
        // Their captions follow the translated word "Blind" (translateMember).
        const QString caption = QStringLiteral("Blind ") + QString::number(n);
        blindChecks << ui::keepText(ui::check(GroupBox2, name("CheckBox", n), caption));
        checks->addWidget(blindChecks.last());
    }
    checks->addStretch();
    ui::captionedColumns(GroupBox2,
                         {{.caption = instructionsCaption, .widget = ListBox1},
                          {.caption = channelCaption, .layout = checks, .stretch = 0},
                          {.caption = delayCaption, .widget = ListBox3}},
                         {BitBtn2});
    auto* control = new QVBoxLayout(TabSheet3);
    control->addWidget(GroupBox1);
    control->addWidget(GroupBox2, 1);

    // --- Configure tab: running times
    GroupBox3 = ui::group(TabSheet4, QStringLiteral("GroupBox3"), QStringLiteral("Running Timers"));
    auto* timers = new QGridLayout(GroupBox3);
    for (int n = 1; n <= blind::kBlinds; ++n) {
        timerCaptions << ui::label(GroupBox3, name("Label", 11 + n), QStringLiteral("Roleta ") + QString::number(n));
        runningTimes << ui::combo(GroupBox3, name("ComboBox", n), blind::runningTimeTexts());
        timers->addWidget(timerCaptions.last(), 0, n - 1);
        timers->addWidget(runningTimes.last(), 1, n - 1);
    }
    settingsArea->addWidget(GroupBox3);

    connect(BitBtn2, &QPushButton::clicked, this, &TForm_3000_1_0_7_1::BitBtn2Click);
}

// Puts the instruction controls back to their start once the base has done its own reset: first
// instruction, first delay and no blind ticked, which BitBtn2Click would send as mask 0.
void TForm_3000_1_0_7_1::resetAfterControl()
{
    ConfigImageWindow::resetAfterControl();
    ListBox1->setCurrentRow(0);
    ListBox3->setCurrentRow(0);
    for (QCheckBox* c : blindChecks)
        c->setChecked(false);
}

void TForm_3000_1_0_7_1::translateMember()
{
    // The captions are rebuilt from the untranslated word and not from their present text, so
    // changing the language again and again gives the right result each time.
    const QString word = Translate(section(), QStringLiteral("Blind"));
    for (int n = 0; n < blindChecks.size(); ++n)
        blindChecks[n]->setText(word + QLatin1Char(' ') + QString::number(n + 1));
}

box::Listing TForm_3000_1_0_7_1::listing() const
{
    // The instruction texts come from the list widget itself, so the table of boxes uses the
    // wording that ListBox4 holds now.
    return blind::boxListing(listTexts(ListBox4), Translate(section(), QStringLiteral("Blind")),
                             Translate(section(), QStringLiteral("any in group")));
}

void TForm_3000_1_0_7_1::BitBtn2Click()
{
    // One bit stands for each blind: with blinds 1 and 3 ticked the mask is 1 | 4 = 5. With none
    // ticked it is 0, and the instruction is sent all the same.
    Byte mask = 0;
    for (int n = 0; n < blindChecks.size(); ++n)
        if (blindChecks[n]->isChecked())
            mask |= Byte(1 << n);
    // A list without a selection has row -1, which would become 255 as a byte; std::max makes it
    // 0, the first item.
    sendDirectControl(Byte(std::max(0, ListBox1->currentRow())), mask, Byte(std::max(0, ListBox3->currentRow())));
}

StatusCycle TForm_3000_1_0_7_1::statusCycle()
{
    // Target, texts and translated words are read here because the worker must not touch widgets.
    // They are a snapshot: a later change of target or language does not reach a cycle already
    // made.
    const Byte tn = core().TargetNode, tg = core().TargetGroup;
    const QStringList instructions = listTexts(ListBox1);
    const QString blindWord = Translate(section(), QStringLiteral("Blind"));
    const QString inWord = Translate(section(), QStringLiteral("in"));
    // Runs on the worker with the copies above; what it answers runs on the
    // user-interface thread.
    return StatusCycle::statusOnly([=, this](const Frame& f) -> std::function<void()> {
        // A frame that gives no result answers an empty function, which leaves nothing to run for
        // it.
        const auto r = blind::decodeBlindMessage(f, tn, tg, instructions, blindWord, inWord);
        if (!r)
            return {};
        // The result is copied into the function, since r is gone by the time it runs. It also
        // holds this, so it may run only while the window exists.
        return [this, r = *r] {
            // Blinds count from 1 in the decoded message and from 0 in the widget lists.
            const int i = r.blind - 1;
            gauges[i]->setValue(r.gauge);
            gauges[i]->repaint();
            // A report without a motion leaves both arrows as they are; one with a motion shows at
            // most one of them.
            if (r.motion) {
                downPictures[i]->setVisible(*r.motion == blind::Motion::Down);
                upPictures[i]->setVisible(*r.motion == blind::Motion::Up);
            }
            statusTexts[i]->setText(r.text);
        };
    });
}

BoxEditorSpec blindBoxEditor()
{
    using Items = ParameterList::Items;
    using Position = ParameterList::Position;
    SelectorSpec s;
    // A blind instruction: the blinds' check boxes and the delay, which a new
    // instruction sets to its first item ("0s").
    s.ownDefault = {.first = {}, .second = {Items::Delays, Position::First}, .mask = true};
    s.channels = blind::kBlinds;
    s.channelWord = QStringLiteral("Blind");
    s.delayCaption = true;
    // The function keeps its own copy of s, which ends with this call, and makes a new part each
    // time it is called.
    return {.section = kSection, .part = [s] { return std::make_unique<SelectorPart>(s); }};
}

}  // namespace vaskor
