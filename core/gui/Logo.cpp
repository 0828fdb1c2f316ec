/*
 * Draws the program's picture in proportion to the size asked for and shows it as a frameless
 * splash. The splash draws it once, in its constructor, and cuts the window to the part that is
 * not white; painting then only copies the pixmap. showNow brings it up without waiting for the
 * event loop, and the show event notes the time from which the main window counts its pause.
 */
#include "core/gui/Logo.h"

#include "core/gui/ShowNow.h"

#include <QApplication>
#include <QBitmap>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace vaskor {

QPixmap programPicture(const QSize& size)
{
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(pm.rect()).adjusted(2, 2, -2, -2);
    // The shorter side decides: a 300 x 140 picture leaves 296 x 136 inside the margin, so the
    // radius is about 22.7.
    const qreal radius = std::min(r.width(), r.height()) / 6;

    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    g.setColorAt(1, QColor(0x0b, 0x24, 0x47));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);

    // A bus line with its nodes.
    const qreal busY = r.top() + r.height() * 0.78;
    // The lower limit keeps the line visible in small pictures; at a height of 136 it is about 3
    // wide.
    p.setPen(QPen(QColor(0xf2, 0xb1, 0x34), std::max<qreal>(1.5, r.height() / 45)));
    p.drawLine(QPointF(r.left() + r.width() * 0.08, busY), QPointF(r.right() - r.width() * 0.08, busY));
    p.setBrush(QColor(0xf2, 0xb1, 0x34));
    const qreal nodeR = std::max<qreal>(2, r.height() / 22);
    for (int i = 0; i < 6; ++i) {
        // The six nodes run from 0.14 to 0.14 + 5 * 0.144 = 0.86 of the width, evenly placed
        // within a line that spans 0.08 to 0.92. Even ones stand above the line, odd ones hang
        // below.
        const qreal x = r.left() + r.width() * (0.14 + 0.144 * i);
        const qreal stub = r.height() * (i % 2 ? 0.08 : -0.08);
        p.drawLine(QPointF(x, busY), QPointF(x, busY + stub));
        p.drawEllipse(QPointF(x, busY + stub), nodeR, nodeR);
    }

    // The name, when there is room for it.
    if (r.width() >= 120) {
        QFont f(QStringLiteral("Sans Serif"));
        f.setBold(true);
        f.setPixelSize(int(r.height() * 0.34));
        p.setFont(f);
        // Not pure white: the splash's mask cuts out that exact colour, and the letters would
        // become holes.
        p.setPen(QColor(0xf4, 0xf6, 0xfa));
        p.drawText(QRectF(r.left(), r.top() + r.height() * 0.08, r.width(), r.height() * 0.45),
                   Qt::AlignCenter, QStringLiteral("VASKOR"));
        f.setBold(false);
        f.setPixelSize(int(r.height() * 0.13));
        p.setFont(f);
        p.setPen(QColor(0xc9, 0xd6, 0xea));
        p.drawText(QRectF(r.left(), r.top() + r.height() * 0.50, r.width(), r.height() * 0.16),
                   Qt::AlignCenter, QStringLiteral("Programmer"));
    }
    return pm;
}

TFormLogo::TFormLogo(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormLogo"));
    setFixedSize(300, 140);
    // Relies on the fixed size set just before, so that picture and mask match the window.
    picture_ = programPicture(size());
    // The white of the picture is left out.
    setMask(picture_.createMaskFromColor(Qt::white, Qt::MaskInColor));
}

void TFormLogo::showNow()
{
    if (auto* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    // The main window's construction goes on without the event loop.
    showAndPaintNow(this);
}

void TFormLogo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

void TFormLogo::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only the first showing is timed; showing the splash again keeps that time.
    if (!shownAt_)
        shownAt_ = std::chrono::steady_clock::now();
}

}  // namespace vaskor
