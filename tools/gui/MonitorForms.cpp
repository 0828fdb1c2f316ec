#include "core/gui/FormFactories.h"

namespace vaskor {

void addMonitorFactories(FormFactories&)
{
}

}  // namespace vaskor
