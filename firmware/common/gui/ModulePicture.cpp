#include "firmware/common/gui/ModulePicture.h"

#include <algorithm>
#include <QPainter>
#include <QPainterPath>

namespace vaskor {

namespace {

// Every picture is drawn on 120 x 90 and centred in the size asked for.
constexpr qreal kWidth = 120, kHeight = 90;

const QColor kCase(0xE8, 0xE8, 0xE0);
const QColor kOutline(0x80, 0x80, 0x80);
const QColor kDark(0x30, 0x30, 0x30);

// The module's case: a light box with a grey outline.
void drawCase(QPainter& g, const QRectF& r, qreal radius = 8)
{
    g.setPen(QPen(kOutline, 2));
    g.setBrush(kCase);
    g.drawRoundedRect(r, radius, radius);
}

// A screw terminal seen from above.
void drawTerminal(QPainter& g, QPointF c)
{
    g.setPen(QPen(kOutline, 1));
    g.setBrush(QColor(0xC8, 0xC8, 0xC8));
    g.drawEllipse(c, 3, 3);
    g.setPen(QPen(kDark, 1));
    g.drawLine(c + QPointF(-2, 2), c + QPointF(2, -2));
}

// A small lit LED.
void drawLed(QPainter& g, QPointF c, const QColor& colour, qreal r = 2.5)
{
    QRadialGradient glow(c, r * 2.2);
    glow.setColorAt(0, colour.lighter(160));
    glow.setColorAt(0.45, colour);
    glow.setColorAt(1, Qt::transparent);
    g.setPen(Qt::NoPen);
    g.setBrush(glow);
    g.drawEllipse(c, r * 2.2, r * 2.2);
}

// A relay board: terminals along the top, one relay a channel, a status LED
// under each; latching relays are green and carry two coils.
void drawRelays(QPainter& g, int channels, bool bistable)
{
    const int n = std::clamp(channels, 1, 8);
    drawCase(g, QRectF(6, 6, 108, 78));
    const qreal gap = 4, left = 13, width = 94;
    const qreal w = (width - (n - 1) * gap) / n;
    for (int i = 0; i < n; ++i) {
        const qreal x = left + i * (w + gap);
        const qreal mid = x + w / 2;
        drawTerminal(g, QPointF(mid - std::min<qreal>(5, w / 4), 15));
        drawTerminal(g, QPointF(mid + std::min<qreal>(5, w / 4), 15));
        const QRectF relay(x, 25, w, 36);
        g.setPen(QPen(kDark, 1));
        g.setBrush(bistable ? QColor(0x1F, 0x6E, 0x5E) : QColor(0x2A, 0x55, 0xA5));
        g.drawRoundedRect(relay, 2, 2);
        // The coil (two for a latching relay) and the contact.
        g.setPen(QPen(QColor(0xF0, 0xF0, 0xF0), 1.5));
        const qreal coil = std::min<qreal>(8, w / 2 - 2);
        for (int c = 0; c < (bistable ? 2 : 1); ++c) {
            const qreal y = 33 + c * 5;
            g.drawLine(QPointF(mid - coil, y), QPointF(mid + coil, y));
        }
        g.drawLine(QPointF(mid - coil, 53), QPointF(mid + coil * 0.8, 47));
        drawLed(g, QPointF(mid, 72), QColor(0xE0, 0x20, 0x20));
    }
}

// A wall plate with its buttons in two columns, each with its LED.
void drawButtons(QPainter& g, int buttons)
{
    const int n = std::clamp(buttons + buttons % 2, 2, 8);
    const QRectF plate(29, 3, 62, 84);
    g.setPen(QPen(kOutline, 2));
    g.setBrush(QColor(0xF8, 0xF8, 0xF4));
    g.drawRoundedRect(plate, 6, 6);
    const int rows = n / 2;
    const qreal top = plate.top() + 7, height = plate.height() - 14;
    const qreal step = height / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 2; ++c) {
            const QRectF key(plate.left() + 7 + c * 25, top + r * step + 1.5, 23, step - 3);
            g.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
            g.setBrush(QColor(0xDC, 0xDC, 0xDC));
            g.drawRoundedRect(key, 2, 2);
            g.setPen(QPen(Qt::white, 1));
            g.drawLine(key.topLeft() + QPointF(2, 1.5), key.topRight() + QPointF(-2, 1.5));
            drawLed(g, QPointF(key.right() - 5, key.center().y() + 1), QColor(0xE0, 0x20, 0x20), 1.5);
        }
}

// A dimmer: the knob and the bulb it dims.
void drawDimmer(QPainter& g)
{
    drawCase(g, QRectF(6, 6, 108, 78));
    // The knob, its pointer at about two thirds.
    const QPointF knob(38, 45);
    QRadialGradient metal(knob + QPointF(-6, -6), 26);
    metal.setColorAt(0, QColor(0xFA, 0xFA, 0xFA));
    metal.setColorAt(1, QColor(0x90, 0x90, 0x90));
    g.setPen(QPen(kDark, 1.5));
    g.setBrush(metal);
    g.drawEllipse(knob, 20, 20);
    g.setPen(QPen(kDark, 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(knob, knob + QPointF(12, -10));
    // The bulb, glowing, on its base.
    const QPointF bulb(86, 38);
    QRadialGradient light(bulb, 24);
    light.setColorAt(0, QColor(0xFF, 0xF4, 0xA0));
    light.setColorAt(0.55, QColor(0xFF, 0xD8, 0x30, 0xB0));
    light.setColorAt(1, Qt::transparent);
    g.setPen(Qt::NoPen);
    g.setBrush(light);
    g.drawEllipse(bulb, 24, 24);
    g.setPen(QPen(QColor(0xA0, 0x80, 0x10), 1.5));
    g.setBrush(QColor(0xFF, 0xE6, 0x60));
    g.drawEllipse(bulb, 12, 12);
    g.setBrush(QColor(0xA8, 0xA8, 0xA8));
    g.setPen(QPen(kOutline, 1));
    g.drawRect(QRectF(bulb.x() - 6, bulb.y() + 11, 12, 10));
    for (int i = 0; i < 3; ++i)
        g.drawLine(QPointF(bulb.x() - 6, bulb.y() + 14 + 3 * i), QPointF(bulb.x() + 6, bulb.y() + 14 + 3 * i));
}

// The infrared receiver's dark window, or the transmitter's diode sending.
void drawInfrared(QPainter& g, bool transmitter)
{
    drawCase(g, QRectF(20, 5, 80, 80), 10);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x30, 0x10, 0x20));
    if (transmitter) {
        g.drawEllipse(QPointF(44, 38), 8, 8);
        g.setPen(QPen(QColor(0xC0, 0x20, 0x20), 3));
        g.setBrush(Qt::NoBrush);
        for (int r : {12, 19, 26})
            g.drawArc(QRectF(48 - r, 38 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    } else {
        g.drawEllipse(QPointF(60, 36), 17, 17);
        g.setBrush(QColor(0xA0, 0x20, 0x40));
        g.drawEllipse(QPointF(54, 30), 5, 5);
    }
    g.setPen(QColor(0x50, 0x50, 0x50));
    g.drawText(QRectF(20, 62, 80, 18), Qt::AlignCenter, transmitter ? QStringLiteral("IR TX") : QStringLiteral("IR"));
}

// A window with its blind half down and the motor's two directions.
void drawBlind(QPainter& g)
{
    const QRectF frame(18, 4, 72, 82);
    g.setPen(QPen(kOutline, 2));
    g.setBrush(QColor(0xF4, 0xF4, 0xF0));
    g.drawRect(frame);
    const QRectF glass = frame.adjusted(6, 6, -6, -6);
    g.setPen(QPen(kOutline, 1));
    g.setBrush(QColor(0xBF, 0xDF, 0xF5));
    g.drawRect(glass);
    // The slats down to half the window, then the bottom rail.
    const qreal end = glass.top() + glass.height() * 0.55;
    g.setPen(QPen(QColor(0x9A, 0x90, 0x80), 1));
    g.setBrush(QColor(0xE0, 0xD6, 0xC4));
    for (qreal y = glass.top(); y < end; y += 5)
        g.drawRect(QRectF(glass.left(), y, glass.width(), 4));
    g.setBrush(QColor(0x7A, 0x70, 0x60));
    g.drawRect(QRectF(glass.left(), end, glass.width(), 3));
    // Up and down.
    g.setPen(Qt::NoPen);
    g.setBrush(kDark);
    const qreal x = 104;
    g.drawPolygon(QPolygonF({QPointF(x - 7, 38), QPointF(x + 7, 38), QPointF(x, 28)}));
    g.drawPolygon(QPolygonF({QPointF(x - 7, 52), QPointF(x + 7, 52), QPointF(x, 62)}));
}

// The controller with its colour outputs, and the strip it drives.
void drawLedStrip(QPainter& g)
{
    drawCase(g, QRectF(14, 5, 92, 38), 6);
    const QColor outputs[] = {QColor(0xE0, 0x20, 0x20), QColor(0x20, 0xB0, 0x30), QColor(0x20, 0x50, 0xE0),
                              QColor(0x60, 0x60, 0x60)};
    for (int i = 0; i < 4; ++i) {
        const QPointF c(32 + 19 * i, 17);
        drawTerminal(g, c);
        g.setPen(Qt::NoPen);
        g.setBrush(outputs[i]);
        g.drawRect(QRectF(c.x() - 5, 25, 10, 8));
    }
    // The wires down to the strip.
    for (int i = 0; i < 4; ++i) {
        g.setPen(QPen(outputs[i], 1.5));
        g.drawLine(QPointF(32 + 19 * i, 43), QPointF(40 + 13 * i, 58));
    }
    const QRectF strip(4, 58, 112, 16);
    g.setPen(QPen(kOutline, 1));
    g.setBrush(QColor(0xF8, 0xF8, 0xF8));
    g.drawRoundedRect(strip, 3, 3);
    const int leds = 8;
    for (int i = 0; i < leds; ++i)
        drawLed(g, QPointF(strip.left() + 8 + i * (strip.width() - 16) / (leds - 1), strip.center().y()),
                QColor::fromHsv(i * 300 / (leds - 1), 230, 255), 3);
}

}  // namespace

QPixmap drawModulePicture(const ModulePicture& picture)
{
    QPixmap pm(picture.size);
    pm.fill(Qt::transparent);
    if (picture.kind == ModulePicture::Kind::None)
        return pm;
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing);
    const qreal scale = std::min(picture.size.width() / kWidth, picture.size.height() / kHeight);
    g.translate((picture.size.width() - kWidth * scale) / 2, (picture.size.height() - kHeight * scale) / 2);
    g.scale(scale, scale);
    using Kind = ModulePicture::Kind;
    switch (picture.kind) {
    case Kind::MonostableRelay: drawRelays(g, picture.channels, false); break;
    case Kind::BistableRelay: drawRelays(g, picture.channels, true); break;
    case Kind::Buttons: drawButtons(g, picture.channels); break;
    case Kind::Dimmer: drawDimmer(g); break;
    case Kind::InfraredReceiver: drawInfrared(g, false); break;
    case Kind::InfraredTransmitter: drawInfrared(g, true); break;
    case Kind::Blind: drawBlind(g); break;
    case Kind::Led: drawLedStrip(g); break;
    case Kind::None: break;
    }
    return pm;
}

}  // namespace vaskor
