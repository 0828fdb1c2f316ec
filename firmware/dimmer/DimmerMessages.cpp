#include "firmware/dimmer/DimmerMessages.h"

namespace vaskor::dimmer {

namespace {
constexpr Byte kLevel = 0x01, kMains = 0xFF, kUptime = 0xF0;

bool marked(const Frame& f, Byte kind)
{
    return f.d(0) == 0xFF && f.d(1) == 0xFF && f.d(2) == kind;
}
}  // namespace

std::optional<LevelReport> levelReport(const Frame& f, int type, Byte tn, Byte tg, LevelReportForm form)
{
    if (!f.isMessageFrom(type, tn, tg))
        return std::nullopt;
    if ((form == LevelReportForm::Marked && !marked(f, kLevel)) ||
        (form == LevelReportForm::D2Marked && f.d(2) != kLevel))
        return std::nullopt;
    return LevelReport{f.d(3), f.d(5), f.d(6), f.d(7)};
}

std::optional<MainsReport> mainsReport(const Frame& f, Byte tn, Byte tg)
{
    if (!f.isMessageFrom(FrameType::DimmerMessage, tn, tg) || !marked(f, kMains))
        return std::nullopt;
    return MainsReport{f.d(3), f.d(4)};
}

std::optional<quint32> uptimeReport(const Frame& f, Byte tn, Byte tg)
{
    if (!f.isMessageFrom(FrameType::DimmerMessage, tn, tg) || !marked(f, kUptime))
        return std::nullopt;
    return quint32(f.d(4)) << 24 | quint32(f.d(5)) << 16 | quint32(f.d(6)) << 8 | f.d(7);
}

}  // namespace vaskor::dimmer
