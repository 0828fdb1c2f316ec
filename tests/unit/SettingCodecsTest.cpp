// How the settings controls of the Configure tabs read and write image
// bytes: levels, running times, power-up levels with "Last state", flag
// bits, temperatures.
#include <gtest/gtest.h>

#include <map>

#include "core/Functions.h"
#include "firmware/common/SettingCodecs.h"
#include "firmware/relay/RelayDecoders.h"
#include "firmware/relay/RelayPolarity.h"

using namespace vaskor;
using namespace vaskor::setting;

namespace {

struct Case {
    const char* what;
    Codec codec;
    std::map<int, Byte> image;     // bytes before (the rest 0x00)
    int shown;                     // the choice the image shows
    int choice;                    // then chosen
    std::map<int, Byte> written;   // bytes that differ afterwards
};

ConfigBytes imageOf(const std::map<int, Byte>& bytes)
{
    ConfigBytes img{};
    for (const auto& [at, b] : bytes)
        img[size_t(at)] = b;
    return img;
}

TEST(SettingCodecs, ShowAndWriteTheirBytes)
{
    const Case cases[] = {
        {"level", byteIndex(40), {{40, 200}}, 200, 17, {{40, 17}}},
        {"running time 0 has no item", byteIndex(40, 1), {{40, 0}}, -1, 1, {{40, 2}}},
        {"running time 5min", byteIndex(43, 1), {{43, 108}}, 107, 0, {{43, 1}}},
        {"power-up level 62", scaled(45, 63), {{45, 62}}, 0, 3, {{45, 189}}},
        {"power-up level 255", scaled(45, 63), {{45, 255}}, 4, 4, {{45, 252}}},
        {"temperature -1", signedIndex(40, 55), {{40, 0xFF}}, 54, 45, {{40, 0xF6}}},
        {"temperature -55", signedIndex(40, 55), {{40, 0xC9}}, 0, 77, {{40, 22}}},
        {"state memory bit", bit(46, 1), {{46, 0xFF}}, 1, 0, {{46, 0xFD}}},
        {"bits keep the others", bits(46, 0x06), {{46, 0xFC}}, 2, 1, {{46, 0xFA}}},
        // "Last state" (item 5) over bit 0 of byte 46, the level in byte 45.
        {"last state shown", flagOr(46, 0x01, 5, scaled(45, 63)), {{45, 126}, {46, 0x03}}, 5, 3,
         {{45, 189}, {46, 0x02}}},
        {"last state chosen keeps the level", flagOr(46, 0x01, 5, scaled(45, 63)), {{45, 126}, {46, 0x02}}, 2, 5,
         {{46, 0x03}}},
        {"whole flag byte", flagOr(46, 0x01, 5, scaled(45, 63), true), {{45, 126}, {46, 0x03}}, 5, 1,
         {{45, 63}, {46, 0x00}}},
        {"whole flag byte set", flagOr(46, 0x01, 5, scaled(45, 63), true), {{46, 0x02}}, 0, 5, {{46, 0x01}}},
        {"relay power-up: last wins", relay::powerUpSetting(3), {{45, 0x04}, {46, 0x04}}, 2, 1,
         {{46, 0x00}}},
        {"relay polarity", relay::polaritySetting(), {{44, 0x00}}, 0, 1, {{44, 0xFF}}},
    };
    for (const Case& c : cases) {
        ConfigBytes img = imageOf(c.image);
        EXPECT_EQ(c.codec.show(img.data()), c.shown) << c.what;
        ConfigBytes expected = img;
        for (const auto& [at, b] : c.written)
            expected[size_t(at)] = b;
        c.codec.take(img.data(), c.choice);
        EXPECT_EQ(img, expected) << c.what;
    }
}

}  // namespace
