#include "core/gui/FormFactories.h"

namespace vaskor {

void addRelayFactories(FormFactories&)
{
}

}  // namespace vaskor
