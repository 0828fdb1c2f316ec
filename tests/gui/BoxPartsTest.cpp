// The box editor's instruction parts over a small store of one box: which
// lists each instruction shows and what it stores, the codes and bytes the
// lists cannot show, and when OK is on.
#include <QApplication>
#include <gtest/gtest.h>

#include "core/gui/Dialogs.h"
#include "firmware/button/gui/Mulx_1_0_1_33.h"
#include "firmware/common/gui/BoxEditor.h"
#include "firmware/common/gui/ListsPart.h"
#include "firmware/common/gui/SelectorPart.h"
#include "firmware/relay/gui/MaskDelayPart.h"
#include "tests/gui/WindowBench.h"

using namespace vaskor;
using P = ParameterList;

namespace {

// One box in memory, shown through a listing as a window's box list would.
class OneBoxStore : public BoxStore {
public:
    // Bytes 5, 6 and 7 hold the instruction code and its two parameters; the tests set the entry
    // before the editor opens or reopens.
    box::Entry entry{};
    Byte flags = 7;
    bool mark = false;
    bool readable = true;
    bool loaded = false;
    BoxLists lists;
    box::Listing listing;
    // Empty until storeBox runs, so a test can tell an OK that stored nothing from one that stored
    // the same bytes again.
    std::optional<box::Entry> stored;

    int selectedBox() const override { return 0; }
    BoxLists boxLists() const override { return lists; }
    bool loadBox(int, box::Entry& e, Byte& f) override
    {
        // A failed read leaves e and f untouched and is remembered in loaded, which the editor can
        // ask for through boxLoaded.
        loaded = readable;
        if (readable) {
            e = entry;
            f = flags;
        }
        return readable;
    }
    // The listing decides what can be shown: an entry it has no row text for, such as one its own
    // callback answers with nullopt, is not showable.
    bool boxShowable(const box::Entry& e) const override { return box::rowTexts(listing, e, 0).has_value(); }
    bool storeBox(int, const box::Entry& e, Byte f, bool m) override
    {
        // The stored entry also becomes the box's content, so the next showing loads what OK
        // wrote. A test that needs the same start again must set entry anew.
        stored = entry = e;
        flags = f;
        mark = m;
        return true;
    }
    bool boxMark(int) const override { return mark; }
    bool boxLoaded() const override { return loaded; }
};

// These follow a window's own instructions in the list but have fixed codes, 221 to 223 in this
// order. After seven own instructions, item 7 is code 221 and item 9 is code 223.
const QStringList kBoxInstructions = {"ENABLE BOX", "DISABLE BOX", "TOGGLE BOX"};

// A family of seven own instructions: value and delay, delay only, nothing.
const QStringList kDimmer = {"Set to ", "Toggle ", "Fade down 1 step ", "Fade up 1 step ", "Stop ", "Start ",
                             "Set softly to "};

// The 181 items run from -55 to 125, so item i stands for i - 55 degrees. The box holds the
// degrees as a signed byte: item 0 is stored as 0xC9, which is 256 - 55.
QStringList temperatures()
{
    QStringList t;
    for (int c = -55; c <= 125; ++c)
        t << QString::number(c) + QStringLiteral("°C");
    return t;
}

// The steps start at 1, so item 0 is stored as 1 and a stored 0 has no item.
QStringList steps()
{
    QStringList t;
    for (int c = 1; c <= 20; ++c)
        t << QString::number(c) + QStringLiteral("°C");
    return t;
}

// Each test fills the store's lists and listing, opens an editor over the store, acts on its
// widgets and compares the bytes OK stores. The lists fill the combo boxes while the listing
// decides what is showable, so the two must describe the same instructions unless a test wants
// them to differ.
class BoxPartsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dialogs::clearScript();
        Dialogs::setScripted(true);
        bench = std::make_unique<test::WindowBench>();
        store.lists.delays = box::delayTexts();
        // Box numbers are shown from 1 but stored from 0: the item "1" is stored as byte 0 and
        // "128" as 127.
        store.lists.boxNumbers = box::numberList(1, 128);
        store.lists.boxCounts = box::numberList(0, 127, QStringLiteral("+ "));
        store.listing.boxes = 128;
        store.listing.anyInGroup = QStringLiteral("any in group");
    }
    void TearDown() override
    {
        if (editor)
            editor->hide();
        // The editor was built on the bench's context and reads the store through a pointer, so it
        // goes before the bench and while the store member still exists. Deleting a null editor
        // does nothing, which covers a test that stopped before open.
        delete editor;
        bench.reset();
        Dialogs::clearScript();
    }

    void useDimmer()
    {
        store.lists.instructions = kDimmer + kBoxInstructions;
        store.lists.ownCount = 7;
        // There is an item for each byte value, so a stored value is also its position in the list
        // and no value is without an item.
        store.lists.ownParameters = box::numberList(0, 255);
        store.listing.instructions = store.lists.instructions;
        store.listing.ownCount = 7;
        store.listing.own = [](const box::Entry& e) -> std::optional<std::pair<QString, QString>> {
            return std::make_pair(kDimmer.value(e[5]) + QString::number(e[6]), box::delayText(e[7]));
        };
    }
    static SelectorSpec dimmerSpec()
    {
        // The three layouts differ in what a list not in use does. Position::None leaves it
        // without a selection, which is stored as 0xFF, while Position::First puts it at its first
        // item, stored as 0. Show::Disabled greys a list but leaves it visible.
        const InstructionLists both{{P::Items::Parameters}, {P::Items::Delays}};
        const InstructionLists delayOnly{{P::Items::Parameters, P::Position::None, P::Show::Disabled},
                                         {P::Items::Delays}};
        const InstructionLists nothing{{P::Items::Parameters, P::Position::None, P::Show::Disabled},
                                       {P::Items::Delays, P::Position::First, P::Show::Disabled}};
        SelectorSpec s;
        // One entry for each own instruction, in the order of kDimmer: items 0 and 6 take a value
        // and a delay, 1 to 3 a delay, 4 and 5 nothing.
        s.own = {both, delayOnly, delayOnly, delayOnly, nothing, nothing, both};
        s.delayCaption = true;
        return s;
    }

    // Eight LEDs, a temperature and a step, then the box instructions.
    void useThermostat()
    {
        store.lists.instructions = QStringList{"Turn OFF diode", "Turn ON diode", "Toggle diode", "Set thermostat to",
                                               "Dec thermostat by", "Inc thermostat by"} +
                                   kBoxInstructions;
        store.lists.ownCount = 6;
        // The two lists are for different instructions: code 3 takes a temperature, codes 4 and 5
        // a step.
        store.lists.moreParameters = {temperatures(), steps()};
        store.listing.instructions = store.lists.instructions;
        store.listing.ownCount = 6;
        store.listing.unknownCodesAsNumbers = true;
        store.listing.own = [](const box::Entry& e) -> std::optional<std::pair<QString, QString>> {
            // Adding 55 in a byte turns the signed temperature into its list position, and the
            // wrap brings values outside the range above 180. For -10, stored as 246, 246 + 55 =
            // 301 wraps to 45; for 150 the sum is 205, which is refused.
            const auto value = Byte(e[6] + 55);
            if (e[5] == 3 && value > 180)
                return std::nullopt;  // no such temperature
            if ((e[5] == 4 || e[5] == 5) && (e[6] < 1 || e[6] > 20))
                return std::nullopt;
            return std::make_pair(QString::number(e[5]), QStringLiteral("-"));
        };
    }
    // The 1.0.1.33 editor's own part, from the window's description.
    static std::unique_ptr<SelectorPart> thermostatPart()
    {
        std::unique_ptr<InstructionPart> part = thermostatBoxEditor().part();
        // The type is checked before release, so a part of another type is still owned here and is
        // destroyed on return. The callers assert that the result is not null.
        if (!dynamic_cast<SelectorPart*>(part.get()))
            return nullptr;
        return std::unique_ptr<SelectorPart>(static_cast<SelectorPart*>(part.release()));
    }

    template <class Part> Part& open(std::unique_ptr<Part> part, const BoxEditorStyle& style = {})
    {
        // The pointer is taken before the move because the editor then owns the part. The returned
        // reference is good only as long as that editor lives.
        Part* p = part.get();
        editor = new BoxEditor(bench->context(), QStringLiteral("Test"), [this]() -> BoxStore* { return &store; },
                               std::move(part), style);
        editor->show();
        return *p;
    }
    void reopen()
    {
        // Showing the editor again makes it load the box from the store. The part and its widgets
        // stay the same objects, so references from open remain valid.
        editor->hide();
        editor->show();
    }
    static void choose(QComboBox* c, int i)
    {
        c->setCurrentIndex(i);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted
        // here to make the change count as one. It also comes when the index was already current.
        emit c->activated(i);
    }
    box::Entry ok()
    {
        // The reset keeps an earlier result from passing for this one. A click on a disabled
        // button does nothing in Qt, so stored then stays empty and the expectation below fails.
        store.stored.reset();
        editor->okButton()->click();
        EXPECT_TRUE(store.stored.has_value());
        return store.stored.value_or(box::Entry{});
    }

    std::unique_ptr<test::WindowBench> bench;
    OneBoxStore store;
    // Owned by the fixture through a plain pointer: whoever opens a second editor must delete the
    // first.
    BoxEditor* editor = nullptr;
};

// What the instruction part shows after the user chose instruction index
// (ComboBox2 and ComboBox3, the channel check boxes, the "with delay"
// caption), and what OK then stores in bytes 5, 6, 7.
struct Layout {
    int index = 0;
    bool shown2 = true, enabled2 = true;
    const char* text2 = "";  // "": no selection
    int count2 = 0;
    bool shown3 = true, enabled3 = true;
    const char* text3 = "";
    bool channelsShown = false, delayCaptionShown = false;
    std::array<Byte, 3> stored{};
};

void expectLayout(SelectorPart& part, const Layout& c)
{
    const QString at = QStringLiteral("instruction %1").arg(c.index);
    // isHidden tells whether the widget itself was hidden, whatever the state of its parents, so
    // the check is about the part's layout alone.
    EXPECT_EQ(!part.ComboBox2->isHidden(), c.shown2) << at.toStdString();
    EXPECT_EQ(part.ComboBox2->isEnabled(), c.enabled2) << at.toStdString();
    EXPECT_EQ(part.ComboBox2->currentText(), QString::fromUtf8(c.text2)) << at.toStdString();
    EXPECT_EQ(part.ComboBox2->count(), c.count2) << at.toStdString();
    EXPECT_EQ(!part.ComboBox3->isHidden(), c.shown3) << at.toStdString();
    EXPECT_EQ(part.ComboBox3->isEnabled(), c.enabled3) << at.toStdString();
    EXPECT_EQ(part.ComboBox3->currentText(), QString::fromUtf8(c.text3)) << at.toStdString();
    for (QCheckBox* b : part.channels)
        EXPECT_EQ(!b->isHidden(), c.channelsShown) << at.toStdString();
    // A part may come without this caption; the expected value is then not looked at.
    if (part.Label5)
        EXPECT_EQ(!part.Label5->isHidden(), c.delayCaptionShown) << at.toStdString();
}

}  // namespace

// The stored 200 and 5 s must show on opening, yet give way to the first items as soon as an
// instruction is chosen.
TEST_F(BoxPartsTest, ChoosingAnInstructionLaysOutItsListsAtTheirFirstItems)
{
    useDimmer();
    store.entry = {3, 1, 0, 0, 0, 0, 200, 5};  // "Set to " 200 with 5 s
    auto& part = open(std::make_unique<SelectorPart>(dimmerSpec()));
    EXPECT_EQ(part.ComboBox2->currentText(), QStringLiteral("200"));
    EXPECT_EQ(part.ComboBox3->currentText(), QStringLiteral("5s"));
    // In the cases for items 1 and 4 the value list has no selection, hence 0xFF in byte 6, while
    // the delay list stands at "0s" and gives 0 even where it is disabled. Item 9 is the third box
    // instruction: 221 + (9 - 7) = 223.
    const Layout cases[] = {
        {.index = 0, .text2 = "0", .count2 = 256, .text3 = "0s", .delayCaptionShown = true, .stored = {0, 0, 0}},
        {.index = 1, .enabled2 = false, .count2 = 256, .text3 = "0s", .delayCaptionShown = true,
         .stored = {1, 0xFF, 0}},
        {.index = 4, .enabled2 = false, .count2 = 256, .enabled3 = false, .text3 = "0s", .delayCaptionShown = true,
         .stored = {4, 0xFF, 0}},
        {.index = 6, .text2 = "0", .count2 = 256, .text3 = "0s", .delayCaptionShown = true, .stored = {6, 0, 0}},
        {.index = 7, .text2 = "1", .count2 = 128, .text3 = "+ 0", .stored = {221, 0, 0}},
        {.index = 9, .text2 = "1", .count2 = 128, .text3 = "+ 0", .stored = {223, 0, 0}},
    };
    for (const Layout& c : cases) {
        // Loading 200 and 5 s again before the choice makes a list that failed to go back to its
        // first item visible.
        reopen();
        choose(part.ComboBox1, c.index);
        expectLayout(part, c);
        EXPECT_TRUE(editor->okButton()->isEnabled()) << c.index;
        const box::Entry e = ok();
        EXPECT_EQ((std::array<Byte, 3>{e[5], e[6], e[7]}), c.stored) << c.index;
        // OK has written the case's bytes into the entry, so the start value is put back for the
        // next case.
        store.entry = {3, 1, 0, 0, 0, 0, 200, 5};
    }
}

// One window mixes three kinds of parameter: a mask of eight check boxes, a list whose items are
// not stored by position, and the two lists of the box instructions.
TEST_F(BoxPartsTest, ChannelsOrOneListWithItsOwnBytesPerInstruction)
{
    useThermostat();
    store.entry = {0, 2, 0x11, 0, 0xFF, 3, 0xF6, 0xFF};  // thermostat to -10 degrees
    std::unique_ptr<SelectorPart> thermostat = thermostatPart();
    ASSERT_TRUE(thermostat);
    auto& part = open(std::move(thermostat));
    EXPECT_EQ(part.ComboBox1->currentIndex(), 3);
    EXPECT_EQ(part.ComboBox2->currentText(), QStringLiteral("-10°C"));
    EXPECT_TRUE(part.channels[0]->isHidden());
    // OK without a change must give back the bytes as read, including the 0xFF of the unused
    // second parameter.
    EXPECT_EQ(ok(), (box::Entry{0, 2, 0x11, 0, 0xFF, 3, 0xF6, 0xFF}));

    // LEDs 2 and 7 are bits 1 and 6, so the mask is 0x02 + 0x40 = 0x42. The first temperature is
    // stored as 0xC9 and the first step as 1, though both are item 0. Item 8 gives code 221 + (8 -
    // 6) = 223.
    const Layout cases[] = {
        {.index = 1, .shown2 = false, .enabled2 = false, .count2 = 128, .shown3 = false, .enabled3 = false,
         .channelsShown = true, .stored = {1, 0x42, 0}},  // parameter 2 always 0
        {.index = 3, .text2 = "-55°C", .count2 = 181, .shown3 = false, .enabled3 = false, .stored = {3, 0xC9, 0xFF}},
        {.index = 5, .text2 = "1°C", .count2 = 20, .shown3 = false, .enabled3 = false, .stored = {5, 1, 0xFF}},
        {.index = 8, .text2 = "1", .count2 = 128, .text3 = "+ 0", .stored = {223, 0, 0}},
    };
    for (const Layout& c : cases) {
        reopen();
        choose(part.ComboBox1, c.index);
        expectLayout(part, c);
        // The check boxes are set in each case, also where they are hidden, so the other
        // instructions show that a hidden mask does not get into the stored bytes.
        part.channels[1]->setChecked(true);  // LEDs 2 and 7
        part.channels[6]->setChecked(true);
        const box::Entry e = ok();
        EXPECT_EQ((std::array<Byte, 3>{e[5], e[6], e[7]}), c.stored) << c.index;
    }
    // A LED instruction opens with its mask; the two lists are hidden.
    store.entry = {0, 2, 0, 0, 0, 1, 0x81, 0};
    // 0x81 has bits 0 and 7 set, the first and the last check box.
    reopen();
    EXPECT_TRUE(part.channels[0]->isChecked());
    EXPECT_TRUE(part.channels[7]->isChecked());
    EXPECT_FALSE(part.channels[1]->isChecked());
    EXPECT_TRUE(part.ComboBox2->isHidden());
    EXPECT_EQ(ok(), store.entry);
}

// The own codes end at 6 and the box instructions start at 221. Taken as a list position, code 8
// would select DISABLE BOX and OK would then change the box.
TEST_F(BoxPartsTest, ACodeBetweenTheOwnAndTheBoxInstructionsIsKeptUntilTheUserChooses)
{
    useDimmer();
    store.listing.unknownCodesAsNumbers = true;
    store.entry = {4, 1, 0x10, 0x20, 0x30, 8, 9, 10};  // code 8: no item, not ENABLE BOX
    store.mark = true;
    auto& part = open(std::make_unique<SelectorPart>(dimmerSpec()));
    EXPECT_EQ(part.ComboBox1->currentIndex(), -1);
    EXPECT_TRUE(editor->okButton()->isEnabled());
    // With no instruction selected the code and both parameters are stored as they were read.
    EXPECT_EQ(ok(), (box::Entry{4, 1, 0x10, 0x20, 0x30, 8, 9, 10}));
    EXPECT_TRUE(store.mark);  // nobody chose to disable it

    // A choice replaces it, and the mark follows the choice.
    reopen();
    // Only the last three bytes change: code 1 leaves its value list without a selection, so byte
    // 6 becomes 0xFF, and the delay goes to its first item, 0.
    choose(part.ComboBox1, 1);
    EXPECT_EQ(ok(), (box::Entry{4, 1, 0x10, 0x20, 0x30, 1, 0xFF, 0}));
    // Clear empties the box.
    store.entry[5] = 8;
    reopen();
    editor->clearButton()->click();
    EXPECT_EQ(ok(), (box::Entry{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_FALSE(store.mark);

    // Where the window's list cannot show such a code, OK stays off.
    store.listing.unknownCodesAsNumbers = false;
    store.entry = {4, 1, 0x10, 0x20, 0x30, 8, 9, 10};
    reopen();
    EXPECT_FALSE(editor->okButton()->isEnabled());
    // Code 0 has an item and a text, so the choice makes the box showable and turns OK on without
    // another reading.
    choose(part.ComboBox1, 0);
    EXPECT_TRUE(editor->okButton()->isEnabled());
}

// OK depends on two things: the entry as the widgets now give it must be showable, and the last
// read must have succeeded. A choice can mend the first but not the second.
TEST_F(BoxPartsTest, OkIsOffWhileTheBoxCannotBeShownAndAfterAFailedRead)
{
    useThermostat();
    std::unique_ptr<SelectorPart> thermostat = thermostatPart();
    ASSERT_TRUE(thermostat);
    auto& part = open(std::move(thermostat));
    const struct {
        box::Entry e;
        int pick;  // the item of ComboBox2 that makes the box showable
    } cases[] = {
        {{0, 2, 0, 0, 0, 3, 150, 0xFF}, 10},       // a temperature the list has not
        {{0, 2, 0, 0, 0, 4, 0, 0xFF}, 0},          // a step of 0
        {{0, 2, 0, 0, 0, 222, 200, 3}, 5},         // a box beyond the boxes
    };
    for (const auto& c : cases) {
        store.entry = c.e;
        reopen();
        // The byte has no item in its list, so the list shows no selection rather than a
        // neighbouring value.
        EXPECT_EQ(part.ComboBox2->currentIndex(), -1) << int(c.e[5]);
        EXPECT_FALSE(editor->okButton()->isEnabled()) << int(c.e[5]);
        choose(part.ComboBox2, c.pick);
        EXPECT_TRUE(editor->okButton()->isEnabled()) << int(c.e[5]);
    }

    // A box that could not be read: nothing the user does turns OK on.
    store.readable = false;
    reopen();
    EXPECT_FALSE(editor->okButton()->isEnabled());
    // Item 6 is ENABLE BOX with lists at valid items, a box that would be showable had the read
    // succeeded.
    choose(part.ComboBox1, 6);
    editor->ComboBox4->setCurrentIndex(3);
    EXPECT_FALSE(editor->okButton()->isEnabled());
    store.stored.reset();
    // The handler is called directly because a click on the disabled button would not reach it; it
    // must refuse to store by itself.
    editor->BitBtn3Click();
    EXPECT_FALSE(store.stored);
}

// Position::Kept leaves a list where it was when the instruction changes, so a value survives a
// visit to an instruction that does not use it.
TEST_F(BoxPartsTest, ListsThatKeepTheirPlaceStayWithoutASelectionWhenNotInUse)
{
    // Values hidden for the delay-only instructions and kept across a
    // change; the delay at its first item where it is not used.
    useDimmer();
    const InstructionLists both{{P::Items::Parameters, P::Position::Kept}, {P::Items::Delays, P::Position::Kept}};
    const InstructionLists delayOnly{{P::Items::Parameters, P::Position::Kept, P::Show::Hidden},
                                     {P::Items::Delays, P::Position::Kept}};
    const InstructionLists nothing{{P::Items::Parameters, P::Position::Kept, P::Show::Hidden},
                                   {P::Items::Delays, P::Position::First, P::Show::Hidden}};
    SelectorSpec s;
    s.own = {both, delayOnly, delayOnly, delayOnly, nothing, nothing, both};
    // The box instructions keep their positions here too, so moving to them can meet a position
    // their shorter lists do not have.
    s.boxes = {{P::Items::BoxNumbers, P::Position::Kept}, {P::Items::BoxCounts, P::Position::Kept}};
    store.entry = {3, 1, 0, 0, 0, 0, 200, 5};
    auto& part = open(std::make_unique<SelectorPart>(s));
    // The hidden list still stands at 200 and OK stores it, where Position::None would have given
    // 0xFF.
    choose(part.ComboBox1, 1);
    EXPECT_TRUE(part.ComboBox2->isHidden());
    EXPECT_EQ(part.ComboBox3->currentText(), QStringLiteral("5s"));
    EXPECT_EQ(ok(), (box::Entry{3, 1, 0, 0, 0, 1, 200, 5}));  // the hidden value stays

    // After Clear no list has a selection: a hidden one stays so, one in use
    // takes its first item.
    reopen();
    editor->clearButton()->click();
    choose(part.ComboBox1, 1);
    EXPECT_EQ(part.ComboBox2->currentIndex(), -1);
    EXPECT_EQ(part.ComboBox3->currentText(), QStringLiteral("0s"));
    // A position the new items lack gives the first item of a list in use.
    choose(part.ComboBox1, 0);
    // Position 200 exists among the 256 values but not among the 128 box numbers, so DISABLE BOX,
    // item 8, falls back to "1". The delay stands at position 0, which the counts do have.
    choose(part.ComboBox2, 200);
    choose(part.ComboBox1, 8);
    EXPECT_EQ(part.ComboBox2->currentText(), QStringLiteral("1"));
    EXPECT_EQ(part.ComboBox3->currentText(), QStringLiteral("+ 0"));
}

TEST_F(BoxPartsTest, OlderListsShowAndHideWithTheInstructionAndKeepUnknownBytes)
{
    useDimmer();
    // Only the editor's list loses the box instructions; the listing set by useDimmer keeps them.
    store.lists.instructions = kDimmer;  // no box instructions
    store.lists.ownParameters = box::levelValueTexts();
    store.listing.unknownCodesAsNumbers = true;
    const InstructionLists value{{P::Items::Parameters, P::Position::Kept}, {P::Items::Delays}};
    const InstructionLists delay{{P::Items::Parameters, P::Position::Kept, P::Show::Hidden}, {P::Items::Delays}};
    const InstructionLists none{{P::Items::Parameters, P::Position::Kept, P::Show::Hidden},
                                {P::Items::Delays, P::Position::First, P::Show::Hidden}};
    SelectorSpec s;
    s.own = {value, delay, delay, delay, none, none, value};
    s.none = InstructionLists{{P::Items::Parameters, P::Position::Kept}, {P::Items::Delays, P::Position::Kept}};
    store.entry = {3, 1, 1, 2, 3, 1, 128, 5};  // "Toggle " keeps a value of 128
    auto& part = open(std::make_unique<ListsPart>(s, true),
                      BoxEditorStyle{.catchVariant = status::kOlderCatch,
                                     .markFollowsInstruction = false,
                                     .catchDisablesButton = false,
                                     .olderCondition = true});
    ASSERT_TRUE(part.StaticText5);
    EXPECT_TRUE(part.ComboBox2->isHidden());
    // The value is loaded into its list even though the instruction hides it; this is what lets OK
    // store 128 again.
    EXPECT_EQ(part.ComboBox2->currentIndex(), 128);
    const struct {
        int index;
        bool valueShown, delayShown;
    } cases[] = {{.index = 0, .valueShown = true, .delayShown = true},
                 {.index = 1, .valueShown = false, .delayShown = true},
                 {.index = 4, .valueShown = false, .delayShown = false},
                 {.index = 6, .valueShown = true, .delayShown = true}};
    for (const auto& c : cases) {
        reopen();
        // Moving the delay away from its first item first makes the "0s" below prove that the
        // choice reset it, also where the list ends up hidden.
        part.ComboBox3->setCurrentIndex(60);
        choose(part.ComboBox1, c.index);
        EXPECT_EQ(!part.ComboBox2->isHidden(), c.valueShown) << c.index;
        EXPECT_EQ(!part.ComboBox3->isHidden(), c.delayShown) << c.index;
        EXPECT_EQ(part.ComboBox3->currentText(), QStringLiteral("0s")) << c.index;
        // Byte 6 keeps 128 for all four instructions because the value list is kept, while the
        // delay returns to 0.
        EXPECT_EQ(ok(), (box::Entry{3, 1, 1, 2, 3, Byte(c.index), 128, 0})) << c.index;
        store.entry = {3, 1, 1, 2, 3, 1, 128, 5};
    }
    // An instruction byte beyond the list and its parameters go back as read.
    store.entry = {3, 1, 1, 2, 3, 9, 77, 5};
    reopen();
    EXPECT_EQ(part.ComboBox1->currentIndex(), -1);
    // A change elsewhere in the editor reaches byte 1 and must not disturb the instruction bytes
    // that have no item.
    editor->ComboBox5->setCurrentIndex(7);
    EXPECT_EQ(ok(), (box::Entry{3, 7, 1, 2, 3, 9, 77, 5}));
}

// The same rule as for the selector part, checked in both styles of the mask part: three own
// codes, 0 to 2, then nothing until 221.
TEST_F(BoxPartsTest, TheChannelPartsOpenACodeBetweenTheOwnAndTheBoxInstructionsAsNone)
{
    const QStringList own = {"Turn off", "Turn on ", "Toggle"};
    store.lists.instructions = own + kBoxInstructions;
    store.lists.ownCount = 3;
    store.listing.instructions = store.lists.instructions;
    store.listing.ownCount = 3;
    store.listing.own = box::maskDelayTexts(own, 6);
    store.listing.unknownCodesAsNumbers = true;
    store.mark = true;
    for (auto style : {MaskDelayPart::Style::BoxPanel, MaskDelayPart::Style::SharedList}) {
        // open overwrites the editor pointer, so the previous style's editor is deleted here
        // first. Setting the pointer to null keeps TearDown from deleting it twice if the next
        // open does not finish.
        if (editor) {
            editor->hide();
            delete editor;
            editor = nullptr;
        }
        auto& part = open(std::make_unique<MaskDelayPart>(6, style));
        // Own codes at their index, box instructions after them, nothing between.
        for (const auto& [code, index] : {std::pair<Byte, int>{2, 2}, {3, -1}, {5, -1}, {220, -1}, {221, 3}, {223, 5}}) {
            store.entry = {5, 1, 0x10, 0x20, 0x30, code, 4, 3};
            reopen();
            // Codes 3 and 5 would be ENABLE BOX and TOGGLE BOX if taken as positions, and 220 lies
            // just below the first box instruction. Code 223 gives 3 + (223 - 221) = 5.
            EXPECT_EQ(part.ComboBox1->currentIndex(), index) << int(code);
            EXPECT_TRUE(editor->okButton()->isEnabled()) << int(code);
            EXPECT_EQ(ok(), (box::Entry{5, 1, 0x10, 0x20, 0x30, code, 4, 3})) << int(code);
            // The mark is set once before the loops, so a single OK that cleared it would also
            // fail the codes after it.
            EXPECT_TRUE(store.mark) << int(code);
        }
    }
}
