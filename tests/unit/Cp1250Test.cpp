/*
 * Tests the conversion between code page 1250 bytes and QString in both directions, and the
 * reading of text fields that end at a NUL. A round trip over all 256 bytes shows that nothing is
 * lost, and a table then pins single characters. The rest covers characters the page lacks and how
 * a text field is cut.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "core/Cp1250.h"
#include "support/TempFiles.h"

using namespace vaskor;

TEST(Cp1250, EveryByteRoundTripsAsItsOwnCharacter)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = fromCp1250(all);
    ASSERT_EQ(text.size(), 256);
    // A set drops duplicates, so 256 entries prove that no two bytes share a character.
    QSet<QChar> distinct(text.begin(), text.end());
    EXPECT_EQ(distinct.size(), 256);
    EXPECT_EQ(toCp1250(text), all);
}

TEST(Cp1250, Characters)
{
    // Bytes the code page leaves undefined, such as 0x81 and 0x98, map to the code point of the
    // same number; that keeps the round trip lossless.
    const struct {
        unsigned char byte;
        char16_t ch;
    } cases[] = {
        {0x41, u'A'},    {0x00, 0x0000},  {0x7F, 0x007F},  {0x80, u'€'},    {0x81, 0x0081},  {0x83, 0x0083},
        {0x88, 0x0088},  {0x90, 0x0090},  {0x98, 0x0098},  {0x8A, u'Š'},    {0x8C, u'Ś'},    {0x8F, u'Ź'},
        {0x9C, u'ś'},    {0x9F, u'ź'},    {0xA3, u'Ł'},    {0xA5, u'Ą'},    {0xAF, u'Ż'},    {0xB3, u'ł'},
        {0xB9, u'ą'},    {0xBF, u'ż'},    {0xC6, u'Ć'},    {0xCA, u'Ę'},    {0xD1, u'Ń'},    {0xD3, u'Ó'},
        {0xE6, u'ć'},    {0xEA, u'ę'},    {0xF1, u'ń'},    {0xF3, u'ó'},    {0xA0, 0x00A0},  {0xFF, u'˙'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.byte));
        EXPECT_EQ(fromCp1250(QByteArray(1, char(c.byte))), QString(QChar(c.ch)));
        EXPECT_EQ(toCp1250(QString(QChar(c.ch))), QByteArray(1, char(c.byte)));
    }
}

TEST(Cp1250, CharactersOutsideThePageBecomeQuestionMarks)
{
    EXPECT_EQ(toCp1250(QStringLiteral(u"a€ж中b")), QByteArray("a\x80??b"));
    // One mark for a character outside the basic plane, not one per half.
    EXPECT_EQ(toCp1250(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
    EXPECT_EQ(toCp1250(QStringLiteral(u"ŁÓDŹ łódź")), QByteArray("\xA3\xD3\x44\x8F \xB3\xF3\x64\x9F"));
}

TEST(Cp1250, NodeTextFieldEndsAtTheFirstNul)
{
    // The explicit length, 7 + 3 + 7 = 17, carries the bytes after the NUL into the array.
    EXPECT_EQ(nodeTextField(QByteArray("Kuchnia\0\0\0garbage", 17)), QStringLiteral("Kuchnia"));
    EXPECT_EQ(nodeTextField(QByteArray("Salon \xB3\xF3\x9F", 9)), QStringLiteral(u"Salon łóź"));
    EXPECT_EQ(nodeTextField(QByteArray("\0abc", 4)), QString());
    EXPECT_EQ(nodeTextField(QByteArray()), QString());
    // Without a NUL the whole field is text, and 0xFF is a letter-like mark, not padding.
    EXPECT_EQ(nodeTextField(QByteArray(16, '\xFF')), QString(16, QChar(u'˙')));
}
