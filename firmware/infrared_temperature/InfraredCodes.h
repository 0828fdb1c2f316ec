#pragma once
// Names of the remote-control codes an infrared receiver reports: the
// protocol, the device (address) and the key (command), from one fixed
// table of the SONY SIRC 12 and 15 bit and PHILIPS RC5 remotes. A protocol
// byte with bit 7 set ends a transmission.

#include <QString>

#include "core/Frame.h"

namespace vaskor::infrared {

struct CodeTexts {
    QString protocol;  // "SIRC 12bit (SONY)"; empty for a protocol without a name
    QString address;   // "0x01 - TV"; "0x05 - " for a device without a name
    QString command;   // "0x15 - STANDBY"; "0x12 - " for a key without a name
};

inline bool endsTransmission(Byte protocol)
{
    return protocol & 0x80;
}

// The names of a code alone (never translated): empty when the table lists
// none.
QString protocolName(Byte protocol);
QString deviceName(Byte protocol, Byte address);
QString keyName(Byte protocol, Byte address, Byte command);

// The three texts a receiver window shows for a code; at the end of a
// transmission each is "end of transmission", translated in the window's
// section.
CodeTexts codeTexts(Byte protocol, Byte address, Byte command, const QString& section);

}  // namespace vaskor::infrared
