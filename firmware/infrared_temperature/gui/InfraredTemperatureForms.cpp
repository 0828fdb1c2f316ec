#include "core/gui/FormFactories.h"

namespace vaskor {

void addInfraredTemperatureFactories(FormFactories&)
{
}

}  // namespace vaskor
