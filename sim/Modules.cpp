/*
 * Chooses a simulated node's behaviour by comparing the hardware type, hardware major version and
 * application type in its spec, and calls the matching installers, which set the node's callbacks.
 */
#include "sim/Modules.h"

#include "sim/BlindModule.h"
#include "sim/ButtonModule.h"
#include "sim/DedicatedModule.h"
#include "sim/DimmerModule.h"
#include "sim/InfraredModule.h"
#include "sim/LedModule.h"
#include "sim/RelayModule.h"

namespace vaskor::sim {

namespace {
constexpr int kUniversalModule = 0x3000;
constexpr Byte kButtonApplication = 1;
constexpr Byte kRelayApplication = 2;
constexpr Byte kDimmerApplication = 6;
constexpr Byte kBlindApplication = 7;
constexpr Byte kLedApplication = 8;
}  // namespace

void installFamilyModule(SimNode& node)
{
    const NodeSpec& s = node.spec;
    // Without firmware the node gets no module, whatever its hardware type.
    if (!s.hasFirmware)
        return;
    if (s.hardwareType == kUniversalModule && s.hwMajor == 1 && s.appType == kRelayApplication)
        installRelayModule(node);
    if (s.hardwareType == kUniversalModule && s.hwMajor == 1 && s.appType == kBlindApplication)
        installBlindModule(node);
    if (s.hardwareType == kUniversalModule && s.hwMajor == 1 && s.appType == kLedApplication)
        installLedModule(node);
    if (s.hardwareType == kUniversalModule && s.hwMajor == 1 && s.appType == kButtonApplication)
        installButtonModule(node);
    // Not tied to an application type, so this call comes in addition to the one for the node's
    // application.
    if (s.hardwareType == kUniversalModule && s.hwMajor == 1)
        installInfraredTemperatureModule(node);
    if (s.hardwareType == kUniversalModule && s.hwMajor == 1 && s.appType == kDimmerApplication)
        installDimmerModule(node);
    if (s.hwMajor == 2 && (s.hardwareType == kPshbModule || s.hardwareType == kOprcModule))
        installDedicatedModule(node);
    // SWT shares the relay installer, which looks at the hardware type again to pick its own
    // firmware table.
    if (s.hwMajor == 2 && s.hardwareType == kSwtModule)
        installRelayModule(node);
    if (s.hwMajor == 2 && s.hardwareType == kLumModule)
        installDimmerModule(node);
}

}  // namespace vaskor::sim
