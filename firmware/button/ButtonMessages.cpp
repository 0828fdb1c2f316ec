/*
 * Turns a button node's frames into picture changes, builds the press and LED toggle frames, maps
 * event bits to check boxes and words the LED instructions of a box. Decoding checks the sender
 * first, then follows the layout in Channels::reports and reads each state byte through onOff. The
 * codec and the text function handed out carry copies of their arguments, so they can outlive the
 * call that made them.
 */
#include "firmware/button/ButtonMessages.h"

namespace vaskor::button {

namespace {
constexpr Byte kLedReportBase = 32;

std::optional<bool> onOff(Byte b)
{
    // The exact byte is compared rather than tested for nonzero, since a held event such as FE
    // would otherwise show as pressed.
    if (b == 0xFF)
        return true;
    if (b == 0x00)
        return false;
    return std::nullopt;  // held and released events (FE..FA) and anything else
}
}  // namespace

std::optional<PictureChange> decodeButtonMessage(const Frame& f, Byte tn, Byte tg, const Channels& c)
{
    if (!f.isMessageFrom(FrameType::ButtonMessage, tn, tg))
        return std::nullopt;
    const int d2 = f.d(2);
    PictureChange p;
    if (c.reports == Reports::Combined) {
        if (d2 < 1 || d2 > c.buttons)
            return std::nullopt;
        p.channel = d2;
        p.pressed = onOff(f.d(3));
        // A channel numbered above the LED count leaves lit empty, whatever D4 holds.
        if (d2 <= c.leds)
            p.lit = onOff(f.d(4));
    } else if (d2 >= 1 && d2 <= c.buttons) {
        p.channel = d2;
        p.pressed = onOff(f.d(3));
    } else if (d2 > kLedReportBase && d2 <= kLedReportBase + c.leds) {
        // With 8 LEDs, D2 = 35 gives channel 3; 32 itself is no LED, and 41 is dropped.
        p.channel = d2 - kLedReportBase;
        p.lit = onOff(f.d(3));
    } else {
        return std::nullopt;
    }
    // In the combined layout a held event (D3 = FE) still passes when D4 is FF or 00, because the
    // LED picture alone changes.
    if (!p.pressed && !p.lit)
        return std::nullopt;
    return p;
}

Frame simulatedPress(Byte tn, Byte tg, int n, bool down)
{
    return Frame::make(FrameType::ButtonMessage, false, tn, tg,
                       {0xFF, 0xFF, Byte(n), Byte(down ? 0xFF : 0x00), 0xFF, 0xFF, 0xFF, 0xFF});
}

Frame ledToggle(Byte cn, Byte cg, Byte tn, Byte tg, int n)
{
    // LED 3 gives mask 4; n = 9 would lose its bit in the cast to Byte and select no LED.
    return directControlFrame(cn, cg, tn, tg, Toggle, Byte(1 << (n - 1)), 0);
}

const QStringList& eventTexts()
{
    static const QStringList texts = {
        QStringLiteral("pressed"),
        QStringLiteral("pressed and held for 400ms"),
        QStringLiteral("pressed and held for 4s"),
        QStringLiteral("released"),
        QStringLiteral("released within 400ms"),
        QStringLiteral("released between 400ms and 4s"),
        QStringLiteral("released after 4s"),
    };
    return texts;
}

setting::Codec eventSetting(int buttons, int button, int bit)
{
    const Byte mask = Byte(1 << bit);
    return {[=](const Byte* img) { return img[eventByteOffset(button)] & mask ? 1 : 0; },
            [=](Byte* img, int choice) {
                // Bit 7 goes from all the buttons' bytes before the one event bit is changed: 0x89
                // with bit 2 ticked becomes 0x09, then 0x0D.
                for (int b = 1; b <= buttons; ++b)
                    img[eventByteOffset(b)] &= 0x7F;
                Byte& own = img[eventByteOffset(button)];
                own = choice ? Byte(own | mask) : Byte(own & ~mask);
            }};
}

std::optional<QString> ledInstructionText(const QStringList& own, const QString& diodeWord, int ledBits,
                                          const box::Entry& e)
{
    const Byte code = e[box::Field::Instruction];
    // The code indexes the text list below, so a list shorter than the codes must end here.
    if (code > Toggle || code >= own.size())
        return std::nullopt;
    QString text = own[code];
    if (!diodeWord.isEmpty())
        text += QLatin1Char(' ') + diodeWord;
    // Parameter 5 adds " 1 3"; set bits from ledBits upwards are not shown.
    for (int n = 1; n <= ledBits; ++n)
        if ((e[box::Field::Param1] >> (n - 1)) & 1)
            text += QLatin1Char(' ') + QString::number(n);
    return text;
}

std::function<std::optional<std::pair<QString, QString>>(const box::Entry&)> ledTexts(const QStringList& own,
                                                                                     const QString& diodeWord,
                                                                                     int ledBits)
{
    return [own, diodeWord, ledBits](const box::Entry& e) -> std::optional<std::pair<QString, QString>> {
        const auto text = ledInstructionText(own, diodeWord, ledBits, e);
        if (!text)
            return std::nullopt;
        return std::make_pair(*text, QString());
    };
}

}  // namespace vaskor::button
