// The bytes of every frame and interface message the program builds.
#include <gtest/gtest.h>

#include "core/Frame.h"

using namespace vaskor;

namespace {

QByteArray hexBytes(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

struct BuiltCase {
    const char* name;
    Frame frame;
    const char* bytes;
};

constexpr Byte CN = 240, CG = 241, TN = 3, TG = 1;

const BuiltCase kFrames[] = {
    {"SearchStart", searchStartFrame(), "01 00 00 00 FF FF FF FF FF FF FF FF"},
    {"ExitProgramming", exitProgrammingFrame(TN, TG), "02 00 03 01 FF FF FF FF FF FF FF FF"},
    {"AddressRead", addressFrame(TN, TG, 0xF00012, MemoryCommand::Read), "03 00 03 01 F0 00 12 FF FF 01 FF FF"},
    {"AddressWrite", addressFrame(TN, TG, 0x7800, MemoryCommand::Write), "03 00 03 01 00 78 00 FF FF 02 FF FF"},
    {"AddressErase", addressFrame(TN, TG, 0x1040, MemoryCommand::Erase), "03 00 03 01 00 10 40 FF FF 03 FF FF"},
    {"DataWrite", dataFrame(TN, TG, {1, 2, 3, 4, 5, 6, 7, 8}), "04 00 03 01 01 02 03 04 05 06 07 08"},
    {"DataRead", dataFrame(TN, TG, kAllFF), "04 00 03 01 FF FF FF FF FF FF FF FF"},
    {"EnterProgramming", requestFrame(FrameType::EnterProgramming, CN, CG, TN, TG), "10 00 F0 F1 FF FF 03 01 FF FF FF FF"},
    {"Restart", requestFrame(FrameType::Restart, CN, CG, TN, TG), "10 20 F0 F1 FF FF 03 01 FF FF FF FF"},
    {"GroupHardwareType", groupRequestFrame(FrameType::GroupHardwareType, CN, CG, 7), "10 30 F0 F1 FF FF 00 07 FF FF FF FF"},
    {"HardwareType", requestFrame(FrameType::HardwareType, CN, CG, TN, TG), "10 40 F0 F1 FF FF 03 01 FF FF FF FF"},
    {"GroupFirmwareVersion", groupRequestFrame(FrameType::GroupFirmwareVersion, CN, CG, 7), "10 50 F0 F1 FF FF 00 07 FF FF FF FF"},
    {"FirmwareVersion", requestFrame(FrameType::FirmwareVersion, CN, CG, TN, TG), "10 60 F0 F1 FF FF 03 01 FF FF FF FF"},
    {"DefaultId", requestFrame(FrameType::DefaultId, CN, CG, TN, TG), "10 70 F0 F1 FF FF 03 01 FF FF FF FF"},
    {"Status", requestFrame(FrameType::Status, CN, CG, TN, TG), "10 90 F0 F1 FF FF 03 01 FF FF FF FF"},
    {"DirectControl", directControlFrame(CN, CG, TN, TG, 2, 5, 9), "10 A0 F0 F1 FF FF 03 01 FF 02 05 09"},
    {"GroupSupplyVoltage", groupRequestFrame(FrameType::GroupSupplyVoltage, CN, CG, 7), "10 B0 F0 F1 FF FF 00 07 FF FF FF FF"},
    {"SupplyVoltage", requestFrame(FrameType::SupplyVoltage, CN, CG, TN, TG), "10 C0 F0 F1 FF FF 03 01 FF FF FF FF"},
    {"GroupDescription", groupRequestFrame(FrameType::GroupDescription, CN, CG, 7), "10 D0 F0 F1 FF FF 00 07 FF FF FF FF"},
    {"Description", requestFrame(FrameType::Description, CN, CG, TN, TG), "10 E0 F0 F1 FF FF 03 01 FF FF FF FF"},
    {"Uptime", requestFrame(FrameType::Uptime, CN, CG, TN, TG), "11 30 F0 F1 FF FF 03 01 FF FF FF FF"},
    {"HealthValues", healthRequestFrame(1, CN, CG, TN, TG), "11 50 F0 F1 01 FF 03 01 FF FF FF FF"},
    {"HealthClear", healthRequestFrame(2, CN, CG, TN, TG), "11 50 F0 F1 02 FF 03 01 FF FF FF FF"},
};

class BuiltFrame : public ::testing::TestWithParam<BuiltCase> {};

}  // namespace

TEST_P(BuiltFrame, HasTheCatalogueBytes)
{
    const auto& c = GetParam();
    EXPECT_EQ(c.frame.toBytes().toHex(' ').toUpper().toStdString(), hexBytes(c.bytes).toHex(' ').toUpper().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BuiltFrame, ::testing::ValuesIn(kFrames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameCodec, TypeAndResponseFlagTravelInTheFirstTwoBytes)
{
    const Frame answer = Frame::make(FrameType::Status, true, 3, 1, kAllFF);
    EXPECT_EQ(answer.b[0], 0x10);
    EXPECT_EQ(answer.b[1], 0x91);
    EXPECT_EQ(answer.type(), 0x109);
    EXPECT_TRUE(answer.isResponse());
    // Bytes 0 and 1 are compared as a pair: the answer is not the request.
    EXPECT_TRUE(answer.is(FrameType::Status, true));
    EXPECT_FALSE(answer.is(FrameType::Status, false));
    EXPECT_TRUE(answer.isFrom(FrameType::Status, true, 3, 1));
    EXPECT_FALSE(answer.isFrom(FrameType::Status, true, 3, 10));
    // A module message is taken sent or answered, with no other flag, from its sender only.
    for (const char* bytes : {"30 20 03 01", "30 21 03 01"})
        EXPECT_TRUE(Frame::fromBytes(hexBytes(bytes)).isMessageFrom(FrameType::RelayMessage, 3, 1)) << bytes;
    for (const char* bytes : {"30 22 03 01", "30 28 03 01", "30 30 03 01", "31 20 03 01", "30 20 04 01", "30 20 03 02"})
        EXPECT_FALSE(Frame::fromBytes(hexBytes(bytes)).isMessageFrom(FrameType::RelayMessage, 3, 1)) << bytes;

    const Frame error = Frame::fromBytes(hexBytes("1F 11 05 02 03 FF FF FF FF FF 01 02"));
    EXPECT_TRUE(error.is(FrameType::Error, true));
    EXPECT_EQ(error.node(), 5);
    EXPECT_EQ(error.group(), 2);
    EXPECT_EQ(error.d(0), 3);
    EXPECT_EQ(error.d(7), 2);
}

TEST(FrameCodec, ShortInputLeavesTheRestZero)
{
    const Frame f = Frame::fromBytes(hexBytes("10 91 03"));
    EXPECT_EQ(f.toBytes().toHex(' ').toStdString(), "10 91 03 00 00 00 00 00 00 00 00 00");
}

TEST(NodeText, FormatsAndParses)
{
    EXPECT_EQ(nodeText(3, 1).toStdString(), "(3,1)");
    EXPECT_EQ(nodeText(240, 240).toStdString(), "(240,240)");
    int n = 0, g = 0;
    EXPECT_TRUE(parseNodeText(QStringLiteral("(3,10)"), n, g));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(g, 10);
    for (const char* bad : {"", "(3,1", "3,1", "(3;1)", "(a,1)", "(1234,1)", "(3,1) "})
        EXPECT_FALSE(parseNodeText(QString::fromLatin1(bad), n, g)) << bad;
}

// --- interface messages ------------------------------------------------

struct MessageCase {
    const char* name;
    QByteArray message;
    const char* bytes;
};

const MessageCase kMessages[] = {
    {"Identification", InterfaceMessage::request(FrameType::HardwareType), "AA 10 40 50 A5"},
    {"EnterProgramming", InterfaceMessage::request(FrameType::EnterProgramming), "AA 10 00 10 A5"},
    {"FirmwareVersion", InterfaceMessage::request(FrameType::FirmwareVersion), "AA 10 60 70 A5"},
    {"Description", InterfaceMessage::request(FrameType::Description), "AA 10 E0 F0 A5"},
    {"SupplyVoltage", InterfaceMessage::request(FrameType::SupplyVoltage), "AA 10 C0 D0 A5"},
    {"ExitProgramming", InterfaceMessage::exitProgramming(), "AA 02 00 00 00 00 00 00 00 00 00 02 A5"},
    // 03 + 00 + 00 + 10 + 20 + FF + FF + 02 + FF + FF = 0x431 -> 31
    {"AddressStep", InterfaceMessage::addressStep(0x1020, MemoryCommand::Write), "AA 03 00 00 10 20 FF FF 02 FF FF 31 A5"},
    // 04 + 01 .. 08 = 0x28
    {"DataStep", InterfaceMessage::dataStep({1, 2, 3, 4, 5, 6, 7, 8}), "AA 04 00 01 02 03 04 05 06 07 08 28 A5"},
    // The checksum keeps only the low 8 bits: 04 + 8 x FF = 0x7FC -> FC
    {"DataStepAllFF", InterfaceMessage::dataStep(kAllFF), "AA 04 00 FF FF FF FF FF FF FF FF FC A5"},
};

class BuiltMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(BuiltMessage, HasItsBytesAndChecksum)
{
    const auto& c = GetParam();
    EXPECT_EQ(c.message.toHex(' ').toUpper().toStdString(), hexBytes(c.bytes).toHex(' ').toUpper().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BuiltMessage, ::testing::ValuesIn(kMessages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InterfaceMessageCodec, AnswerIsRecognisedByStartAndTypeBytesOnly)
{
    // A wrong checksum and a missing A5 do not matter.
    const QByteArray answer = hexBytes("AA 10 41 24 30 01 00 00 00 AB CD 00 00");
    EXPECT_TRUE(InterfaceMessage::is(answer, FrameType::HardwareType, true));
    EXPECT_FALSE(InterfaceMessage::is(answer, FrameType::HardwareType, false));
    EXPECT_FALSE(InterfaceMessage::is(hexBytes("AB 10 41"), FrameType::HardwareType, true));
    EXPECT_FALSE(InterfaceMessage::is(hexBytes("AA 10"), FrameType::HardwareType, true));
    EXPECT_TRUE(InterfaceMessage::is(hexBytes("AA 1F 11 03"), FrameType::Error, true));
}

// --- cell texts ------------------------------------------------------------

TEST(CellTexts, SupplyVoltageKeepsTwoDigitsOfHundredths)
{
    EXPECT_EQ(voltageText(0x60, 0x00, QStringLiteral("V")).toStdString(), "11.63V");
    EXPECT_EQ(voltageText(0x63, 0x40, QStringLiteral("V")).toStdString(), "12.03V");
    EXPECT_EQ(voltageText(0x00, 0x00, QStringLiteral(" V")).toStdString(), "0.00 V");
    // 65535 x 31 / 65472 = 31.0298..
    EXPECT_EQ(voltageText(0xFF, 0xFF, QStringLiteral(" V")).toStdString(), "31.02 V");
}

TEST(CellTexts, SerialNumberIsEightUpperCaseHexDigitsAndH)
{
    EXPECT_EQ(serialText(0x00, 0x00, 0xAB, 0xCD).toStdString(), "0000ABCDh");
    EXPECT_EQ(serialText(0xDE, 0xAD, 0xBE, 0xEF).toStdString(), "DEADBEEFh");
    EXPECT_EQ(serialText(0, 0, 0, 0).toStdString(), "00000000h");
}
