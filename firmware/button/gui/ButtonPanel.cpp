#include "firmware/button/gui/ButtonPanel.h"

#include "core/gui/Controls.h"

#include <algorithm>

#include <QMouseEvent>
#include <QVBoxLayout>
#include <QPainter>

namespace vaskor {

namespace {

using ui::name;

// A 32 x 32 button outline: raised when released, sunk and flat when pressed.
QPixmap buttonPixmap(bool pressed)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2.5, 2.5, 27, 27);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(pressed ? QColor(150, 150, 150) : QColor(215, 215, 215));
    p.drawRoundedRect(r, 4, 4);
    const QRectF face = r.adjusted(4, 4, -4, -4);
    if (pressed) {
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.drawLine(face.topLeft(), face.topRight());
        p.drawLine(face.topLeft(), face.bottomLeft());
        p.setBrush(QColor(130, 130, 130));
    } else {
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(face.topLeft(), face.topRight());
        p.drawLine(face.topLeft(), face.bottomLeft());
        p.setPen(QPen(QColor(110, 110, 110), 2));
        p.drawLine(face.bottomLeft(), face.bottomRight());
        p.drawLine(face.topRight(), face.bottomRight());
        p.setBrush(QColor(235, 235, 235));
    }
    p.setPen(Qt::NoPen);
    p.drawRect(face.adjusted(1, 1, -1, -1));
    return pm;
}

// A 16 x 16 LED: red when lit, pale when dark.
QPixmap ledPixmap(bool lit)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(6, 6), 8);
    g.setColorAt(0, lit ? QColor(255, 170, 170) : QColor(250, 240, 240));
    g.setColorAt(1, lit ? QColor(220, 0, 0) : QColor(215, 195, 195));
    p.setPen(QPen(lit ? QColor(120, 0, 0) : QColor(150, 140, 140), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return pm;
}

PictureLabel* picture(QWidget* parent, int number, const QPixmap& pm)
{
    auto* p = new PictureLabel(parent);
    p->setObjectName(name("Image", number));
    p->setPixmap(pm);
    p->setFixedSize(pm.size());
    return p;
}

constexpr int kColumn = 72;

}  // namespace

void PressButton::mousePressEvent(QMouseEvent* e)
{
    if (!held_) {
        held_ = true;
        setDown(true);
        emit down();
    }
    e->accept();
}

void PressButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (held_ && e->buttons() == Qt::NoButton) {
        held_ = false;
        setDown(false);
        emit up();
    }
    e->accept();
}

ButtonPanel buildButtonPanel(QGroupBox* status, QGridLayout* grid, QGroupBox* simulate,
                             const button::Channels& channels, const ButtonPictureNames& names,
                             const std::function<void(int, bool)>& pressedChanged,
                             const std::function<void(int)>& ledClicked)
{
    ButtonPanel panel;
    grid->setHorizontalSpacing(0);
    auto* row = new QHBoxLayout(simulate);
    row->setSpacing(0);
    // The first column's centre where the window has it: the room before it
    // beyond each group's frame and margin.
    const auto lead = [&names](QWidget* group) {
        const int inset = group->contentsMargins().left() + group->layout()->contentsMargins().left();
        return names.firstCentre > 0 ? std::max(0, names.firstCentre - kColumn / 2 - inset) : 0;
    };
    grid->setContentsMargins(lead(status), 0, 0, 0);
    row->addSpacing(lead(simulate));
    const QPixmap up = buttonPixmap(false), down = buttonPixmap(true), on = ledPixmap(true), off = ledPixmap(false);
    for (int n = 1; n <= channels.buttons; ++n) {
        grid->setColumnMinimumWidth(n - 1, kColumn);
        if (n <= channels.leds) {
            PictureLabel* dark = picture(status, names.darkBase + n, off);
            PictureLabel* lit = picture(status, names.litBase + n, on);
            panel.dark << dark;
            panel.lit << lit;
            grid->addWidget(dark, 0, n - 1, Qt::AlignCenter);
            grid->addWidget(lit, 0, n - 1, Qt::AlignCenter);
            for (PictureLabel* l : {dark, lit})
                QObject::connect(l, &PictureLabel::clicked, status, [ledClicked, n] { ledClicked(n); });
        }
        PictureLabel* released = picture(status, n, up);
        PictureLabel* pressed = picture(status, names.pressedBase + n, down);
        panel.released << released;
        panel.pressed << pressed;
        grid->addWidget(released, 1, n - 1, Qt::AlignCenter);
        grid->addWidget(pressed, 1, n - 1, Qt::AlignCenter);
        if (names.releasedOnTop.contains(n))
            released->raise();

        auto* b = new PressButton(simulate);
        b->setObjectName(name("SpeedButton", n));
        b->setText(QString::number(n));
        b->setFixedSize(49, 49);
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(b, &PressButton::down, simulate, [pressedChanged, n] { pressedChanged(n, true); });
        QObject::connect(b, &PressButton::up, simulate, [pressedChanged, n] { pressedChanged(n, false); });
        panel.simulate << b;
        row->addSpacing((kColumn - 49) / 2);
        row->addWidget(b);
        row->addSpacing(kColumn - 49 - (kColumn - 49) / 2);
    }
    row->addStretch();
    grid->setColumnStretch(channels.buttons, 1);
    return panel;
}

void showPictureChange(const ButtonPanel& p, const button::PictureChange& c)
{
    const int i = c.channel - 1;
    if (c.pressed && i < p.pressed.size()) {
        p.released[i]->setVisible(!*c.pressed);
        p.pressed[i]->setVisible(*c.pressed);
    }
    if (c.lit && i < p.lit.size()) {
        p.lit[i]->setVisible(*c.lit);
        p.dark[i]->setVisible(!*c.lit);
    }
}

ButtonControls buildButtonControls(QWidget* page, const button::Channels& channels, const ButtonPictureNames& names,
                                   const std::function<void(int, bool)>& pressedChanged,
                                   const std::function<void(int)>& ledClicked)
{
    ButtonControls c;
    c.status = ui::group(page, QStringLiteral("GroupBox1"), QStringLiteral("Buttons status"));
    c.simulate = ui::group(page, QStringLiteral("GroupBox2"), QStringLiteral("Simulate"));
    auto* v = new QVBoxLayout(c.status);
    c.statusTop = new QHBoxLayout;
    c.statusTop->addStretch();
    v->addLayout(c.statusTop);
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    c.panel = buildButtonPanel(c.status, grid, c.simulate, channels, names, pressedChanged, ledClicked);
    for (PressButton* b : c.panel.simulate)
        ui::keepText(b);
    return c;
}

std::function<void()> pictureWork(const Frame& f, Byte tn, Byte tg, const button::Channels& channels,
                                  const ButtonPanel& panel)
{
    const auto change = button::decodeButtonMessage(f, tn, tg, channels);
    if (!change)
        return {};
    return [panel, c = *change] { showPictureChange(panel, c); };
}

}  // namespace vaskor
