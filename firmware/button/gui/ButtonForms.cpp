#include "core/gui/FormFactories.h"

namespace vaskor {

void addButtonFactories(FormFactories&)
{
}

}  // namespace vaskor
