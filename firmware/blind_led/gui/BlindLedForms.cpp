#include "core/gui/FormFactories.h"

namespace vaskor {

void addBlindLedFactories(FormFactories&)
{
}

}  // namespace vaskor
