#pragma once
// Frames for tests, written as their raw bytes.

#include <initializer_list>

#include "core/Frame.h"

namespace vaskor::test {

// A frame whose first bytes are the given ones, the others as a new
// frame has them.
inline Frame frameOf(std::initializer_list<int> bytes)
{
    Frame f;
    int i = 0;
    for (int b : bytes)
        f.b[size_t(i++)] = Byte(b);
    return f;
}

}  // namespace vaskor::test
