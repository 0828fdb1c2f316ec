// Frames and interface messages from the link, their descriptions and the
// decoders of module messages: the input is the 12 bytes of a frame (or 13
// of an interface message), then the target node.
// - A frame goes to bytes and back unchanged; its type, flag, node and
//   data read from the bytes as laid down.
// - Every description and decoder answers the same for the same frame and
//   never fails on one (under the sanitizers: no overflow, no undefined
//   conversion).
// Adding a decoder of another firmware family is one entry of kDecoders.

#include <functional>

#include "core/Frame.h"
#include "core/Note.h"
#include "firmware/button/ButtonMessages.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/StatusDecoders.h"
#include "firmware/common/Thermometer.h"
#include "firmware/infrared_temperature/InfraredCodes.h"
#include "firmware/relay/RelayDecoders.h"
#include "fuzz/FuzzSupport.h"

using namespace vaskor;
using namespace vaskor::fuzz;
using namespace vaskor::relay;
using namespace vaskor::status;

namespace {

const QStringList kInstructions = {"Turn off", "Turn on", "Toggle", "ENABLE BOX", "DISABLE BOX", "TOGGLE BOX"};

template <class T> QString shown(const std::optional<T>& v, const std::function<QString(const T&)>& text)
{
    return v ? text(*v) : QStringLiteral("-");
}

QString reportText(const RelayReport& r)
{
    return QStringLiteral("%1 %2 %3").arg(r.channel).arg(r.on ? int(*r.on) : -1).arg(r.text);
}

// One text for what a decoder makes of a frame of node tn,tg.
struct Decoder {
    const char* name;
    std::function<QString(const Frame& f, Byte tn, Byte tg, int channels)> decode;
};

const Decoder kDecoders[] = {
    {"frame description", [](const Frame& f, Byte, Byte, int) { return DescribeFrame(f); }},
    {"relay message",
     [](const Frame& f, Byte tn, Byte tg, int channels) {
         return shown<RelayReport>(decodeRelayMessage(f, tn, tg, channels, kInstructions, "in", channels % 3),
                                   reportText);
     }},
    {"relay selector message",
     [](const Frame& f, Byte tn, Byte tg, int channels) {
         return shown<RelayReport>(decodeSelectorRelayMessage(f, tn, tg, channels, kInstructions,
                                                              channelSelectorTexts(), "in", channels & 1),
                                   reportText);
     }},
    {"relay health",
     [](const Frame& f, Byte tn, Byte tg, int) {
         return shown<HealthUpdate>(decodeRelayHealth(f, tn, tg), [](const HealthUpdate& h) {
             QString t;
             for (const auto& l : h.labels)
                 t += l.first + l.second;
             for (const auto& g : h.gauges)
                 t += g.first + QString::number(g.second);
             return t;
         });
     }},
    {"button message",
     [](const Frame& f, Byte tn, Byte tg, int channels) {
         button::Channels c;
         c.buttons = 1 + channels % 8;
         c.leds = 1 + channels / 8;
         return shown<button::PictureChange>(decodeButtonMessage(f, tn, tg, c), [](const button::PictureChange& p) {
             return QStringLiteral("%1 %2 %3").arg(p.channel).arg(p.pressed ? int(*p.pressed) : -1).arg(p.lit ? int(*p.lit) : -1);
         });
     }},
    {"uptime", [](const Frame& f, Byte tn, Byte tg, int) { return uptimeText(f, tn, tg, "Uptime").value_or("-"); }},
    {"catch row",
     [](const Frame& f, Byte, Byte, int) {
         const CatchRow r = catchRow(f);
         return r.caption + r.data[0] + r.data[1] + r.data[2] + QString::number(catchLists(kNewerCatch, f)) +
                QString::number(catchLists(kOlderCatch, f));
     }},
    {"temperature",
     [](const Frame& f, Byte, Byte, int) {
         const thermometer::Reading r = thermometer::temperatureReading(f.d(0), f.d(1));
         return QString::number(r.negative) + r.text + thermometer::temperatureText(f.d(2)) +
                thermometer::stepText(f.d(3));
     }},
    {"infrared code",
     [](const Frame& f, Byte, Byte, int) {
         const infrared::CodeTexts t = infrared::codeTexts(f.d(0), f.d(1), f.d(2), "IR");
         return t.protocol + t.address + t.command;
     }},
    {"box row",
     [](const Frame& f, Byte, Byte, int channels) {
         box::Listing l;
         l.instructions = kInstructions;
         l.anyInGroup = "any in group";
         l.own = box::maskDelayTexts(kInstructions.mid(0, 3), 1 + channels % 8);
         box::Entry e;
         for (int i = 0; i < 8; ++i)
             e[size_t(i)] = f.b[size_t(4 + i)];
         const auto row = box::rowTexts(l, e, f.b[1]);
         return row ? (*row)[0] + (*row)[1] + (*row)[2] + (*row)[3] : QStringLiteral("-");
     }},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    const QByteArray bytes = in.bytes(13).leftJustified(13, '\0');
    const Byte tn = in.byte(), tg = in.byte();
    const int channels = 1 + in.below(16);

    const Frame f = Frame::fromBytes(bytes);
    FUZZ_CHECK(f.toBytes() == bytes.left(12));
    FUZZ_CHECK(Frame::fromBytes(f.toBytes()) == f);
    FUZZ_CHECK(f.type() == ((Byte(bytes[0]) << 4) | (Byte(bytes[1]) >> 4)));
    FUZZ_CHECK(f.isResponse() == bool(bytes[1] & 1));
    if ((bytes[1] & 0x0E) == 0)  // flag bits 1..3 are never set in what is tested
        FUZZ_CHECK(f.isFrom(f.type(), f.isResponse(), f.node(), f.group()));
    const Frame made = Frame::make(f.type(), f.isResponse(), f.node(), f.group(),
                                   {f.d(0), f.d(1), f.d(2), f.d(3), f.d(4), f.d(5), f.d(6), f.d(7)});
    FUZZ_CHECK(made.type() == f.type() && made.node() == f.node() && made.d(7) == f.d(7));

    for (const Decoder& d : kDecoders)
        FUZZ_CHECK(d.decode(f, tn, tg, channels) == d.decode(f, tn, tg, channels));

    // The interface message: the type as it is tested, the checksum rule.
    const int messageType = (Byte(bytes[1]) << 4) | (Byte(bytes[2]) >> 4);
    if ((bytes[2] & 0x0E) == 0)
        FUZZ_CHECK(InterfaceMessage::is(bytes, messageType, bytes[2] & 1) == (Byte(bytes[0]) == 0xAA));
    Data8 d8;
    for (int i = 0; i < 8; ++i)
        d8[i] = Byte(bytes[3 + i]);
    const QByteArray msg = InterfaceMessage::withData(f.type(), f.isResponse(), d8);
    FUZZ_CHECK(msg.size() == 13 && Byte(msg[0]) == 0xAA && Byte(msg[12]) == 0xA5);
    FUZZ_CHECK(InterfaceMessage::checksum(msg.mid(1, 10)) == Byte(msg[11]));
    FUZZ_CHECK(InterfaceMessage::is(msg, f.type(), f.isResponse()));
    return 0;
}
