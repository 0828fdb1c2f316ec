// Model codes, hardware and application names, and the node-list cells
// built from hardware and firmware answers.
#include <gtest/gtest.h>

#include "core/HardwareNames.h"

using namespace vaskor;

namespace {

struct HardwareCase {
    Byte d[5];
    const char* model;
    const char* hardware;
    const char* application;
};

// No language file: every translated text is its English key.
const HardwareCase kHardware[] = {
    {{0x24, 0x10, 1, 0, 0}, "TORV", "RS232C", ""},
    {{0x24, 0x20, 1, 0, 0}, "KESK", "USB", ""},
    {{0x24, 0x30, 1, 0, 0}, "NAVO", "Ethernet", ""},
    {{0x25, 0x10, 2, 10, 1}, "PSHB", "button", ""},
    {{0x25, 0x20, 2, 20, 1}, "OPRC", "IR receiver", ""},
    {{0x26, 0x10, 2, 10, 1}, "LUM", "dimmer", ""},
    {{0x26, 0x20, 2, 30, 1}, "SWT", "relay", ""},
    {{0x26, 0x30, 1, 0, 0}, "unknown", "unknown", ""},
    {{0x00, 0x00, 0, 0, 0}, "unknown", "unknown", ""},
    {{0x30, 0x01, 1, 0, 2}, "unknown", "unknown", ""},
    // Universal module hardware 1.0 rev.0: the application type names the application.
    {{0x30, 0x00, 1, 0, 0}, "MULX", "universal node", "unknown"},
    {{0x30, 0x00, 1, 0, 1}, "MULX", "universal node", "button"},
    {{0x30, 0x00, 1, 0, 2}, "MULX", "universal node", "relay"},
    {{0x30, 0x00, 1, 0, 3}, "MULX", "universal node", "IR receiver"},
    {{0x30, 0x00, 1, 0, 4}, "MULX", "universal node", "temperature sensor"},
    {{0x30, 0x00, 1, 0, 5}, "MULX", "universal node", "IR transmitter"},
    {{0x30, 0x00, 1, 0, 6}, "MULX", "universal node", "dimmer"},
    {{0x30, 0x00, 1, 0, 7}, "MULX", "universal node", "blind controller"},
    {{0x30, 0x00, 1, 0, 8}, "MULX", "universal node", "LED controller"},
    {{0x30, 0x00, 1, 0, 9}, "MULX", "universal node", "unknown"},
    {{0x30, 0x00, 1, 0, 254}, "MULX", "universal node", "unknown"},
    {{0x30, 0x00, 1, 0, 255}, "MULX", "universal node", "USER CODE"},
    // Acting as bus interface (hardware 2.0 rev.0).
    {{0x30, 0x00, 2, 0, 1}, "MULX", "universal node", "RS232C Interface"},
    {{0x30, 0x00, 2, 0, 2}, "MULX", "universal node", "Ethernet Interface"},
    {{0x30, 0x00, 2, 0, 3}, "MULX", "universal node", "unknown"},
    // Any other hardware version keeps "unknown"; revision 9 is the CPU variant.
    {{0x30, 0x00, 1, 9, 2}, "MULX", "universal node (CPU)", "unknown"},
    {{0x30, 0x00, 1, 19, 2}, "MULX", "universal node (CPU)", "unknown"},
    {{0x30, 0x00, 1, 10, 2}, "MULX", "universal node", "unknown"},
    {{0x30, 0x00, 2, 10, 1}, "MULX", "universal node", "unknown"},
    {{0x30, 0x00, 3, 0, 1}, "MULX", "universal node", "unknown"},
};

class DescribeHardwareTable : public ::testing::TestWithParam<HardwareCase> {};

}  // namespace

TEST_P(DescribeHardwareTable, NamesModelHardwareAndApplication)
{
    const auto& c = GetParam();
    const HardwareDescription h = DescribeHardware(c.d);
    EXPECT_EQ(h.ModelCode.toStdString(), std::string(c.model));
    EXPECT_EQ(h.HardwareName.toStdString(), std::string(c.hardware));
    EXPECT_EQ(h.ApplicationName.toStdString(), std::string(c.application));
}

INSTANTIATE_TEST_SUITE_P(Hardware, DescribeHardwareTable, ::testing::ValuesIn(kHardware));

TEST(HexDigitValue, UpperCaseHexOnly)
{
    const QString digits = QStringLiteral("0123456789ABCDEF");
    for (int i = 0; i < digits.size(); ++i)
        EXPECT_EQ(HexDigitValue(digits[i]), i) << digits[i].toLatin1();
    for (QChar c : QStringLiteral("abcfgGZ /:@`h"))
        EXPECT_EQ(HexDigitValue(c), 255) << int(c.unicode());
    EXPECT_EQ(HexDigitValue(QChar(0x0660)), 255);  // a digit of another script
}

TEST(NodeListCells, EthernetInterfaceIdentification)
{
    const Byte d[8] = {0x24, 0x30, 1, 0, 0x00, 0x00, 0xAB, 0xCD};
    EXPECT_EQ(hardwareTypeText(d).toStdString(), "NAVO 1.0 - Ethernet");
    EXPECT_EQ(hardwareVersionText(d[2], d[3]).toStdString(), "1.0 rev.0");
}

TEST(NodeListCells, VersionsFromAFirmwareAnswer)
{
    // Hardware 1.2 rev.5, application 2 version 13, bootloader 1.4.
    const Byte d[8] = {0x30, 0x00, 1, 25, 2, 13, 1, 4};
    EXPECT_EQ(hardwareTypeText(d).toStdString(), "MULX 1.2 - universal node");
    EXPECT_EQ(hardwareVersionText(d[2], d[3]).toStdString(), "1.2 rev.5");
    EXPECT_EQ(firmwareVersionText(d).toStdString(), "1.2.2.13");
    EXPECT_EQ(bootloaderVersionText(d[6], d[7]).toStdString(), "1.4");
    const Byte big[8] = {0x30, 0x00, 255, 255, 255, 255, 255, 255};
    EXPECT_EQ(hardwareVersionText(big[2], big[3]).toStdString(), "255.25 rev.5");
    EXPECT_EQ(firmwareVersionText(big).toStdString(), "255.25.255.255");
}
