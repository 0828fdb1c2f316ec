/*
 * Turns the data bytes of hardware answers into texts for display. DescribeHardware picks the
 * names from the type code in the first two bytes, and hardwareTypeText joins its result with the
 * version digits. The other version functions only format the numbers they are given. Nothing is
 * kept between calls, and no length is checked, so the caller must pass a pointer with enough
 * bytes behind it.
 */
#include "core/HardwareNames.h"

#include "core/Language.h"

namespace vaskor {

HardwareDescription DescribeHardware(const Byte* d)
{
    const QString general = QStringLiteral("General");
    // A type that matches no case keeps these untranslated defaults, with an empty application
    // name.
    HardwareDescription h{QStringLiteral("unknown"), QStringLiteral("unknown"), QString()};
    // High byte first: 0x24 and 0x10 give 0x2410.
    const int type = (d[0] << 8) | d[1];
    switch (type) {
    case 0x2410: h = {QStringLiteral("TORV"), QStringLiteral("RS232C"), {}}; break;
    case 0x2420: h = {QStringLiteral("KESK"), QStringLiteral("USB"), {}}; break;
    case 0x2430: h = {QStringLiteral("NAVO"), QStringLiteral("Ethernet"), {}}; break;
    case 0x2510: h = {QStringLiteral("PSHB"), Translate(general, QStringLiteral("button")), {}}; break;
    case 0x2520: h = {QStringLiteral("OPRC"), Translate(general, QStringLiteral("IR receiver")), {}}; break;
    case 0x2610: h = {QStringLiteral("LUM"), Translate(general, QStringLiteral("dimmer")), {}}; break;
    case 0x2620: h = {QStringLiteral("SWT"), Translate(general, QStringLiteral("relay")), {}}; break;
    case 0x3000: {
        h.ModelCode = QStringLiteral("MULX");
        h.HardwareName = Translate(general, QStringLiteral("universal node"));
        // The units digit of D3 decides here, while the version texts use its tens: 19 adds the
        // suffix and shows as ".1".
        if (d[3] % 10 == 9)
            h.HardwareName += QStringLiteral(" (CPU)");
        h.ApplicationName = Translate(general, QStringLiteral("unknown"));
        if (d[2] == 1 && d[3] == 0) {
            static const char* const names[] = {nullptr, "button", "relay", "IR receiver", "temperature sensor",
                                                "IR transmitter", "dimmer", "blind controller", "LED controller"};
            // The range check keeps index 0, a null pointer, from reaching fromLatin1.
            if (d[4] >= 1 && d[4] <= 8)
                h.ApplicationName = Translate(general, QString::fromLatin1(names[d[4]]));
            else if (d[4] == 255)
                h.ApplicationName = Translate(general, QStringLiteral("USER CODE"));
        } else if (d[2] == 2 && d[3] == 0) {
            if (d[4] == 1)
                h.ApplicationName = Translate(general, QStringLiteral("RS232C Interface"));
            else if (d[4] == 2)
                h.ApplicationName = Translate(general, QStringLiteral("Ethernet Interface"));
        }
        break;
    }
    default: break;
    }
    return h;
}

Byte HexDigitValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return Byte(u - '0');
    if (u >= 'A' && u <= 'F')
        return Byte(u - 'A' + 10);
    // Lower-case letters end up here too.
    return 255;
}

QString hardwareTypeText(const Byte* d)
{
    const auto h = DescribeHardware(d);
    // The translated name goes in last, so a "%1" inside a translation is not taken for a
    // placeholder.
    return QStringLiteral("%1 %2.%3 - %4").arg(h.ModelCode).arg(d[2]).arg(d[3] / 10).arg(h.HardwareName);
}

QString hardwareVersionText(Byte d2, Byte d3)
{
    // D2 = 1 and D3 = 23 give "1.2 rev.3".
    return QStringLiteral("%1.%2 rev.%3").arg(d2).arg(d3 / 10).arg(d3 % 10);
}

QString firmwareVersionText(const Byte* d)
{
    return QStringLiteral("%1.%2.%3.%4").arg(d[2]).arg(d[3] / 10).arg(d[4]).arg(d[5]);
}

QString bootloaderVersionText(Byte d6, Byte d7)
{
    return QStringLiteral("%1.%2").arg(d6).arg(d7);
}

}  // namespace vaskor
