/*
 * Builds the channel controls of a relay window and updates them from decoded reports.
 * buildRelayStatus puts two pictures per channel in one grid cell and returns the widgets in lists
 * ordered by channel; showRelayReport later uses those lists to switch one pair and set a text.
 * The power-up lists and their settings come from two functions tied together only by object
 * names, so both need the same channel count. No state is kept here: the widgets belong to their
 * Qt parents.
 */
#include "firmware/relay/gui/RelayWidgets.h"

#include <QPainter>

#include "core/gui/Controls.h"

namespace vaskor {

namespace {
using ui::name;

// A relay contact, 32 x 32: two terminals and the blade between them, lying
// on the right terminal when closed (drawn red) and lifted when open; the
// relay's name under it when given.
QPixmap contactPicture(bool closed, const QString& relayName)
{
    QPixmap pm(32, 32);
    pm.fill(QColor(0xF4, 0xF4, 0xF4));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(0.5, 0.5, 31, 31));
    // A name takes the strip from 19 to 31, so the contact moves up to 14; the open blade then
    // ends at (21, 6), still inside the frame.
    const qreal y = relayName.isEmpty() ? 19 : 14;
    const QColor blade = closed ? QColor(0xD0, 0x20, 0x20) : QColor(0x30, 0x30, 0x30);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(3, y), QPointF(9, y));
    p.drawLine(QPointF(23, y), QPointF(29, y));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(9, y), 1.5, 1.5);
    p.drawEllipse(QPointF(23, y), 1.5, 1.5);
    p.setPen(QPen(blade, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, y), closed ? QPointF(23, y) : QPointF(21, y - 8));
    if (!relayName.isEmpty()) {
        QFont f = p.font();
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 19, 32, 12), Qt::AlignCenter, relayName);
    }
    return pm;
}

PictureLabel* picture(QWidget* parent, const QString& objectName, bool on, const QString& relayName)
{
    auto* p = ui::named(new PictureLabel(parent), objectName);
    p->setFixedSize(32, 32);
    p->setPixmap(contactPicture(on, relayName));
    return p;
}

QLabel* channelLabel(QWidget* parent, int number, int n)
{
    return ui::keepText(ui::label(parent, name("StaticText", number), QStringLiteral("K") + QString::number(n)));
}
}  // namespace

RelayStatusWidgets buildRelayStatus(QGroupBox* group, QGridLayout* grid, const RelayStatusLayout& layout,
                                    const std::function<void(int)>& clicked)
{
    RelayStatusWidgets w;
    const int channels = layout.channels;
    const bool linePerChannel = layout.linePerChannel;
    for (int n = 1; n <= channels; ++n) {
        QLabel* label = channelLabel(group, n, n);
        const QString drawn = layout.namesInPictures ? label->text() : QString();
        // With the default layout K3 gets Image3 and Image9. The two number ranges must not
        // overlap, or two pictures would share an object name.
        PictureLabel* off = picture(group, name("Image", layout.firstOff + n - 1), false, drawn);
        PictureLabel* on = picture(group, name("Image", layout.firstOn + n - 1), true, drawn);
        w.labels << label;
        w.off << off;
        w.on << on;
        // With a line per channel, the channels fill columns of three: K5 has its label at row 2,
        // column 2, its pictures in row 3 and its status line at row 3, column 3.
        const int row = linePerChannel ? 2 * ((n - 1) % 3) : 0;
        const int col = linePerChannel ? 2 * ((n - 1) / 3) : n - 1;
        // In one row each channel stands in the middle of its share of the
        // width, so that the one line under the row goes across the group.
        const Qt::Alignment at = linePerChannel ? Qt::Alignment() : Qt::AlignHCenter;
        grid->addWidget(label, row, col, at);
        grid->addWidget(off, row + 1, col, at);
        grid->addWidget(on, row + 1, col, at);  // the same place as the off picture
        if (linePerChannel || n == 1) {
            auto* text = ui::named(new QLineEdit(group), name("Edit", 10 + n));
            w.texts << text;
            if (linePerChannel)
                grid->addWidget(text, row + 1, col + 1);
            else
                grid->addWidget(text, 2, 0, 1, channels);
        }
        // Calling an empty std::function throws, so without one nothing is connected. The lambdas
        // hold copies because a click comes long after this call has returned.
        if (clicked) {
            QObject::connect(off, &PictureLabel::clicked, group, [clicked, n] { clicked(n); });
            QObject::connect(on, &PictureLabel::clicked, group, [clicked, n] { clicked(n); });
        }
    }
    return w;
}

void showRelayReport(const RelayStatusWidgets& w, const relay::RelayReport& r)
{
    // A relay number without pictures changes none (its text may still show
    // in the one status line).
    const bool pictures = r.channel >= 1 && r.channel <= w.off.size();
    // The state is optional: a report without one leaves the pictures as they are and changes only
    // the text.
    if (r.on && pictures) {
        w.off[r.channel - 1]->setVisible(!*r.on);
        w.on[r.channel - 1]->setVisible(*r.on);
    }
    // A single line takes the text of any report. With a line per channel, a report for relay 8 on
    // a six-channel window yields nullptr and its text is dropped.
    if (QLineEdit* line = w.texts.size() == 1 ? w.texts[0] : pictures ? w.texts.value(r.channel - 1) : nullptr)
        line->setText(r.text);
}

QList<QComboBox*> buildPowerUp(QGroupBox* group, int channels)
{
    auto* grid = new QGridLayout(group);
    QList<QComboBox*> boxes;
    for (int n = 1; n <= channels; ++n) {
        QComboBox* box = ui::combo(group, name("ComboBox", n),
                                   {QStringLiteral("OFF"), QStringLiteral("ON"), QStringLiteral("Last state")});
        boxes << box;
        // The offset of 6 also holds for fewer channels: two give StaticText7 and StaticText8,
        // clear of the status labels that start at StaticText1.
        grid->addWidget(channelLabel(group, 6 + n, n), 0, n - 1);
        grid->addWidget(box, 1, n - 1);
    }
    return boxes;
}

QList<Setting> powerUpSettings(int channels)
{
    QList<Setting> s;
    for (int n = 1; n <= channels; ++n)
        s << Setting{.control = name("ComboBox", n), .codec = relay::powerUpSetting(n)};
    return s;
}

}  // namespace vaskor
