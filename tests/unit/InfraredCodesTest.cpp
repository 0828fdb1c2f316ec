// The names of the infrared codes a receiver reports.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/Language.h"
#include "firmware/infrared_temperature/InfraredCodes.h"
#include "support/TempFiles.h"

using namespace vaskor;
using namespace vaskor::infrared;

namespace {
const QString kSection = QStringLiteral("MULX 1.0.3.0");
}

TEST(InfraredCodeNames, ProtocolDeviceAndKeyTexts)
{
    struct Case {
        Byte p, a, c;
        const char *protocol, *address, *command;
    };
    const Case cases[] = {
        {0x00, 0x01, 0x15, "SIRC 12bit (SONY)", "0x01 - TV", "0x15 - STANDBY"},
        {0x00, 0x05, 0x03, "SIRC 12bit (SONY)", "0x05 - ", "0x03 - 4"},
        {0x00, 0x01, 0x09, "SIRC 12bit (SONY)", "0x01 - TV", "0x09 - 0"},
        {0x00, 0x01, 0x00, "SIRC 12bit (SONY)", "0x01 - TV", "0x00 - 1"},
        {0x00, 0x01, 0x0C, "SIRC 12bit (SONY)", "0x01 - TV", "0x0C - 1-"},
        {0x00, 0x01, 0x7C, "SIRC 12bit (SONY)", "0x01 - TV", "0x7C - SELECT"},
        {0x00, 0x01, 0x0A, "SIRC 12bit (SONY)", "0x01 - TV", "0x0A - "},
        {0x00, 0x0D, 0x12, "SIRC 12bit (SONY)", "0x0D - RADIO", "0x12 - "},
        {0x00, 0x0D, 0x11, "SIRC 12bit (SONY)", "0x0D - RADIO", "0x11 - CHANNEL -"},
        {0x00, 0x10, 0x13, "SIRC 12bit (SONY)", "0x10 - AMPLIFIER", "0x13 - VOLUME -"},
        {0x00, 0x10, 0x10, "SIRC 12bit (SONY)", "0x10 - AMPLIFIER", "0x10 - "},
        {0x00, 0x11, 0x15, "SIRC 12bit (SONY)", "0x11 - CD", "0x15 - "},
        {0x00, 0x7C, 0x05, "SIRC 12bit (SONY)", "0x7C - ", "0x05 - 6"},
        {0x01, 0x3A, 0x00, "SIRC 15bit (SONY)", "0x3A - DVD", "0x00 - "},
        {0x01, 0xB7, 0x15, "SIRC 15bit (SONY)", "0xB7 - SAT", "0x15 - "},
        {0x01, 0x01, 0x15, "SIRC 15bit (SONY)", "0x01 - ", "0x15 - "},
        {0x02, 0x00, 0x00, "RC5 (PHILIPS)", "0x00 - TV1", "0x00 - 0"},
        {0x02, 0x00, 0x0A, "RC5 (PHILIPS)", "0x00 - TV1", "0x0A - ./.."},
        {0x02, 0x00, 0x3F, "RC5 (PHILIPS)", "0x00 - TV1", "0x3F - TV"},
        {0x02, 0x01, 0x05, "RC5 (PHILIPS)", "0x01 - TV2", "0x05 - "},
        {0x02, 0x05, 0x35, "RC5 (PHILIPS)", "0x05 - VCR1", "0x35 - PLAY"},
        {0x02, 0x05, 0x03, "RC5 (PHILIPS)", "0x05 - VCR1", "0x03 - "},
        {0x02, 0x06, 0x36, "RC5 (PHILIPS)", "0x06 - VCR2", "0x36 - "},
        {0x02, 0x0D, 0x00, "RC5 (PHILIPS)", "0x0D - ", "0x00 - "},
        {0x03, 0x07, 0x02, "", "0x07 - ", "0x02 - "},
        {0x04, 0xFF, 0xFF, "", "0xFF - ", "0xFF - "},
        {0x7F, 0x01, 0x15, "", "0x01 - ", "0x15 - "},
        {0x80, 0x01, 0x15, "end of transmission", "end of transmission", "end of transmission"},
        {0x82, 0x00, 0x00, "end of transmission", "end of transmission", "end of transmission"},
        {0xFF, 0x00, 0x00, "end of transmission", "end of transmission", "end of transmission"},
    };
    for (const Case& c : cases) {
        const CodeTexts t = codeTexts(c.p, c.a, c.c, kSection);
        const auto where = ::testing::Message() << int(c.p) << " " << int(c.a) << " " << int(c.c);
        EXPECT_EQ(t.protocol, QString::fromLatin1(c.protocol)) << where;
        EXPECT_EQ(t.address, QString::fromLatin1(c.address)) << where;
        EXPECT_EQ(t.command, QString::fromLatin1(c.command)) << where;
    }
}

TEST(InfraredCodeNames, EndOfTransmissionInTheWindowsOwnSection)
{
    QTemporaryDir dir;
    test::writeFile(dir.filePath(QStringLiteral("test.lng")),
                    "[File]\r\nLanguage=Test\r\n"
                    "[MULX 1.0.3.2]\r\nend of transmission=konec prenosu\r\n"
                    "[MULX 1.0.3.0]\r\nend of transmission=konec\r\nTV=televize\r\n");
    setLanguageFolder(dir.path());
    setLanguageFile(QStringLiteral("test.lng"));
    const CodeTexts end = codeTexts(0x80, 0, 0, QStringLiteral("MULX 1.0.3.2"));
    const CodeTexts other = codeTexts(0x80, 0, 0, QStringLiteral("OPRC 2.2.1.3"));
    const CodeTexts named = codeTexts(0x00, 0x01, 0x15, kSection);
    setLanguageFile(QStringLiteral("Default"));
    setLanguageFolder(QString());

    EXPECT_EQ(end.protocol, QStringLiteral("konec prenosu"));
    EXPECT_EQ(end.command, QStringLiteral("konec prenosu"));
    EXPECT_EQ(other.address, QStringLiteral("end of transmission"));
    // Protocol, device and key names are never translated.
    EXPECT_EQ(named.address, QStringLiteral("0x01 - TV"));
}
