/*
 * Packs frame types, addresses and data into the 12-byte node frames and the AA .. A5 interface
 * messages, and turns received bytes back into frames and texts. The node frame builders all end
 * in Frame::make and the interface message builders in wrap, so each layout is put together in one
 * place. The type is split the same way in make, is and typeBytes and joined again in
 * Frame::type(), so these four must change together. No state is kept between calls.
 */
#include "core/Frame.h"

#include <QRegularExpression>

namespace vaskor {

// The upper eight bits of the 12-bit type fill byte 0, the lower four the high half of byte 1,
// whose lowest bit marks an answer. Type 0x30A with response set gives 30 A1.
Frame Frame::make(int type, bool response, Byte node, Byte group, const Data8& d)
{
    Frame f;
    f.b[0] = Byte((type >> 4) & 0xFF);
    f.b[1] = Byte(((type & 0x0F) << 4) | (response ? 1 : 0));
    f.b[2] = node;
    f.b[3] = group;
    for (int i = 0; i < 8; ++i)
        f.b[4 + i] = d[i];
    return f;
}

// Needs 12 readable bytes at p, since there is no length to check against.
Frame Frame::fromBytes(const Byte* p)
{
    Frame f;
    for (int i = 0; i < 12; ++i)
        f.b[i] = p[i];
    return f;
}

// Short input is accepted: the bytes it does not supply stay 0, and what follows the twelfth is
// ignored.
Frame Frame::fromBytes(const QByteArray& bytes)
{
    Frame f;
    for (int i = 0; i < 12 && i < bytes.size(); ++i)
        f.b[i] = Byte(bytes[i]);
    return f;
}

// Compares byte 1 whole, so a frame with any of its bits 1 to 3 set matches neither value of
// response, whereas isResponse() looks at bit 0 alone.
bool Frame::is(int t, bool response) const
{
    return b[0] == Byte((t >> 4) & 0xFF) && b[1] == Byte(((t & 0x0F) << 4) | (response ? 1 : 0));
}

bool Frame::isFrom(int t, bool response, Byte n, Byte g) const
{
    return is(t, response) && b[2] == n && b[3] == g;
}

QByteArray Frame::toBytes() const
{
    return QByteArray(reinterpret_cast<const char*>(b.data()), 12);
}

QString Frame::hex() const
{
    return QString::fromLatin1(toBytes().toHex(' ').toUpper());
}

QString nodeText(int node, int group)
{
    return QStringLiteral("(%1,%2)").arg(node).arg(group);
}

// Takes one to three digits per number, without spaces or signs, so toInt cannot overflow, but
// values up to 999 pass and not just those that fit a Byte. On false, node and group keep their
// old values.
bool parseNodeText(const QString& text, int& node, int& group)
{
    static const QRegularExpression re(QStringLiteral("^\\((\\d{1,3}),(\\d{1,3})\\)$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return false;
    node = m.captured(1).toInt();
    group = m.captured(2).toInt();
    return true;
}

Frame requestFrame(int type, Byte cn, Byte cg, Byte tn, Byte tg)
{
    return Frame::make(type, false, cn, cg, {0xFF, 0xFF, tn, tg, 0xFF, 0xFF, 0xFF, 0xFF});
}

Frame groupRequestFrame(int type, Byte cn, Byte cg, Byte group)
{
    return Frame::make(type, false, cn, cg, {0xFF, 0xFF, 0x00, group, 0xFF, 0xFF, 0xFF, 0xFF});
}

Frame healthRequestFrame(Byte kind, Byte cn, Byte cg, Byte tn, Byte tg)
{
    return Frame::make(FrameType::Health, false, cn, cg, {kind, 0xFF, tn, tg, 0xFF, 0xFF, 0xFF, 0xFF});
}

Frame directControlFrame(Byte cn, Byte cg, Byte tn, Byte tg, Byte instr, Byte p1, Byte p2)
{
    return Frame::make(FrameType::DirectControl, false, cn, cg, {0xFF, 0xFF, tn, tg, 0xFF, instr, p1, p2});
}

Frame searchStartFrame()
{
    return Frame::make(FrameType::SearchStart, false, 0, 0, kAllFF);
}

Frame exitProgrammingFrame(Byte tn, Byte tg)
{
    return Frame::make(FrameType::ExitProgramming, false, tn, tg, kAllFF);
}

// The address travels high byte first in three bytes, and bits 24 to 31 are dropped: 0xF00010 goes
// out as F0 00 10. The command stands in D5.
Frame addressFrame(Byte tn, Byte tg, std::uint32_t a, Byte command)
{
    return Frame::make(FrameType::Address, false, tn, tg,
                       {Byte(a >> 16), Byte(a >> 8), Byte(a), 0xFF, 0xFF, command, 0xFF, 0xFF});
}

Frame dataFrame(Byte tn, Byte tg, const Data8& data)
{
    return Frame::make(FrameType::Data, false, tn, tg, data);
}

namespace InterfaceMessage {

Byte checksum(const QByteArray& body)
{
    unsigned sum = 0;
    for (char c : body)
        sum += Byte(c);
    return Byte(sum & 0xFF);
}

// The checksum covers the body but not the markers around it. A request of type 0x100 has the body
// 10 00 and becomes AA 10 00 10 A5.
static QByteArray wrap(const QByteArray& body)
{
    QByteArray m;
    m.append(char(0xAA));
    m.append(body);
    m.append(char(checksum(body)));
    m.append(char(0xA5));
    return m;
}

static QByteArray typeBytes(int type, bool response)
{
    QByteArray t;
    t.append(char((type >> 4) & 0xFF));
    t.append(char(((type & 0x0F) << 4) | (response ? 1 : 0)));
    return t;
}

QByteArray request(int type)
{
    return wrap(typeBytes(type, false));
}

QByteArray withData(int type, bool response, const Data8& d)
{
    QByteArray body = typeBytes(type, response);
    for (Byte x : d)
        body.append(char(x));
    return wrap(body);
}

QByteArray exitProgramming()
{
    return withData(FrameType::ExitProgramming, false, {0, 0, 0, 0, 0, 0, 0, 0});
}

QByteArray addressStep(std::uint32_t a, Byte command)
{
    return withData(FrameType::Address, false,
                    {Byte(a >> 16), Byte(a >> 8), Byte(a), 0xFF, 0xFF, command, 0xFF, 0xFF});
}

QByteArray dataStep(const Data8& d)
{
    return withData(FrameType::Data, false, d);
}

// The size is tested first so that the three indexed bytes exist. Data, checksum and end marker
// are not looked at.
bool is(const QByteArray& msg, int type, bool response)
{
    const QByteArray t = typeBytes(type, response);
    return msg.size() >= 3 && Byte(msg[0]) == 0xAA && msg[1] == t[0] && msg[2] == t[1];
}

bool isAnswer(const Byte* msg, int type)
{
    return is(QByteArray(reinterpret_cast<const char*>(msg), 3), type, true);
}

bool isError(const Byte* msg)
{
    return isAnswer(msg, FrameType::Error);
}

}  // namespace InterfaceMessage

// Integer arithmetic that cuts off rather than rounds: 0x60, 0x00 gives 24576 * 31 = 761856, which
// is 11 whole volts with 41664 left over, and 4166400 / 65472 = 63, so "11.63" and the unit. The
// padding to two digits keeps 5 hundredths from reading as 5 tenths.
QString voltageText(Byte hi, Byte lo, const QString& unit)
{
    const long v = (long(hi) * 256 + lo) * 31;
    const long volts = v / 65472;
    const long hundredths = (v % 65472) * 100 / 65472;
    return QStringLiteral("%1.%2%3").arg(volts).arg(hundredths, 2, 10, QLatin1Char('0')).arg(unit);
}

// toUpper also raises the closing "h", so it is put back afterwards; hex digits contain no H, so
// nothing else changes. 00 1A 2B 3C gives "001A2B3Ch".
QString serialText(Byte d4, Byte d5, Byte d6, Byte d7)
{
    const std::uint32_t s = (std::uint32_t(d4) << 24) | (std::uint32_t(d5) << 16) | (std::uint32_t(d6) << 8) | d7;
    return QStringLiteral("%1h").arg(s, 8, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("H"), QLatin1String("h"));
}

}  // namespace vaskor
