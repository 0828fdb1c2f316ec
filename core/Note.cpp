/*
 * Turns one node frame into a line of translated text, judging by its first two bytes and then by
 * its data bytes. DescribeFrame starts from a general text and lets later, narrower matches
 * replace or extend it, so the order of the tests matters. The helpers above it build the phrases
 * that the dedicated and the universal modules share. The code keeps no state of its own, and a
 * frame that fits no test still gets a text.
 */
#include "core/Note.h"

#include "core/Language.h"

namespace vaskor {

namespace {

// The text is decoded as Latin-1, so a literal with characters outside that set must not be passed
// here.
QString T(const char* english)
{
    return Translate(QStringLiteral("FrameNote"), QString::fromLatin1(english));
}

QString endOfTransmission()
{
    return Translate(QStringLiteral("Framenote"), QStringLiteral("end of transmission"));
}

QString num(unsigned v)
{
    return QString::number(v);
}

// "1d 0h 0min 0s" from four bytes of seconds, most significant first.
QString uptimeText(Byte d4, Byte d5, Byte d6, Byte d7)
{
    // The casts come before the shifts because a Byte would be promoted to a signed int, and a d4
    // of 0x80 or more would reach its sign bit. For example 00 01 86 A0 is 100000 seconds and
    // gives "1d 3h 46min 40s".
    const std::uint32_t s = (std::uint32_t(d4) << 24) | (std::uint32_t(d5) << 16) | (std::uint32_t(d6) << 8) | d7;
    return num(s / 86400) + QStringLiteral("d ") + num((s % 86400) / 3600) + QStringLiteral("h ") +
           num((s % 3600) / 60) + QStringLiteral("min ") + num(s % 60) + QStringLiteral("s");
}

// Infrared protocol from D2; the dedicated receiver knows the first three,
// the universal module all five. The top bit marks the end of a transmission.
QString irProtocol(Byte d2, bool withSamsungNec)
{
    // The end mark is masked off first, so 0x02 and 0x82 both give RC5. An unknown protocol gives
    // an empty string, which leaves a gap after "code: " in the caller's text.
    switch (d2 & 0x7F) {
    case 0x00: return QStringLiteral("SIRC 12bit");
    case 0x01: return QStringLiteral("SIRC 15bit");
    case 0x02: return QStringLiteral("RC5");
    case 0x03: return withSamsungNec ? QStringLiteral("Samsung") : QString();
    case 0x04: return withSamsungNec ? QStringLiteral("NEC") : QString();
    default: return {};
    }
}

QString irCodeText(const Frame& f, bool withSamsungNec)
{
    QString t = T("code") + QStringLiteral(": ") + irProtocol(f.d(2), withSamsungNec) + QStringLiteral(", ") +
                T("address") + QStringLiteral(": ") + num(f.d(3)) + QStringLiteral(", ") + T("command") +
                QStringLiteral(": ") + num(f.d(4));
    // This is the bit that irProtocol masks off: a D2 of 0x82 reads as RC5 with the end of
    // transmission added.
    if (f.d(2) >= 0x80)
        t += QStringLiteral(" - ") + endOfTransmission();
    return t;
}

QString channelSetTo(const Frame& f)
{
    return T("channel") + QStringLiteral(" ") + num(f.d(2)) + QStringLiteral(" ") + T("set to") + QStringLiteral(" ") +
           num(f.d(3)) + QStringLiteral("/255");
}

QString channelSwitched(const Frame& f, const char* state)
{
    return T("channel") + QStringLiteral(" ") + num(f.d(2)) + QStringLiteral(" ") + T(state);
}

}  // namespace

QString DescribeFrame(const Frame& f)
{
    const Byte b0 = f.b[0];
    const Byte b1 = f.b[1];
    // A data byte of 0xFF is treated as unused; the tests below demand it of the bytes that a
    // message does not fill.
    auto ff = [&f](int i) { return f.d(i) == 0xFF; };
    // Answers come in pairs, one for the group request and one for the node request, each being
    // the request's code plus 1: 0x30 is answered by 0x31 and 0x40 by 0x41.
    auto b1is = [b1](Byte a, Byte b) { return b1 == a || b1 == b; };
    const QString dash = QStringLiteral(" - ");

    QString text = T("unknown frame");

    // System requests and answers.
    if (b0 < 0x20)
        text = T("system frame");
    if (b0 == 0x10) {
        if (b1 == 0x30) text = T("ID request to group");
        if (b1is(0x31, 0x41)) text = T("ID response");
        if (b1 == 0x40) text = T("ID request");
        if (b1 == 0x50) text = T("firmware request to group");
        if (b1is(0x51, 0x61)) text = T("firmware response");
        if (b1 == 0x60) text = T("firmware request");
        if (b1 == 0x80) text = T("status request to group");
        if (b1 == 0x90) text = T("status request");
        if (b1 == 0xB0) text = T("power request to group");
        if (b1is(0xB1, 0xC1)) text = T("power response");
        if (b1 == 0xC0) text = T("power request");
        if (b1 == 0xD0) text = T("description request to group");
        if (b1is(0xD1, 0xE1)) text = T("description response");
        if (b1 == 0xE0) text = T("description request");
    }
    if (b0 == 0x11) {
        if (b1 == 0x20) text = T("uptime request to group");
        if (b1 == 0x30) text = T("uptime request");
        if (b1is(0x21, 0x31))
            text = T("uptime response") + QStringLiteral(" (") + uptimeText(f.d(4), f.d(5), f.d(6), f.d(7)) +
                   QStringLiteral(")");
        if (b1 == 0x40) text = T("health request to group");
        if (b1is(0x41, 0x51)) text = T("health response");
        if (b1 == 0x50) text = T("health request");
    }

    // Dedicated modules.
    const bool d01 = ff(0) && ff(1);
    const bool d4to7 = ff(4) && ff(5) && ff(6) && ff(7);
    const bool d567 = ff(5) && ff(6) && ff(7);
    if (b0 == 0x25 && b1is(0x10, 0x11) && d01 && ff(3) && d4to7)
        text = T("button") + dash + T("pressed button") + QStringLiteral(" ") + num(f.d(2));
    if (b0 == 0x25 && b1is(0x10, 0x11) && d01 && f.d(3) == 0x00 && d4to7)
        text = T("button") + dash + T("released button") + QStringLiteral(" ") + num(f.d(2));
    if (b0 == 0x25 && b1is(0x20, 0x21) && d01 && d567)
        text = T("IR receiver") + dash + irCodeText(f, false);
    if (b0 == 0x26 && b1is(0x10, 0x11) && d01 && ff(4))
        text = T("dimmer") + dash + channelSetTo(f);
    if (b0 == 0x26 && b1is(0x20, 0x21) && d01 && ff(3) && ff(4))
        text = T("relay") + dash + channelSwitched(f, "turned on");
    if (b0 == 0x26 && b1is(0x20, 0x21) && d01 && f.d(3) == 0x00 && ff(4))
        text = T("relay") + dash + channelSwitched(f, "turned off");

    // Universal module: the kind first, then what the data say.
    if (b0 != 0x30)
        return text;
    // From here on the kind of module is named by b1 alone, and data of an unexpected form merely
    // leave out the details.
    const QString K = T("MULX") + dash;
    const Byte d2 = f.d(2);
    const Byte d3 = f.d(3);

    if (b1is(0x10, 0x11)) {
        text = K + T("button");
        if (d01 && d567) {
            // One number range serves both: 1 to 32 are buttons and 33 to 64 are diodes, shown as
            // 1 to 32, so a D2 of 40 is diode 8. With any other number, only the word for the
            // button is shown.
            const bool button = d2 >= 1 && d2 <= 32;
            const bool diode = d2 >= 33 && d2 <= 64;
            const QString n = QStringLiteral(" ") + num(d2) + QStringLiteral(" ");
            // D3 has one value per event, so at most one of these lines adds text. The values 0xFA
            // to 0xFE are timed events and are described for buttons only.
            if (d3 == 0xFF && button) text += dash + T("pressed button") + QStringLiteral(" ") + num(d2);
            if (d3 == 0xFF && diode) text += dash + T("diode") + QStringLiteral(" ") + num(d2 - 32) + QStringLiteral(" ") + T("is on");
            if (d3 == 0x00 && button) text += dash + T("released button") + QStringLiteral(" ") + num(d2);
            if (d3 == 0x00 && diode) text += dash + T("diode") + QStringLiteral(" ") + num(d2 - 32) + QStringLiteral(" ") + T("is off");
            if (d3 == 0xFE && button) text += dash + T("pressed button") + n + T("and held for 400ms");
            if (d3 == 0xFD && button) text += dash + T("pressed button") + n + T("and held for 4s");
            if (d3 == 0xFC && button) text += dash + T("released button") + n + T("before 400ms");
            if (d3 == 0xFB && button) text += dash + T("released button") + n + T("between 400ms and 4s");
            if (d3 == 0xFA && button) text += dash + T("released button") + n + T("after 4s");
        }
    }
    if (b1is(0x20, 0x21)) {
        text = K + T("relay");
        if (d01 && d3 == 0xFF && ff(4)) text += dash + channelSwitched(f, "turned on");
        if (d01 && d3 == 0x00 && ff(4)) text += dash + channelSwitched(f, "turned off");
    }
    if (b1is(0x30, 0x31)) {
        text = K + T("IR receiver");
        if (d01 && d567) text += dash + irCodeText(f, true);
    }
    if (b1is(0x40, 0x41))
        text = K + T("temperature sensor");
    if (b1is(0x50, 0x51))
        text = K + T("IR transmitter");
    if (b1is(0x60, 0x61)) {
        text = K + T("dimmer");
        // A D2 of 0xFF is not a channel but marks a mains period message, so the two tests must
        // exclude each other.
        if (d01 && d2 != 0xFF && ff(4)) text += dash + channelSetTo(f);
        // D3 and D4 form a 16-bit count of 2 µs units, high byte first: 0x27 0x10 is 10000, shown
        // as 20000 µs, one period at 50 Hz.
        if (d01 && d2 == 0xFF)
            text += dash + T("mains period") + QStringLiteral(": ") + num((unsigned(d3) * 256 + f.d(4)) * 2) +
                    QStringLiteral(" \u00B5s");
    }
    if (b1is(0x70, 0x71)) {
        text = K + T("blind controller");
        if (d01) {
            // The integer division rounds down, so a D3 of 128 shows 50% and only 255 shows 100%.
            // A D4 above 2 adds no word on movement.
            text += dash + T("channel") + QStringLiteral(" ") + num(d2) + QStringLiteral(" ") + T("closed in") +
                    QStringLiteral(" ") + num(unsigned(d3) * 100 / 255) + QStringLiteral("%");
            if (f.d(4) == 0) text += QStringLiteral(", ") + T("is stopped");
            if (f.d(4) == 1) text += QStringLiteral(", ") + T("going DOWN");
            if (f.d(4) == 2) text += QStringLiteral(", ") + T("going UP");
        }
    }
    if (b1is(0x80, 0x81)) {
        text = K + T("LED controller");
        if (d01) text += dash + channelSetTo(f);
    }
    return text;
}

}  // namespace vaskor
