#pragma once
// The picture of the module at the top of a firmware window's identity
// panel, drawn for the kind of module the window's description names.

#include <QPixmap>
#include <QSize>

namespace vaskor {

struct ModulePicture {
    enum class Kind {
        None,                 // the window shows no module picture
        MonostableRelay,      // a relay board: one relay a channel
        BistableRelay,        // the same with latching relays
        Buttons,              // a wall plate with its buttons and LEDs
        Dimmer,
        InfraredReceiver,
        InfraredTransmitter,
        Blind,
        Led,                  // an RGB controller with its strip
    };
    Kind kind = Kind::None;
    int channels = 6;        // relays or buttons drawn
    QSize size{120, 90};
};

// The picture, transparent around what is drawn.
QPixmap drawModulePicture(const ModulePicture& picture);

}  // namespace vaskor
