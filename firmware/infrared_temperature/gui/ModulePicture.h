#pragma once
// The picture of the infrared module in the identity panel of the receiver
// and transmitter windows.

#include <QPixmap>

namespace vaskor {

QPixmap infraredModulePicture(bool transmitter);

}  // namespace vaskor
