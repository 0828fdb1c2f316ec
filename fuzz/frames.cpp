// Frames and interface messages from the link, their descriptions and the
// decoders of module messages: the input is the 12 bytes of a frame (or 13
// of an interface message), then the target node, then up to eight frames
// more that came before it.
// - A frame goes to bytes and back unchanged; its type, flag, node and
//   data read from the bytes as laid down.
// - Every description and decoder gives a frame the same text whatever came
//   before it (the frames decoded in their order and again backwards), and
//   never fails on one (under the sanitizers: no overflow, no undefined
//   conversion); what a report names (channel, blind, level, gauge) lies in
//   its range.
// Adding a decoder of another firmware family is one entry of kDecoders.

#include <functional>
#include <vector>

#include "core/Frame.h"
#include "core/Note.h"
#include "firmware/blind_led/BlindDecoders.h"
#include "firmware/blind_led/LedDecoders.h"
#include "firmware/button/ButtonMessages.h"
#include "firmware/dimmer/DimmerMessages.h"
#include "firmware/common/DimmerSettings.h"
#include "firmware/dedicated/DedicatedMessages.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/StatusDecoders.h"
#include "firmware/common/Thermometer.h"
#include "firmware/infrared_temperature/InfraredCodes.h"
#include "firmware/relay/RelayDecoders.h"
#include "fuzz/FuzzSupport.h"
#include "tools/Health.h"

using namespace vaskor;
using namespace vaskor::fuzz;
using namespace vaskor::relay;
using namespace vaskor::status;

namespace {

// Relay entries take all six texts and the thermometer entry passes them to translatedTexts; the
// box row takes the first three with mid(0, 3), so the order of the list matters there.
const QStringList kInstructions = {"Turn off", "Turn on", "Toggle", "ENABLE BOX", "DISABLE BOX", "TOGGLE BOX"};

// A property of a decoder's answer; the run stops when it does not hold.
void expect(bool holds, const char* decoder, const char* what)
{
    // abort() rather than a return, since the fuzzing engine records an abort as a crash and keeps
    // the input that led to it.
    if (!holds) {
        std::fprintf(stderr, "%s: property broken: %s\n", decoder, what);
        std::abort();
    }
}

// Callers name T themselves, because it cannot be deduced from a lambda passed as a std::function.
// An empty answer becomes "-", so a decoder that takes a frame in one pass and refuses it in the
// other shows up as a changed text.
template <class T> QString shown(const std::optional<T>& v, const std::function<QString(const T&)>& text)
{
    return v ? text(*v) : QStringLiteral("-");
}

QString reportText(const RelayReport& r)
{
    // An unset on becomes -1, which keeps it apart from off (0) and on (1): channel 3, on, text
    // "x" gives "3 1 x". The text goes in last, since a later arg() would replace a marker such as
    // %1 standing inside it.
    return QStringLiteral("%1 %2 %3").arg(r.channel).arg(r.on ? int(*r.on) : -1).arg(r.text);
}

// One text for what a decoder makes of a frame of node tn,tg.
struct Decoder {
    // Printed when the two passes differ. The range checks inside the lambdas pass their own copy
    // of the name to expect(), so a renamed entry needs both changed.
    const char* name;
    // The answer must follow from the arguments alone, as each frame is decoded twice and the
    // texts compared. An entry ignores the arguments its decoder has no use for.
    std::function<QString(const Frame& f, Byte tn, Byte tg, int channels)> decode;
};

// A field counts in the comparison only if its lambda puts it into the text, so a new entry should
// write out all that its decoder reports. The loop in LLVMFuzzerTestOneInput picks up new entries
// by itself.
const Decoder kDecoders[] = {
    {"frame description", [](const Frame& f, Byte, Byte, int) { return DescribeFrame(f); }},
    {"relay message",
     [](const Frame& f, Byte tn, Byte tg, int channels) {
         // channels runs from 1 to 16, so channels % 3 varies the last argument over 0, 1 and 2
         // without taking more input; 5 channels give 2.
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
         // The namespace has to be written out: relay and vaskor both have a HealthUpdate, and
         // both are opened by using directives above.
         return shown<relay::HealthUpdate>(decodeRelayHealth(f, tn, tg), [](const relay::HealthUpdate& h) {
             QString t;
             for (const auto& l : h.labels)
                 t += l.first + l.second;
             for (const auto& g : h.gauges)
                 t += g.first + QString::number(g.second);
             return t;
         });
     }},
    {"health answer",
     [](const Frame& f, Byte tn, Byte tg, int) {
         return shown<vaskor::HealthUpdate>(DecodeHealthAnswer(f, tn, tg), [](const vaskor::HealthUpdate& h) {
             // Limits stand in the order of the gauges: 0 and 2 are held against the receive size,
             // 1 and 3 against the transmit size. A gauge equal to its size still passes.
             const int limits[4] = {kHealthRxBufferSize, kHealthTxBufferSize, kHealthRxBufferSize, kHealthTxBufferSize};
             QString t = QString::number(h.sinceRestart);
             for (const QString& r : h.rows)
                 t += u'|' + r;
             for (int i = 0; i < 4; ++i) {
                 expect(h.gauges[size_t(i)] >= 0 && h.gauges[size_t(i)] <= limits[i], "health answer", "gauge in its buffer");
                 t += u'|' + QString::number(h.gauges[size_t(i)]);
             }
             return t;
         });
     }},
    {"blind message",
     [](const Frame& f, Byte tn, Byte tg, int) {
         return shown<blind::BlindReport>(
             blind::decodeBlindMessage(f, tn, tg, blind::instructionTexts(), "Blind", "in"),
             [](const blind::BlindReport& r) {
                 expect(r.blind >= 1 && r.blind <= blind::kBlinds, "blind message", "blind 1..4");
                 expect(r.gauge >= 0 && r.gauge <= 255, "blind message", "gauge 0..255");
                 return QStringLiteral("%1 %2 %3 %4").arg(r.blind).arg(r.gauge).arg(r.motion ? int(*r.motion) : -1).arg(r.text);
             });
     }},
    {"LED message",
     [](const Frame& f, Byte tn, Byte tg, int) {
         return shown<led::LedReport>(led::decodeLedMessage(f, tn, tg, led::instructionTexts(), "in"),
                                      [](const led::LedReport& r) {
                                          expect(r.channel >= 1 && r.channel <= led::kChannels, "LED message", "channel 1..4");
                                          expect(r.level >= 0 && r.level <= 255, "LED message", "level 0..255");
                                          return QStringLiteral("%1 %2 %3").arg(r.channel).arg(r.level).arg(r.text);
                                      });
     }},
    {"dimmer level report",
     [](const Frame& f, Byte tn, Byte tg, int channels) {
         // Both message types, every form, with the texts of the status line.
         QString t;
         // Two types times three forms make six attempts on the same frame; the text joins all six
         // answers, with "-" for each that gives no report.
         for (const int type : {int(FrameType::DimmerMessage), int(FrameType::LumDimmerMessage)})
             for (const auto form : {dimmer::LevelReportForm::Marked, dimmer::LevelReportForm::D2Marked,
                                     dimmer::LevelReportForm::Any}) {
                 t += shown<dimmer::LevelReport>(dimmer::levelReport(f, type, tn, tg, form), [&](const dimmer::LevelReport& r) {
                     // channels % 7 gives 0..6, so 7 channels give 0 and 16 give 2.
                     return dimmer::levelText(r.level) +
                            dimmer::instructionText(dedicated::lumInstructions(), {0, channels % 7}, r.instruction,
                                                    r.value, r.delay, "in");
                 });
             }
         return t;
     }},
    {"dimmer mains and uptime",
     [](const Frame& f, Byte tn, Byte tg, int) {
         return shown<dimmer::MainsReport>(dimmer::mainsReport(f, tn, tg),
                                           [](const dimmer::MainsReport& m) { return dimmer::mainsText(m.d3, m.d4, "Mains"); }) +
                shown<quint32>(dimmer::uptimeReport(f, tn, tg),
                               [](const quint32& s) { return uptimeText(s, "Uptime"); });
     }},
    {"PSHB button",
     [](const Frame& f, Byte tn, Byte tg, int) {
         return shown<dedicated::ButtonReport>(dedicated::decodePshbButton(f, tn, tg), [](const dedicated::ButtonReport& r) {
             expect(r.button >= 1 && r.button <= 6, "PSHB button", "button 1..6");
             return QStringLiteral("%1 %2").arg(r.button).arg(r.pressed);
         });
     }},
    {"SWT relay",
     [](const Frame& f, Byte tn, Byte tg, int channels) {
         // An odd channel count selects the variant with two relays, and the same flag picks the
         // matching instruction texts.
         const bool two = channels & 1;
         return shown<dedicated::SwtReport>(
             dedicated::decodeSwtRelay(f, tn, tg, two, dedicated::swtInstructions(two), "in"),
             [&f, two](const dedicated::SwtReport& r) {
                 // With two relays the report must repeat data byte 2 of the frame; with one it
                 // must say 1 whatever that byte holds.
                 expect(r.relay == (two ? f.d(2) : 1), "SWT relay", "the relay the message names");
                 return QStringLiteral("%1 %2 %3").arg(r.relay).arg(r.on ? int(*r.on) : -1).arg(r.text);
             });
     }},
    {"thermometer message",
     [](const Frame& f, Byte tn, Byte tg, int) {
         QString t;
         for (const thermometer::ThermometerLayout* l : {&thermometer::kThermostatButton, &thermometer::kTemperatureSensor}) {
             const thermometer::Texts texts = thermometer::translatedTexts(*l, "MULX 1.0.4.0", kInstructions);
             t += shown<thermometer::Update>(thermometer::decodeMessage(f, tn, tg, *l, texts), [](const thermometer::Update& u) {
                 // The three texts go in through one arg() call, which fills %2, %3 and %4
                 // together, so a marker inside one of them is not replaced by the next.
                 return QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(u.negative ? int(*u.negative) : -1)
                     .arg(u.temperature.value_or("-"), u.thermostat.value_or("-"), u.hysteresis.value_or("-"))
                     .arg(int(u.state))
                     .arg(u.event.value_or("-"));
             });
         }
         return t;
     }},
    {"button message",
     [](const Frame& f, Byte tn, Byte tg, int channels) {
         button::Channels c;
         // Both counts come from the one number: 7 channels give 8 buttons and 1 LED, 16 give 1
         // button and 3 LEDs. Buttons stay within 1..8 and LEDs within 1..3.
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
         // Neither type nor node is looked at here, so the conversion has to cope with whatever
         // values the data bytes hold.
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
         // The entry is filled from the last eight bytes of the frame, b[4] to b[11], while b[1]
         // goes to rowTexts as its own argument.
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
    // A short input is filled up with zero bytes, so indexes 0 to 12 below are always valid. The
    // same 13 bytes serve twice: the first 12 as a frame, later all of them as an interface
    // message.
    const QByteArray bytes = in.bytes(13).leftJustified(13, '\0');
    // Two declarators are evaluated from left to right, so tn gets the earlier byte; as arguments
    // of one call the order would not be fixed.
    const Byte tn = in.byte(), tg = in.byte();
    const int channels = 1 + in.below(16);

    const Frame f = Frame::fromBytes(bytes);
    FUZZ_CHECK(f.toBytes() == bytes.left(12));
    FUZZ_CHECK(Frame::fromBytes(f.toBytes()) == f);
    // The type has 12 bits: byte 0 and the upper half of byte 1. Bytes 0x30 0x21 give type 0x302
    // with the response bit set. Without the Byte casts a signed char from 0x80 up would turn
    // negative before the shift.
    FUZZ_CHECK(f.type() == ((Byte(bytes[0]) << 4) | (Byte(bytes[1]) >> 4)));
    FUZZ_CHECK(f.isResponse() == bool(bytes[1] & 1));
    if ((bytes[1] & 0x0E) == 0)  // flag bits 1..3 are never set in what is tested
        FUZZ_CHECK(f.isFrom(f.type(), f.isResponse(), f.node(), f.group()));
    // Bits 1..3 of byte 1 are not among the arguments, so a frame that has them set need not come
    // back whole; the check below therefore compares parts.
    const Frame made = Frame::make(f.type(), f.isResponse(), f.node(), f.group(),
                                   {f.d(0), f.d(1), f.d(2), f.d(3), f.d(4), f.d(5), f.d(6), f.d(7)});
    FUZZ_CHECK(made.type() == f.type() && made.node() == f.node() && made.d(7) == f.d(7));

    // What came before: the frames decoded in their order, then again
    // backwards; each gives the same text both times.
    std::vector<Frame> frames{f};
    // At most eight frames join f, and the last one may be padded with zeros when the input runs
    // out.
    while (in.left() > 0 && frames.size() < 9)
        frames.push_back(Frame::fromBytes(in.bytes(12).leftJustified(12, '\0')));
    for (const Decoder& d : kDecoders) {
        std::vector<QString> forward;
        for (const Frame& g : frames)
            forward.push_back(d.decode(g, tn, tg, channels));
        // The test comes before the decrement, so three frames are visited as 2, 1, 0 and the
        // unsigned index never wraps inside the body. Frame 0, decoded first in the forward pass,
        // now follows all the others, which brings out state a decoder keeps between calls.
        for (size_t i = frames.size(); i-- > 0;)
            if (d.decode(frames[i], tn, tg, channels) != forward[i]) {
                std::fprintf(stderr, "%s: property broken: the text of frame %zu depends on what came before\n", d.name, i);
                std::abort();
            }
    }

    // The interface message: the type as it is tested, the checksum rule.
    const int messageType = (Byte(bytes[1]) << 4) | (Byte(bytes[2]) >> 4);
    // Asked for the message's own type and flag, is() must depend on byte 0 alone. Bytes 11 and 12
    // are arbitrary here, so a wrong checksum or end byte must not change the answer.
    if ((bytes[2] & 0x0E) == 0)
        FUZZ_CHECK(InterfaceMessage::is(bytes, messageType, bytes[2] & 1) == (Byte(bytes[0]) == 0xAA));
    Data8 d8;
    // Data stands at bytes 3 to 10, one place further than in a frame because of the leading 0xAA.
    for (int i = 0; i < 8; ++i)
        d8[i] = Byte(bytes[3 + i]);
    const QByteArray msg = InterfaceMessage::withData(f.type(), f.isResponse(), d8);
    FUZZ_CHECK(msg.size() == 13 && Byte(msg[0]) == 0xAA && Byte(msg[12]) == 0xA5);
    // The sum covers bytes 1 to 10, that is type, flag and data; the start byte, the checksum
    // itself at 11 and the end byte at 12 stay out of it.
    FUZZ_CHECK(InterfaceMessage::checksum(msg.mid(1, 10)) == Byte(msg[11]));
    FUZZ_CHECK(InterfaceMessage::is(msg, f.type(), f.isResponse()));
    return 0;
}
