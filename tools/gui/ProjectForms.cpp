#include "core/gui/FormFactories.h"

namespace vaskor {

void addProjectFactories(FormFactories&)
{
}

}  // namespace vaskor
