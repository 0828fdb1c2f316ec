#include "core/gui/FormFactories.h"

namespace vaskor {

void addDimmerFactories(FormFactories&)
{
}

}  // namespace vaskor
