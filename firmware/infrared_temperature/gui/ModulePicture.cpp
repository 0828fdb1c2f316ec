#include "firmware/infrared_temperature/gui/ModulePicture.h"

#include <QPainter>

namespace vaskor {

QPixmap infraredModulePicture(bool transmitter)
{
    QPixmap p(120, 113);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The case.
    g.setBrush(QColor(0xE8, 0xE8, 0xE0));
    g.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
    g.drawRoundedRect(QRectF(14, 8, 92, 97), 10, 10);
    // The dark window of the diode; a transmitter's sends its waves.
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x30, 0x10, 0x20));
    g.drawEllipse(QPointF(transmitter ? 42 : 60, 48), transmitter ? 8 : 18, transmitter ? 8 : 18);
    if (transmitter) {
        g.setPen(QPen(QColor(0xC0, 0x20, 0x20), 3));
        g.setBrush(Qt::NoBrush);
        for (int r : {12, 20, 28})
            g.drawArc(QRectF(46 - r, 48 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    } else {
        g.setBrush(QColor(0xA0, 0x20, 0x40));
        g.drawEllipse(QPointF(54, 42), 5, 5);
    }
    g.setPen(QColor(0x50, 0x50, 0x50));
    g.drawText(QRectF(14, 78, 92, 22), Qt::AlignCenter, transmitter ? QStringLiteral("IR TX") : QStringLiteral("IR"));
    return p;
}

}  // namespace vaskor
