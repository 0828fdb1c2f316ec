#pragma once
// One-line description of any node frame, in the user's language.

#include <QString>

#include "core/Frame.h"

namespace vaskor {

QString DescribeFrame(const Frame& f);

}  // namespace vaskor
