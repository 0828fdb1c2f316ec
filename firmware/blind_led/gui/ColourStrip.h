#pragma once
// The colour pickers of the LED windows: a picture of the whole hue circle
// (red at both ends, through yellow, green, cyan, blue and magenta); a
// press with any mouse button answers the colour of the pixel under it.

#include <QColor>
#include <QLabel>

namespace vaskor {

class ColourStrip : public QLabel {
    Q_OBJECT
public:
    // A strip of size (shown at that size) running along orientation; with a
    // length of 6n + 1 pixels the primary and secondary colours stand on
    // pixels of their own.
    ColourStrip(QWidget* parent, const QString& objectName, Qt::Orientation orientation, QSize size);

    // The colour of the picture's pixel at a point of the widget.
    QColor colourAt(const QPoint& p) const;

signals:
    void picked(const QColor& colour);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    QImage picture_;
};

}  // namespace vaskor
