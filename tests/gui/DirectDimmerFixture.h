#pragma once
// The fixture of the direct-access dimmer window tests: a simulated dimmer
// 5,1 of the window's firmware, a sample EEPROM and the steps the tests
// share.

#include <algorithm>

#include <QComboBox>

#include "RelayFixture.h"
#include "support/ImageBuilder.h"
#include "sim/DimmerModule.h"

namespace vaskor::test {

template <class Window> class DirectDimmerFixture : public WindowFixture<Window> {
protected:
    sim::NodeSpec nodeSpec() const override
    {
        return sim::universalNode(kNode, kGroup, 6, this->appVersion(), 0x00160902, QByteArrayLiteral("Dimmer"));
    }
    // Settings 10, 240, 5 s, band 49..200; box 1 "Set softly to" 255 in
    // 1min from (3,1) on 1, 26, 255; box 2 an instruction this firmware
    // does not have; box 3 "Set to" 128 in 5s.
    static EepromBytes sample()
    {
        return EepromImage()
            .settings({10, 240, 5, 21, 108})
            .box(0, {3, 1, 1, 26, 255, 6, 255, 60})
            .box(1, {3, 1, 1, 2, 3, 9, 7, 0})
            .box(2, {3, 1, 1, 2, 3, 0, 128, 5});
    }
    void readNode()
    {
        this->w->readButton()->click();
        ASSERT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")});
    }
    std::array<Byte, 8> nodeBytes(int at)
    {
        std::array<Byte, 8> b{};
        const EepromBytes e = this->simEeprom();
        std::copy_n(e.begin() + at, 8, b.begin());
        return b;
    }
    // Erase asks first (captioned as given), No leaves the node alone; Yes
    // sets every box of the node to 0xFF and empties the rows.
    void eraseAsks(const QString& caption)
    {
        this->setSimEeprom(this->sample());
        this->open();
        this->configure();
        this->readNode();
        Dialogs::pushAnswer(Answer::No);
        this->w->eraseButton()->click();
        const QList<ShownMessage> asked = Dialogs::takeShown();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].kind, ShownMessage::Question);
        EXPECT_EQ(asked[0].text, QStringLiteral("Erase all data in boxes?"));
        EXPECT_EQ(asked[0].caption, caption);
        EXPECT_EQ(this->nodeBytes(64)[0], 3);
        Dialogs::pushAnswer(Answer::Yes);
        this->w->eraseButton()->click();
        const QList<ShownMessage> shown = Dialogs::takeShown();
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[0].caption, caption);
        EXPECT_EQ(shown[1].text, QStringLiteral("Data in boxes have been erased."));
        const EepromBytes e = this->simEeprom();
        EXPECT_TRUE(std::all_of(e.begin() + 64, e.end(), [](Byte b) { return b == 0xFF; }));
        EXPECT_EQ(this->nodeBytes(40)[1], 240);  // the settings stay
        EXPECT_EQ(this->cell(0, 1), QStringLiteral("-"));
    }
    static void choose(QComboBox* c, int i)
    {
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
};

}  // namespace vaskor::test
