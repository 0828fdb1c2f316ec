// The answers of nodes and of the interface to the identification, search
// and node-information requests, as the node list and the project tree show
// them: the input is up to eight answer frames.
// - Each answer gives the same cells whatever came before it (the answers
//   read in their order and again backwards).
// - The cells say what the bytes say: the serial number reads back as D4..D7,
//   the type cell begins with the model code and the version, the firmware
//   cell with D2 "." D3 div 10 "." D4 "." D5, the supply voltage is
//   D0 D1 x 31 / 65472 in whole volts and hundredths, cut (not rounded).
// - The firmware window an answer names is "Form_", four upper-case hex
//   digits and four decimal numbers, each read back as its bytes.
// - The sender's node text reads back as its node and group, both ways the
//   program reads one.

#include <QRegularExpression>
#include <vector>

#include "core/Cp1250.h"
#include "core/Frame.h"
#include "core/HardwareNames.h"
#include "fuzz/FuzzSupport.h"
#include "tools/NodeInfo.h"

using namespace vaskor;
using namespace vaskor::fuzz;

namespace {

// Every text the program makes of one answer, in one string.
QString cellsOf(const Frame& f)
{
    const Byte* d = f.b.data() + 4;
    const HardwareCells h = hardwareCells(d);
    const HardwareDescription hw = DescribeHardware(d);
    return QStringList{nodeText(f.node(), f.group()), h.type, h.serial, h.hardwareVersion, firmwareCell(d),
                       errorFirmwareCell(d[0]), bootloaderVersionText(d[6], d[7]), voltageText(d[0], d[1], " V"),
                       voltageText(d[0], d[1], "V"), firmwareWindowName(d), hw.ModelCode, hw.HardwareName,
                       hw.ApplicationName, fromCp1250(QByteArray(reinterpret_cast<const char*>(d), 8))}
        .join(u'|');
}

void checkCells(const Frame& f)
{
    const Byte* d = f.b.data() + 4;

    // The sender.
    const QString node = nodeText(f.node(), f.group());
    int n = -1, g = -1;
    FUZZ_CHECK(parseNodeText(node, n, g) && n == f.node() && g == f.group());
    FUZZ_CHECK(nodeTextNumber(node, u'(', u',') == f.node());
    FUZZ_CHECK(nodeTextNumber(node, u',', u')') == f.group());

    // Type, serial number and hardware version.
    const HardwareCells h = hardwareCells(d);
    const HardwareDescription hw = DescribeHardware(d);
    FUZZ_CHECK(h.type == QStringLiteral("%1 %2.%3 - %4").arg(hw.ModelCode).arg(d[2]).arg(d[3] / 10).arg(hw.HardwareName));
    bool ok = false;
    FUZZ_CHECK(h.serial.size() == 9 && h.serial.endsWith(u'h'));
    const uint serial = h.serial.left(8).toUInt(&ok, 16);
    FUZZ_CHECK(ok && serial == ((uint(d[4]) << 24) | (uint(d[5]) << 16) | (uint(d[6]) << 8) | d[7]));
    FUZZ_CHECK(h.serial.left(8) == h.serial.left(8).toUpper());
    FUZZ_CHECK(h.hardwareVersion == QStringLiteral("%1.%2 rev.%3").arg(d[2]).arg(d[3] / 10).arg(d[3] % 10));

    // Firmware.
    const QString version = QStringLiteral("%1.%2.%3.%4").arg(d[2]).arg(d[3] / 10).arg(d[4]).arg(d[5]);
    FUZZ_CHECK(firmwareCell(d) == version + QStringLiteral(" - ") + hw.ApplicationName);
    FUZZ_CHECK(bootloaderVersionText(d[6], d[7]) == QStringLiteral("%1.%2").arg(d[6]).arg(d[7]));

    // The window the answer names.
    static const QRegularExpression name(QStringLiteral("^Form_([0-9A-F]{4})_(\\d+)_(\\d+)_(\\d+)_(\\d+)$"));
    const auto m = name.match(firmwareWindowName(d));
    FUZZ_CHECK(m.hasMatch());
    FUZZ_CHECK(m.captured(1).toInt(nullptr, 16) == d[0] * 256 + d[1]);
    FUZZ_CHECK(m.captured(2).toInt() == d[2] && m.captured(3).toInt() == d[3] / 10 && m.captured(4).toInt() == d[4] &&
               m.captured(5).toInt() == d[5]);

    // Supply voltage: whole volts, two digits of hundredths, the unit.
    static const QRegularExpression volts(QStringLiteral("^(\\d+)\\.(\\d\\d)( ?V)$"));
    for (const QString unit : {QStringLiteral(" V"), QStringLiteral("V")}) {
        const auto v = volts.match(voltageText(d[0], d[1], unit));
        FUZZ_CHECK(v.hasMatch() && v.captured(3) == unit);
        const long raw = long(d[0]) * 256 + d[1];
        FUZZ_CHECK(v.captured(1).toLong() * 100 + v.captured(2).toLong() == raw * 31 * 100 / 65472);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    std::vector<Frame> answers;
    while (in.left() > 0 && answers.size() < 8)
        answers.push_back(Frame::fromBytes(in.bytes(12).leftJustified(12, '\0')));

    std::vector<QString> forward;
    for (const Frame& f : answers) {
        checkCells(f);
        forward.push_back(cellsOf(f));
    }
    for (size_t i = answers.size(); i-- > 0;)
        FUZZ_CHECK(cellsOf(answers[i]) == forward[i]);
    return 0;
}
