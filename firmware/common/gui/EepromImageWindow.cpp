#include "firmware/common/gui/EepromImageWindow.h"

#include <QHBoxLayout>

#include "core/Functions.h"
#include "core/Language.h"
#include "core/gui/Dialogs.h"
#include "firmware/common/gui/BoxList.h"

namespace vaskor {

namespace {
constexpr int kBoxTable = 64;
}  // namespace

EepromImageWindow::EepromImageWindow(const WindowContext& context, const FirmwareWindowSpec& spec, const EepromImageSpec& eeprom)
    : BoxImageWindow(context, spec, eeprom, box::kEepromImageLayout), eeprom_(eeprom)
{
    connect(BitBtn4, &QPushButton::clicked, this, &EepromImageWindow::BitBtn4Click);
}

bool EepromImageWindow::ShowConfig(const EepromBytes& image, bool withMarks)
{
    if (!boxlist::fill(ListView1, image.data(), box::kEepromImageLayout, listing(), withMarks))
        return false;
    const bool bound = showBoundSettings(image.data());
    return showSettings(image) && bound;
}

bool EepromImageWindow::ConfigChanged() const
{
    if (!imageRead())
        return false;
    return boxlist::marksDiffer(ListView1, core().EepromImage.data(), box::kEepromImageLayout) ||
           core().EditedEepromImage != core().EepromImage;
}

bool EepromImageWindow::SaveConfig()
{
    Core& c = core();
    boxlist::marksToImage(ListView1, c.EditedEepromImage.data(), box::kEepromImageLayout);
    if (!c.WriteNodeEeprom(c.EditedEepromImage, 0, kEepromSize - 1))
        return false;
    Dialogs::message(messageText("Configuration has been saved."), QString());
    c.EepromImage = c.EditedEepromImage;
    ShowConfig(c.EepromImage, true);
    return true;
}

bool EepromImageWindow::readNodeImage()
{
    return core().ReadNodeEeprom();
}

bool EepromImageWindow::showReadImage()
{
    return ShowConfig(core().EepromImage, true);
}

void EepromImageWindow::editReadImage()
{
    core().EditedEepromImage = core().EepromImage;
}

void EepromImageWindow::eraseUnshowable()
{
    core().ClearNodeEepromRange(40, kEepromSize - 1);
}

void EepromImageWindow::BitBtn4Click()
{
    if (!imageRead() || Dialogs::question(messageText("Erase all data in boxes?"), QString()) != Answer::Yes)
        return;
    Core& c = core();
    const box::Layout& l = box::kEepromImageLayout;
    if (eeprom_.eraseDisablesBoxes) {
        // The block holding the enable bits, with the masks as they are.
        EepromBytes block = c.EepromImage;
        std::fill_n(block.begin() + l.enableBits, 3, Byte(0));
        if (!c.WriteNodeEeprom(block, l.enableBits, l.enableBits + 2))
            return;
        for (EepromBytes* image : {&c.EepromImage, &c.EditedEepromImage})
            std::fill_n(image->begin() + l.enableBits, 3, Byte(0));
    }
    const bool cleared = c.ClearNodeEepromRange(kBoxTable, kEepromSize - 1);
    if (cleared) {
        std::fill(c.EditedEepromImage.begin() + kBoxTable, c.EditedEepromImage.end(), Byte(0xFF));
        std::fill(c.EepromImage.begin() + kBoxTable, c.EepromImage.end(), Byte(0xFF));
        Dialogs::message(messageText("Data in boxes have been erased."), QString());
    }
    if (eeprom_.eraseDisablesBoxes) {
        // Every row shows what the edited image holds now, unticked.
        ShowConfig(c.EditedEepromImage, true);
    } else if (cleared) {
        boxlist::clearRows(ListView1);
    }
}

Answer EepromImageWindow::askToSave(bool& saved)
{
    saved = true;
    if (!ConfigChanged())
        return Answer::Yes;
    const Answer a = Dialogs::question(messageText("Save settings?"), vaskorCaption(), eeprom_.saveQuestionCancel);
    if (a == Answer::Yes) {
        saved = SaveConfig();
    } else if (a == Answer::No) {
        core().EditedEepromImage = core().EepromImage;
        ShowConfig(core().EepromImage, true);
    }
    return a;
}

bool EepromImageWindow::TabSheet4Exit()
{
    bool saved = true;
    askToSave(saved);
    // With Cancel offered the tab changes whatever the answer; the edits a
    // failed Save leaves are asked about again at closing.
    return saved || eeprom_.saveQuestionCancel;
}

bool EepromImageWindow::pageLeft(int from, int)
{
    return from != pageIndex(TabSheet4) || TabSheet4Exit();
}

bool EepromImageWindow::closeQuery()
{
    bool saved = true;
    return askToSave(saved) != Answer::Cancel && saved;
}

}  // namespace vaskor
