/*
 * Paints the hue circle once into an image, shows that image at its own size and answers a press
 * with the pixel read back from it, so the colour picked is the colour seen.
 */
#include "firmware/blind_led/gui/ColourStrip.h"

#include <QMouseEvent>
#include <QPixmap>

namespace vaskor {

ColourStrip::ColourStrip(QWidget* parent, const QString& objectName, Qt::Orientation orientation, QSize size)
    : QLabel(parent), picture_(size, QImage::Format_RGB32)
{
    setObjectName(objectName);
    // The hue is i / (length - 1), so the length must be at least 2. With 301 pixels, pixel 150
    // has hue 0.5, which is cyan.
    const int length = orientation == Qt::Horizontal ? size.width() : size.height();
    for (int i = 0; i < length; ++i) {
        // The last pixel comes back to red.
        const double hue = double(i) / (length - 1);
        const QColor c = QColor::fromHsvF(hue < 1.0 ? hue : 0.0, 1.0, 1.0);
        for (int j = 0; j < (orientation == Qt::Horizontal ? size.height() : size.width()); ++j)
            picture_.setPixelColor(orientation == Qt::Horizontal ? QPoint(i, j) : QPoint(j, i), c);
    }
    setPixmap(QPixmap::fromImage(picture_));
    setFixedSize(size);
    setCursor(Qt::CrossCursor);
}

QColor ColourStrip::colourAt(const QPoint& p) const
{
    // Points outside the picture take the nearest edge pixel: x = 400 on a strip 301 wide reads x
    // = 300.
    const QPoint at(std::clamp(p.x(), 0, picture_.width() - 1), std::clamp(p.y(), 0, picture_.height() - 1));
    return picture_.pixelColor(at);
}

void ColourStrip::mousePressEvent(QMouseEvent* e)
{
    emit picked(colourAt(e->position().toPoint()));
    QLabel::mousePressEvent(e);
}

}  // namespace vaskor
