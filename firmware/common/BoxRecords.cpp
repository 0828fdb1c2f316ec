/*
 * Reads and writes box entries, enable bits and compare flags in a raw image, and turns boxes and
 * delay codes into list texts. The accessors keep no state: they work on the caller's image
 * through a Layout, and none of them checks the box number k against Layout::boxes. rowTexts()
 * takes an entry and flags in the form entryAt() and compareFlags() return them and asks the
 * window's Listing about its own instructions; maskDelayTexts() makes a function that fits
 * Listing::own.
 */
#include "firmware/common/BoxRecords.h"

namespace vaskor::box {

const QStringList& boxControlTexts()
{
    static const QStringList texts = {QStringLiteral("ENABLE BOX"), QStringLiteral("DISABLE BOX"),
                                      QStringLiteral("TOGGLE BOX")};
    return texts;
}

Entry entryAt(const Byte* image, const Layout& l, int k)
{
    Entry e;
    // Box 2 of kConfigImageLayout starts at 256 + 8 * 2 = 272.
    for (int i = 0; i < 8; ++i)
        e[i] = image[l.table + 8 * k + i];
    return e;
}

void setEntry(Byte* image, const Layout& l, int k, const Entry& e)
{
    for (int i = 0; i < 8; ++i)
        image[l.table + 8 * k + i] = e[i];
}

bool enabled(const Byte* image, const Layout& l, int k)
{
    // One bit per box, lowest bit first: with enableBits at 64, box 10 is bit 2 of byte 65. A
    // layout without enable bits reports its boxes as disabled.
    return l.enableBits >= 0 && (image[l.enableBits + k / 8] >> (k % 8)) & 1;
}

void setEnabled(Byte* image, const Layout& l, int k, bool on)
{
    if (l.enableBits < 0)
        return;
    Byte& b = image[l.enableBits + k / 8];
    b = on ? Byte(b | (1 << (k % 8))) : Byte(b & ~(1 << (k % 8)));
}

Byte compareFlags(const Byte* image, const Layout& l, int k)
{
    // Without stored masks all three data bytes count as compared.
    if (l.masks < 0)
        return 7;
    const Byte b = image[l.masks + k / 2];
    // Two boxes share a byte, the even one in bits 4..6 and the odd one in bits 0..2.
    return k % 2 == 0 ? Byte((b >> 4) & 7) : Byte(b & 7);
}

void setCompareFlags(Byte* image, const Layout& l, int k, Byte flags)
{
    if (l.masks < 0)
        return;
    Byte& b = image[l.masks + k / 2];
    const int shift = k % 2 == 0 ? 4 : 0;
    // Masking flags with 7 keeps higher bits out of the rest of the byte. Box 0 with flags 5 turns
    // 0x77 into 0x57.
    b = Byte((b & ~(7 << shift)) | ((flags & 7) << shift));
}

int delaySeconds(Byte c)
{
    // Five ranges with growing steps (1 s, 5 s, 1 min, 5 min, 15 min), each starting from the
    // value where the last one ended: code 60 is 60 s, 108 is 300 s, 163 is 1 h, 187 is 3 h and
    // 255 is 10800 + 900 * 68 = 72000 s, or 20 h.
    if (c <= 60)
        return c;
    if (c <= 108)
        return 60 + 5 * (c - 60);
    if (c <= 163)
        return 300 + 60 * (c - 108);
    if (c <= 187)
        return 3600 + 300 * (c - 163);
    return 10800 + 900 * (c - 187);
}

QString delayText(Byte code)
{
    const int s = delaySeconds(code);
    // Zero parts are left out below, so a delay of 0 would otherwise give an empty text. Code 190
    // is 13500 s and reads "3h 45min".
    if (s == 0)
        return QStringLiteral("0s");
    QStringList parts;
    if (s / 3600)
        parts << QString::number(s / 3600) + QLatin1Char('h');
    if (s % 3600 / 60)
        parts << QString::number(s % 3600 / 60) + QStringLiteral("min");
    if (s % 60)
        parts << QString::number(s % 60) + QLatin1Char('s');
    return parts.join(QLatin1Char(' '));
}

const QStringList& delayTexts()
{
    static const QStringList texts = [] {
        QStringList t;
        // The counter is an int because a Byte would wrap from 255 to 0 and never end the loop.
        for (int c = 0; c < 256; ++c)
            t << delayText(Byte(c));
        return t;
    }();
    return texts;
}

QStringList numberList(int from, int to, const QString& prefix)
{
    QStringList t;
    for (int i = from; i <= to; ++i)
        t << prefix + QString::number(i);
    return t;
}

QString hexByte(Byte b)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

QStringList hexByteList()
{
    QStringList t;
    for (int i = 0; i < 256; ++i)
        t << hexByte(Byte(i));
    return t;
}

std::optional<std::array<QString, 4>> rowTexts(const Listing& l, const Entry& e, Byte flags)
{
    const QString dash = QStringLiteral("-");
    const Byte code = e[Field::Instruction];
    if (code == Empty)
        return std::array<QString, 4>{dash, dash, dash, dash};
    std::array<QString, 4> cells;
    if (code >= EnableBox && code <= ToggleBox) {
        // The box instructions follow the own ones in the list: with ownCount 3, code 222 is item
        // 222 - 221 + 3 = 4. Param1 is stored from 0 but shown from 1, while Param2 is shown as
        // stored, so 4 and 2 read "5 + 2".
        const int index = code - EnableBox + l.ownCount;
        if (index >= l.instructions.size() || e[Field::Param1] >= l.boxes || e[Field::Param2] >= l.boxes)
            return std::nullopt;
        cells[0] = l.instructions[index] + QLatin1Char(' ') + QString::number(e[Field::Param1] + 1) +
                   QStringLiteral(" + ") + QString::number(e[Field::Param2]);
        cells[1] = dash;
    } else if (l.ownCode ? l.ownCode(code) : code < l.ownCount) {
        const auto own = l.own ? l.own(e) : std::nullopt;
        if (!own)
            return std::nullopt;
        cells[0] = own->first;
        cells[1] = own->second;
    } else if (l.unknownCodesAsNumbers && code < EnableBox) {
        cells[0] = QString::number(code);
        cells[1] = dash;
    } else {
        return std::nullopt;
    }
    if (e[Field::Node] == 0)
        cells[2] = l.anyInGroup + QLatin1Char(' ') + QString::number(e[Field::Group]);
    else
        cells[2] = nodeText(e[Field::Node], e[Field::Group]);
    QStringList sends;
    // Flag bit 2 belongs to the first data byte, hence 2 - i. Flags 5 show the first and third
    // byte and put "0xXX" for the second.
    for (int i = 0; i < 3; ++i)
        sends << ((flags >> (2 - i)) & 1 ? hexByte(e[Field::Data1 + i]) : QStringLiteral("0xXX"));
    cells[3] = sends.join(QLatin1Char(' '));
    return cells;
}

std::function<std::optional<std::pair<QString, QString>>(const Entry&)> maskDelayTexts(
    const QStringList& own, int channels, const QString& lead, const QString& channelPrefix)
{
    // The arguments are captured by value, so the function may outlive them. Mask bits from
    // channels upwards are ignored: with 4 channels and the prefix " K", Param1 0x15 gives " K1
    // K3".
    return [own, channels, lead, channelPrefix](const Entry& e) -> std::optional<std::pair<QString, QString>> {
        const Byte code = e[Field::Instruction];
        if (code >= own.size())
            return std::nullopt;
        QString text = own[code] + lead;
        for (int n = 1; n <= channels; ++n)
            if ((e[Field::Param1] >> (n - 1)) & 1)
                text += channelPrefix + QString::number(n);
        return std::make_pair(text, delayText(e[Field::Param2]));
    };
}

QString editorCaption(int k)
{
    return QStringLiteral("Box ") + QString::number(k + 1);
}

}  // namespace vaskor::box

namespace vaskor::box {

const QStringList& levelValueTexts()
{
    static const QStringList texts = [] {
        QStringList t;
        const auto percent = [](int v) { return (v * 200 + 255) / 510; };  // v x 100 / 255, rounded
        for (int v = 0; v < 256; ++v) {
            // 254 rounds to 100 % as well, so it is left out and 255 is marked by force; otherwise
            // the 100 % mark would stand at 254. Testing v == 0 first keeps percent() from being
            // called with -1.
            const bool mark = v == 255 || (v < 254 && (v == 0 || percent(v) != percent(v - 1)));
            t << (mark ? QStringLiteral("%1 - %2%").arg(v).arg(v == 255 ? 100 : percent(v)) : QString::number(v));
        }
        return t;
    }();
    return texts;
}

}  // namespace vaskor::box
