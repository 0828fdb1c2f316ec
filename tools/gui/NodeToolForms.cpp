#include "core/gui/FormFactories.h"

namespace vaskor {

void addNodeToolFactories(FormFactories&)
{
}

}  // namespace vaskor
