#include "sim/Modules.h"

#include "sim/ButtonModule.h"
#include "sim/InfraredModule.h"
#include "sim/RelayModule.h"

namespace vaskor::sim {

namespace {
constexpr int kUniversalModule = 0x3000;
constexpr Byte kButtonApplication = 1;
constexpr Byte kRelayApplication = 2;
}  // namespace

void installFamilyModule(SimNode& node)
{
    const NodeSpec& s = node.spec;
    if (!s.hasFirmware)
        return;
    if (s.hardwareType == kUniversalModule && s.hwMajor == 1 && s.appType == kRelayApplication)
        installRelayModule(node);
    if (s.hardwareType == kUniversalModule && s.hwMajor == 1 && s.appType == kButtonApplication)
        installButtonModule(node);
    if (s.hardwareType == kUniversalModule && s.hwMajor == 1)
        installInfraredTemperatureModule(node);
}

}  // namespace vaskor::sim
