#include "core/gui/FormFactories.h"

namespace vaskor {

void addDedicatedFactories(FormFactories&)
{
}

}  // namespace vaskor
