#include "core/gui/FormFactories.h"

namespace vaskor {

void addCoreFactories(FormFactories&)
{
}

}  // namespace vaskor
