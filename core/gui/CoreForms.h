#pragma once
// The factories of core's own windows: the settings dialog, the about box
// and the splash class's registered instance.

#include "core/gui/FormFactories.h"

namespace vaskor {

void addCoreFactories(FormFactories& f);

}  // namespace vaskor
