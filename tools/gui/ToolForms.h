#pragma once
// The factories of the tool windows.

#include "core/gui/FormFactories.h"

namespace vaskor {

void addProjectFactories(FormFactories& f);   // project window, search, node information
void addMonitorFactories(FormFactories& f);   // monitor, traffic checker, health
void addNodeToolFactories(FormFactories& f);  // node and interface settings, firmware updates

}  // namespace vaskor
