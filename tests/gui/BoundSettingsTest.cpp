// Settings controls bound to image bytes: shown from the image without
// writing, a user's choice written into the edited image (only while there
// is one), reset at a showing, a value without an item refused or left
// unselected, and a Change block taken from the controls.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "core/Functions.h"
#include "firmware/common/gui/BoundSettings.h"
#include "core/gui/Controls.h"

using namespace vaskor;

namespace {

class BoundSettingsTest : public ::testing::Test {
protected:
    QWidget window;
    QComboBox* levels = ui::combo(&window, QStringLiteral("ComboBox1"), {"0", "1", "2", "3"});
    QComboBox* powerUp = ui::combo(&window, QStringLiteral("ComboBox4"), {"0 %", "25 %", "50 %", "75 %", "100 %", "Last state"});
    QCheckBox* memory = ui::check(&window, QStringLiteral("CheckBox9"));
    QLabel* value = ui::label(&window, QStringLiteral("Label50"), QStringLiteral("---"));
    EepromBytes edited{};
    bool read = false;
    SettingsBinding binding;

    void bind(bool refuseMissing)
    {
        binding = SettingsBinding({
            {.control = "ComboBox1",
             .codec = setting::byteIndex(40),
             .refuseMissing = refuseMissing,
             .valueLabel = "Label50",
             .valueText = setting::decimal(40),
             .valueUnread = "--"},
            {.control = "ComboBox4", .codec = setting::flagOr(46, 0x01, 5, setting::scaled(45, 63))},
            {.control = "CheckBox9", .codec = setting::bit(46, 1)},
        });
        binding.attach(&window, [this]() -> Byte* { return read ? edited.data() : nullptr; });
    }
    static EepromBytes image(Byte level, Byte powerUpLevel, Byte flags)
    {
        EepromBytes img{};
        img[40] = level;
        img[45] = powerUpLevel;
        img[46] = flags;
        return img;
    }
    void choose(QComboBox* c, int i)
    {
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
};

TEST_F(BoundSettingsTest, ShowsTheImageAndWritesOnlyTheUsersChoiceWhileAnImageIsRead)
{
    bind(false);
    const EepromBytes img = image(2, 130, 0x03);
    edited = img;
    read = true;
    ASSERT_TRUE(binding.show(img.data()));
    EXPECT_EQ(levels->currentIndex(), 2);
    EXPECT_EQ(powerUp->currentIndex(), 5);
    EXPECT_TRUE(memory->isChecked());
    EXPECT_EQ(value->text(), QStringLiteral("2"));
    EXPECT_EQ(edited, img);  // showing writes nothing

    choose(powerUp, 3);
    memory->click();
    EXPECT_EQ(edited[45], 189);
    EXPECT_EQ(edited[46], 0x00);
    EXPECT_EQ(value->text(), QStringLiteral("2"));  // the value as read

    // Set from code, or chosen before a Read: nothing is written.
    levels->setCurrentIndex(1);
    read = false;
    choose(levels, 3);
    memory->click();
    EXPECT_EQ(edited[40], 2);
    EXPECT_EQ(edited[46], 0x00);
}

TEST_F(BoundSettingsTest, AValueWithoutAnItemIsRefusedOrLeftUnselected)
{
    for (const bool refuse : {true, false}) {
        bind(refuse);
        EXPECT_EQ(binding.show(image(9, 0, 0).data()), !refuse) << refuse;
        EXPECT_EQ(levels->currentIndex(), -1) << refuse;
        EXPECT_EQ(powerUp->currentIndex(), 0) << refuse;  // the others are shown all the same
    }
}

TEST_F(BoundSettingsTest, AShowingResetsTheControlsAndTheUnreadValueTexts)
{
    bind(false);
    binding.show(image(3, 252, 0x02).data());
    binding.enable(true);
    binding.reset();
    EXPECT_EQ(levels->currentIndex(), -1);
    EXPECT_EQ(powerUp->currentIndex(), -1);
    EXPECT_FALSE(memory->isChecked());
    for (QWidget* c : std::initializer_list<QWidget*>{levels, powerUp, memory})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(value->text(), QStringLiteral("--"));
    EXPECT_TRUE(ui::keepsText(value));
}

TEST_F(BoundSettingsTest, ABlockIsTakenOnlyWhenEveryControlHasAChoice)
{
    bind(false);
    binding.show(image(1, 63, 0x00).data());
    EepromBytes block;
    block.fill(0xFF);
    choose(levels, 3);
    ASSERT_TRUE(binding.take(block.data()));
    EXPECT_EQ(block[40], 3);
    EXPECT_EQ(block[45], 63);
    EXPECT_EQ(block[46], 0xFC);  // "Last state" and state memory cleared, the rest kept

    levels->setCurrentIndex(-1);
    EepromBytes untouched;
    untouched.fill(0xFF);
    EXPECT_FALSE(binding.take(untouched.data()));
    EXPECT_EQ(untouched[45], 0xFF);
}

}  // namespace
