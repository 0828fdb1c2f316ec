#pragma once
// The dimmer messages as the dimmer windows read them: the level report
// (level, last instruction, its value and delay), the mains report and the
// dimmer's own uptime report. The dimmer windows of the universal module
// read frame type 0x306, the LUM dimmer 0x261 with the same level layout.
#include <optional>

#include "core/Frame.h"

namespace vaskor::dimmer {

struct LevelReport {
    Byte level = 0;        // D3
    Byte instruction = 0;  // D5
    Byte value = 0;        // D6
    Byte delay = 0;        // D7, a delay code
};

// How strictly a window takes a frame of the target as a level report.
enum class LevelReportForm {
    Marked,     // D0 = D1 = 0xFF and D2 = 1
    D2Marked,   // D2 = 1; D0 and D1 not examined
    Any,        // every message of the type (D0, D1, D2 and D4 not examined)
};

std::optional<LevelReport> levelReport(const Frame& f, int type, Byte tn, Byte tg, LevelReportForm form);
// The mains report (D0 = D1 = D2 = 0xFF): the count D3 D4.
struct MainsReport {
    Byte d3 = 0, d4 = 0;
};
std::optional<MainsReport> mainsReport(const Frame& f, Byte tn, Byte tg);
// The uptime report of the dimmer's own message (D0 = D1 = 0xFF, D2 =
// 0xF0): seconds since the node started, D4..D7.
std::optional<quint32> uptimeReport(const Frame& f, Byte tn, Byte tg);

}  // namespace vaskor::dimmer
