// The module picture at the top of a firmware window's identity panel: the
// windows that have one show the drawing of their kind of module (the same
// drawing for the same module, another for another), the others leave the
// space out.
#include <map>
#include <QImage>
#include <QLayout>
#include <gtest/gtest.h>

#include "app/ProgramWindows.h"
#include "EveryFirmwareWindow.h"
#include "firmware/common/gui/FirmwareWindow.h"
#include "tests/gui/WindowBench.h"

using namespace vaskor;

namespace {

// The module each window pictures; a window not listed has no picture.
const std::map<QString, QString> kPictures = {
    {"Form_3000_1_0_2_3", "6 monostable relays"},  {"Form_3000_1_0_2_11", "6 monostable relays"},
    {"Form_3000_1_0_2_10", "2 monostable relays"}, {"Form_3000_1_0_2_4", "6 bistable relays"},
    {"Form_3000_1_0_2_22", "6 bistable relays"},   {"Form_3000_1_0_2_23", "6 bistable relays"},
    {"Form_3000_1_0_1_0", "6 buttons"},            {"Form_3000_1_0_1_1", "6 buttons"},
    {"Form_3000_1_0_1_2", "6 buttons"},            {"Form_3000_1_0_1_21", "6 buttons"},
    {"Form_3000_1_0_1_3", "8 buttons"},            {"Form_3000_1_0_1_31", "8 buttons"},
    {"Form_3000_1_0_1_33", "8 buttons"},           {"Form_3000_1_0_6_2", "dimmer"},
    {"Form_3000_1_0_6_11", "dimmer"},              {"Form_3000_1_0_6_21", "dimmer"},
    {"Form_3000_1_0_6_22", "dimmer"},              {"Form_3000_1_0_3_2", "infrared receiver"},
    {"Form_3000_1_0_5_1", "infrared transmitter"}, {"Form_3000_1_0_7_1", "blind"},
    {"Form_3000_1_0_8_11", "LED"},                 {"Form_3000_1_0_8_12", "LED"},
};

// The share of the picture's pixels that something was drawn on.
double drawnShare(const QImage& image)
{
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 0;
    return double(drawn) / (image.width() * image.height());
}

TEST(ModulePicture, EachWindowShowsTheDrawingOfItsModuleOrNone)
{
    test::WindowBench bench;
    std::map<QString, QImage> drawings;  // the first window's of each module
    int windows = 0;
    for (const std::string& name : test::firmwareFormNames(false)) {
        QWidget* w = bench.make(QString::fromStdString(name));
        ASSERT_TRUE(w) << name;
        ++windows;
        auto* frame = qobject_cast<FirmwareWindow*>(w);
        ASSERT_TRUE(frame) << name;
        QLabel* picture = frame->Image25;
        EXPECT_EQ(picture->objectName(), frame->spec().names.picture) << name;
        const auto expected = kPictures.find(w->objectName());
        if (expected == kPictures.end()) {
            EXPECT_FALSE(picture->isVisibleTo(w)) << name;
            continue;
        }
        ASSERT_TRUE(picture->isVisibleTo(w)) << name;
        // At the top of the identity panel, its drawing filling the label.
        EXPECT_EQ(frame->Panel2->layout()->indexOf(picture), 0) << name;
        const QImage image = picture->pixmap().toImage();
        EXPECT_EQ(image.size(), picture->size()) << name;
        EXPECT_GT(drawnShare(image), 0.3) << name;
        auto [first, isNew] = drawings.emplace(expected->second, image);
        if (!isNew)
            EXPECT_TRUE(first->second == image) << name << " draws another " << expected->second.toStdString();
    }
    EXPECT_EQ(windows, 38);
    // One drawing for each module, none like another.
    EXPECT_EQ(drawings.size(), 10u);
    for (auto a = drawings.begin(); a != drawings.end(); ++a)
        for (auto b = std::next(a); b != drawings.end(); ++b)
            EXPECT_FALSE(a->second == b->second) << a->first.toStdString() << " and " << b->first.toStdString();
}

}  // namespace
