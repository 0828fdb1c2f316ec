#include "sim/RelayModule.h"

namespace vaskor::sim {

void installRelayModule(SimNode&) {}

}  // namespace vaskor::sim
