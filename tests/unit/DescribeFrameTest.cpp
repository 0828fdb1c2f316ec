// One-line descriptions of node frames.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/Language.h"
#include "core/Note.h"

using namespace vaskor;

namespace {

// Turns a spaced hex string into a frame, so that the table can show frames as they travel: two
// type bytes, two sender bytes, then D0 to D7.
Frame frameOf(const char* hex)
{
    const QByteArray b = QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
    // ASSERT_EQ needs a function that returns void, so a mistyped row is reported here and the
    // conversion still goes ahead.
    EXPECT_EQ(b.size(), 12) << hex;
    return Frame::fromBytes(b);
}

// One frame and the exact line it must give. The low bit of the second byte is the answer flag, so
// 25 10 and 25 11 read alike, while another flag bit, as in 25 12, makes the frame unknown. When
// data bytes do not fit, a dedicated module's frame becomes "unknown frame", but a universal
// module's frame keeps its kind, as in "MULX - relay".
struct NoteCase {
    // Multi-byte values have the high byte first. Uptime is D4 to D7 in seconds: 00 01 81 BB is
    // 98747, which is 1d 3h 25min 47s. The mains period is D3 and D4 doubled: 27 10 is 10000,
    // shown as 20000 microseconds.
    const char* bytes;  // all twelve frame bytes
    // Numbers in the text are often derived. For buttons, D2 from 1 to 32 is a button and from 33
    // to 64 a diode, so 0x22 is 34 - 32 = diode 2, while 0 and 0x41 name neither. For infrared,
    // bit 7 of D2 adds "end of transmission" and the rest selects the code: 0x83 is code 3,
    // Samsung, with the end mark. A blind position is a share of 255, so 0x80 gives 50%.
    const char* text;
};

// No language file: every translated word is its English key.
const NoteCase kNotes[] = {
    // System frames: the fallback, then each name.
    {"10 40 F0 F0 FF FF 03 01 FF FF FF FF", "ID request"},
    {"10 A0 F0 F0 FF FF 03 01 FF 02 05 09", "system frame"},
    {"1F 11 03 01 03 FF FF FF FF FF 01 00", "system frame"},
    {"01 00 00 00 FF FF FF FF FF FF FF FF", "system frame"},
    {"03 01 03 01 F0 00 10 FF FF 01 FF FF", "system frame"},
    {"10 00 F0 F0 FF FF 03 01 FF FF FF FF", "system frame"},
    {"10 01 03 01 FF FF FF FF FF FF FF FF", "system frame"},
    {"10 20 F0 F0 FF FF 03 01 FF FF FF FF", "system frame"},
    {"10 70 F0 F0 FF FF 03 01 FF FF FF FF", "system frame"},
    {"10 71 05 05 FF FF FF FF FF FF FF FF", "system frame"},
    {"10 91 03 01 FF FF FF FF FF FF FF FF", "system frame"},
    {"10 41 03 01 FF FF FF FF FF FF FF FF", "ID response"},  // answer flag set on 10 40
    {"10 30 F0 F0 FF FF 00 01 FF FF FF FF", "ID request to group"},
    {"10 31 03 01 30 00 01 00 00 00 12 34", "ID response"},
    {"10 50 F0 F0 FF FF 00 01 FF FF FF FF", "firmware request to group"},
    {"10 51 03 01 30 00 01 00 02 03 01 00", "firmware response"},
    {"10 61 03 01 30 00 01 00 02 03 01 00", "firmware response"},
    {"10 60 F0 F0 FF FF 03 01 FF FF FF FF", "firmware request"},
    {"10 80 F0 F0 FF FF 00 01 FF FF FF FF", "status request to group"},
    {"10 90 F0 F0 FF FF 03 01 FF FF FF FF", "status request"},
    {"10 B0 F0 F0 FF FF 00 01 FF FF FF FF", "power request to group"},
    {"10 B1 03 01 60 00 FF FF FF FF FF FF", "power response"},
    {"10 C1 03 01 60 00 FF FF FF FF FF FF", "power response"},
    {"10 C0 F0 F0 FF FF 03 01 FF FF FF FF", "power request"},
    {"10 D0 F0 F0 FF FF 00 01 FF FF FF FF", "description request to group"},
    {"10 D1 03 01 41 42 43 44 45 46 47 48", "description response"},
    {"10 E1 03 01 41 42 43 44 45 46 47 48", "description response"},
    {"10 E0 F0 F0 FF FF 03 01 FF FF FF FF", "description request"},
    {"11 20 F0 F0 FF FF 00 01 FF FF FF FF", "uptime request to group"},
    {"11 30 F0 F0 FF FF 03 01 FF FF FF FF", "uptime request"},
    {"11 31 03 01 FF FF FF FF 00 01 51 80", "uptime response (1d 0h 0min 0s)"},
    {"11 21 03 01 FF FF FF FF FF FF FF FF", "uptime response (49710d 6h 28min 15s)"},
    {"11 31 03 01 FF FF FF FF 00 00 00 00", "uptime response (0d 0h 0min 0s)"},
    {"11 31 03 01 FF FF FF FF 00 01 81 BB", "uptime response (1d 3h 25min 47s)"},
    {"11 40 F0 F0 FF FF 00 01 FF FF FF FF", "health request to group"},
    {"11 41 03 01 01 00 00 00 00 00 00 00", "health response"},
    {"11 51 03 01 02 00 00 00 00 00 00 00", "health response"},
    {"11 50 F0 F0 01 FF 03 01 FF FF FF FF", "health request"},
    {"1E 00 00 00 00 00 00 00 00 00 00 00", "system frame"},
    {"40 00 00 00 00 00 00 00 00 00 00 00", "unknown frame"},
    {"20 00 00 00 00 00 00 00 00 00 00 00", "unknown frame"},

    // Dedicated modules.
    {"25 11 03 01 FF FF 04 FF FF FF FF FF", "button - pressed button 4"},
    {"25 10 03 01 FF FF 04 00 FF FF FF FF", "button - released button 4"},
    {"25 11 03 01 FF FF 04 FE FF FF FF FF", "unknown frame"},
    {"25 11 03 01 FF FF 04 FF 00 FF FF FF", "unknown frame"},
    {"25 12 03 01 FF FF 04 FF FF FF FF FF", "unknown frame"},
    {"25 21 03 01 FF FF 81 01 15 FF FF FF", "IR receiver - code: SIRC 15bit, address: 1, command: 21 - end of transmission"},
    {"25 21 03 01 FF FF 03 01 15 FF FF FF", "IR receiver - code: , address: 1, command: 21"},
    {"25 20 03 01 FF FF 00 10 20 FF FF FF", "IR receiver - code: SIRC 12bit, address: 16, command: 32"},
    {"25 20 03 01 FF FF 82 10 20 FF FF FF", "IR receiver - code: RC5, address: 16, command: 32 - end of transmission"},
    {"25 20 03 01 FF FF 84 10 20 FF FF FF", "IR receiver - code: , address: 16, command: 32 - end of transmission"},
    {"25 20 03 01 FF FF 00 10 20 00 FF FF", "unknown frame"},
    {"26 11 03 01 FF FF 02 80 FF FF FF FF", "dimmer - channel 2 set to 128/255"},
    {"26 10 03 01 FF FF 01 00 FF 00 00 00", "dimmer - channel 1 set to 0/255"},
    {"26 21 03 01 FF FF 02 FF FF 00 00 00", "relay - channel 2 turned on"},
    {"26 20 03 01 FF FF 02 00 FF 00 00 00", "relay - channel 2 turned off"},
    {"26 21 03 01 FF FF 02 40 FF 00 00 00", "unknown frame"},
    {"26 31 03 01 FF FF 02 FF FF FF FF FF", "unknown frame"},

    // Universal module: relay.
    {"30 21 03 01 FF FF 02 FF FF 00 00 00", "MULX - relay - channel 2 turned on"},
    {"30 20 03 01 FF FF 02 00 FF 00 00 00", "MULX - relay - channel 2 turned off"},
    {"30 21 03 01 FF FF 02 40 FF 00 00 00", "MULX - relay"},
    {"30 21 03 01 00 FF 02 FF FF 00 00 00", "MULX - relay"},
    // Button: D4 is not tested.
    {"30 11 03 01 FF FF 03 FE 00 FF FF FF", "MULX - button - pressed button 3 and held for 400ms"},
    {"30 11 03 01 FF FF 22 00 00 FF FF FF", "MULX - button - diode 2 is off"},
    {"30 11 03 01 FF FF 01 FF 07 FF FF FF", "MULX - button - pressed button 1"},
    {"30 10 03 01 FF FF 20 FF FF FF FF FF", "MULX - button - pressed button 32"},
    {"30 10 03 01 FF FF 21 FF FF FF FF FF", "MULX - button - diode 1 is on"},
    {"30 10 03 01 FF FF 40 FF FF FF FF FF", "MULX - button - diode 32 is on"},
    {"30 10 03 01 FF FF 05 00 FF FF FF FF", "MULX - button - released button 5"},
    {"30 10 03 01 FF FF 05 FD FF FF FF FF", "MULX - button - pressed button 5 and held for 4s"},
    {"30 10 03 01 FF FF 05 FC FF FF FF FF", "MULX - button - released button 5 before 400ms"},
    {"30 10 03 01 FF FF 05 FB FF FF FF FF", "MULX - button - released button 5 between 400ms and 4s"},
    {"30 10 03 01 FF FF 05 FA FF FF FF FF", "MULX - button - released button 5 after 4s"},
    {"30 10 03 01 FF FF 25 FE FF FF FF FF", "MULX - button"},  // held is for buttons only
    {"30 10 03 01 FF FF 00 FF FF FF FF FF", "MULX - button"},
    {"30 10 03 01 FF FF 41 FF FF FF FF FF", "MULX - button"},
    {"30 10 03 01 FF FF 05 F9 FF FF FF FF", "MULX - button"},
    {"30 10 03 01 FF FF 05 FF FF 00 FF FF", "MULX - button"},
    // Infrared receiver.
    {"30 31 03 01 FF FF 83 05 06 FF FF FF", "MULX - IR receiver - code: Samsung, address: 5, command: 6 - end of transmission"},
    {"30 30 03 01 FF FF 04 05 06 FF FF FF", "MULX - IR receiver - code: NEC, address: 5, command: 6"},
    {"30 30 03 01 FF FF 01 05 06 FF FF FF", "MULX - IR receiver - code: SIRC 15bit, address: 5, command: 6"},
    {"30 30 03 01 FF FF 05 05 06 FF FF FF", "MULX - IR receiver - code: , address: 5, command: 6"},
    {"30 30 03 01 FF FF 85 05 06 FF FF FF", "MULX - IR receiver - code: , address: 5, command: 6 - end of transmission"},
    {"30 30 03 01 FF FF 01 05 06 00 FF FF", "MULX - IR receiver"},
    // Kinds named alone.
    {"30 41 03 01 FF FF 01 05 06 FF FF FF", "MULX - temperature sensor"},
    {"30 50 03 01 00 00 00 00 00 00 00 00", "MULX - IR transmitter"},
    // Dimmer.
    {"30 61 03 01 FF FF FF 27 10 00 00 00", "MULX - dimmer - mains period: 20000 \u00B5s"},
    {"30 61 03 01 FF FF FF FF FF 00 00 00", "MULX - dimmer - mains period: 131070 \u00B5s"},
    {"30 60 03 01 FF FF 03 C8 FF 00 00 00", "MULX - dimmer - channel 3 set to 200/255"},
    {"30 60 03 01 FF FF 03 C8 00 00 00 00", "MULX - dimmer"},
    {"30 60 03 01 FF 00 03 C8 FF 00 00 00", "MULX - dimmer"},
    // Blind controller.
    {"30 71 03 01 FF FF 01 80 01 00 00 00", "MULX - blind controller - channel 1 closed in 50%, going DOWN"},
    {"30 70 03 01 FF FF 02 FF 02 00 00 00", "MULX - blind controller - channel 2 closed in 100%, going UP"},
    {"30 70 03 01 FF FF 02 00 00 00 00 00", "MULX - blind controller - channel 2 closed in 0%, is stopped"},
    {"30 70 03 01 FF FF 02 01 03 00 00 00", "MULX - blind controller - channel 2 closed in 0%"},
    {"30 70 03 01 00 FF 02 01 03 00 00 00", "MULX - blind controller"},
    // LED controller.
    {"30 81 03 01 FF FF 04 0A 00 00 00 00", "MULX - LED controller - channel 4 set to 10/255"},
    {"30 80 03 01 FF 00 04 0A 00 00 00 00", "MULX - LED controller"},
    // Other module kinds and flags.
    {"30 90 03 01 FF FF 04 0A 00 00 00 00", "unknown frame"},
    {"30 12 03 01 FF FF 03 FF FF FF FF FF", "unknown frame"},
    {"31 10 03 01 FF FF 03 FF FF FF FF FF", "unknown frame"},
    {"27 10 03 01 FF FF 03 FF FF FF FF FF", "unknown frame"},
};

// Runs the same check once per table row, so a wrong line fails under its own test number and the
// other rows still run.
class DescribeFrameTable : public ::testing::TestWithParam<NoteCase> {};

}  // namespace

// The expected text is the full line, so a changed separator, space or unit fails as well as a
// wrong word. A code without a name leaves a gap before the comma, as in "code: , address: 5";
// that gap is part of the expected text.
TEST_P(DescribeFrameTable, GivesTheLine)
{
    const auto& c = GetParam();
    // Both sides are compared as byte strings, with the QString turned into UTF-8, which matters
    // for the micro sign in the mains period rows. The frame bytes are added to the failure
    // message because the test number alone does not show which frame it was.
    EXPECT_EQ(DescribeFrame(frameOf(c.bytes)).toStdString(), std::string(c.text)) << c.bytes;
}

// ValuesIn copies the rows, so adding a line to the table is enough to add a test. The names are
// numbered by position, and a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Frames, DescribeFrameTable, ::testing::ValuesIn(kNotes));

// The description depends on the type and the data alone. Whoever needs the sender must show it
// separately, since two nodes reporting the same thing give the same line.
TEST(DescribeFrame, SenderBytesDoNotMatter)
{
    // Four nodes with three groups make twelve senders, among them 0, 255 and the 240 that the
    // request frames in the table use as their sender.
    for (int node : {0, 1, 240, 255})
        for (int group : {0, 7, 255}) {
            // A relay report is used because it has a detailed line: a sender that upset the
            // decoding would shorten it to "MULX - relay" or change the channel.
            Frame f = frameOf("30 21 03 01 FF FF 02 FF FF 00 00 00");
            f.b[2] = Byte(node);
            f.b[3] = Byte(group);
            EXPECT_EQ(DescribeFrame(f).toStdString(), "MULX - relay - channel 2 turned on");
        }
}

// Covers frames that no known module sends, since the two type bytes can hold any value. The text
// itself is not checked here, just that there is one and that no input brings the program down.
TEST(DescribeFrame, AnyBytesGiveALineWithoutFailing)
{
    // Every pair of type bytes with several data patterns.
    const Byte patterns[][8] = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                {0, 0, 0, 0, 0, 0, 0, 0},
                                {0xFF, 0xFF, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                {0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00}};
    // 256 x 256 type pairs with four patterns make 262144 frames. The patterns aim at different
    // branches: all 0xFF, all zero, D2 with only its top bit set, and D3 at 0 with D5 to D7
    // cleared, the layout of a relay turned off.
    for (int b0 = 0; b0 < 256; ++b0)
        for (int b1 = 0; b1 < 256; ++b1)
            for (const auto& p : patterns) {
                Frame f;
                f.b[0] = Byte(b0);
                f.b[1] = Byte(b1);
                // The data starts at byte 4; bytes 2 and 3, the sender, are not set because they
                // do not affect the line.
                for (int i = 0; i < 8; ++i)
                    f.b[4 + i] = p[i];
                // ASSERT stops at the first empty line, so a general failure prints one frame
                // instead of thousands.
                ASSERT_FALSE(DescribeFrame(f).isEmpty()) << f.hex().toStdString();
            }
}

// The words come from the language file's [FrameNote] section, found
// whatever the letter case of the section name in the file.
TEST(DescribeFrame, UsesTheLanguageFile)
{
    // GTEST_SKIP returns from the test, so nothing below it runs and the language settings stay as
    // they are for the other tests.
    GTEST_SKIP() << "Translate does not read language files yet; remove this skip once it does";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(QDir(dir.path()).filePath(QStringLiteral("test.lng")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The entries vary in form on purpose: a section name in capitals, spaces around an equals
    // sign, a quoted value, and a "relay" key that stands in another section.
    file.write("[File]\r\nLanguage=Test\r\n"
               "[FRAMENOTE]\r\n"
               "MULX=Modul\r\n"
               "IR receiver=Prijimac\r\n"
               "code=kod\r\n"
               "address = adresa\r\n"
               "command=\"prikaz\"\r\n"
               "end of transmission=konec\r\n"
               "uptime response=doba behu\r\n"
               "[Other]\r\n"
               "relay=WRONG\r\n");
    // Closing writes out what QFile still holds in its buffer, so the content is on disk before
    // the file is named as the language file.
    file.close();

    setLanguageFolder(dir.path());
    setLanguageFile(QStringLiteral("test.lng"));
    // All three lines are taken before the settings go back, and compared afterwards. The settings
    // are made through free functions and outlast the test, while the table above relies on the
    // English keys.
    const QString ir = DescribeFrame(frameOf("30 31 03 01 FF FF 83 05 06 FF FF FF"));
    const QString relay = DescribeFrame(frameOf("30 21 03 01 FF FF 02 FF FF 00 00 00"));
    const QString uptime = DescribeFrame(frameOf("11 31 03 01 FF FF FF FF 00 01 51 80"));
    setLanguageFile(QStringLiteral("Default"));
    setLanguageFolder(QString());

    EXPECT_EQ(ir.toStdString(), "Modul - Prijimac - kod: Samsung, adresa: 5, prikaz: 6 - konec");
    EXPECT_EQ(relay.toStdString(), "Modul - relay - channel 2 turned on");
    EXPECT_EQ(uptime.toStdString(), "doba behu (1d 0h 0min 0s)");
}
