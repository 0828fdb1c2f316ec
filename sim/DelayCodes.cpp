/*
 * Turns one-byte delay codes into milliseconds and finds the code for a remaining time by
 * searching that conversion.
 */
#include "sim/DelayCodes.h"

namespace vaskor::sim {

// Each range continues where the last ended: 108 is 300 s, 109 is 360 s, and 255 is 72,000 s.
int delayMs(Byte c)
{
    int s;
    if (c <= 60)
        s = c;
    else if (c <= 108)
        s = 60 + 5 * (c - 60);
    else if (c <= 163)
        s = 300 + 60 * (c - 108);
    else if (c <= 187)
        s = 3600 + 300 * (c - 163);
    else
        s = 10800 + 900 * (c - 187);
    return s * 1000;
}

Byte remainingCode(int remainingMs)
{
    if (remainingMs <= 0)
        return 0;
    // Relies on delayMs rising with the code: 62,000 ms gives 61, which is 65 s.
    for (int c = 1; c < 256; ++c)
        if (delayMs(Byte(c)) >= remainingMs)
            return Byte(c);
    return 0xFF;
}

}  // namespace vaskor::sim
