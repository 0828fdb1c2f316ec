#include "firmware/relay/gui/RelayWidgets.h"

namespace vaskor {

namespace {
QString name(const char* base, int n)
{
    return QString::fromLatin1(base) + QString::number(n);
}

PictureLabel* picture(QWidget* parent, const QString& objectName, bool on)
{
    auto* p = new PictureLabel(parent);
    p->setObjectName(objectName);
    p->setFixedSize(32, 32);
    p->setStyleSheet(on ? QStringLiteral("background: #d03030; border: 1px solid black")
                        : QStringLiteral("background: #909090; border: 1px solid black"));
    return p;
}
}  // namespace

RelayStatusWidgets buildRelayStatus(QGroupBox* group, QGridLayout* grid, int channels, bool linePerChannel,
                                    const std::function<void(int)>& clicked, bool onFirst)
{
    RelayStatusWidgets w;
    for (int n = 1; n <= channels; ++n) {
        auto* label = new QLabel(QStringLiteral("K") + QString::number(n), group);
        label->setObjectName(name("StaticText", n));
        PictureLabel* off = picture(group, name("Image", onFirst ? n + channels : n), false);
        PictureLabel* on = picture(group, name("Image", onFirst ? n : n + channels), true);
        w.labels << label;
        w.off << off;
        w.on << on;
        const int row = linePerChannel ? 2 * ((n - 1) % 3) : 0;
        const int col = linePerChannel ? 2 * ((n - 1) / 3) : n - 1;
        grid->addWidget(label, row, col);
        grid->addWidget(off, row + 1, col);
        grid->addWidget(on, row + 1, col);  // the same place as the off picture
        if (linePerChannel || n == 1) {
            auto* text = new QLineEdit(group);
            text->setObjectName(name("Edit", 10 + n));
            w.texts << text;
            if (linePerChannel)
                grid->addWidget(text, row + 1, col + 1);
            else
                grid->addWidget(text, 2, 0, 1, channels);
        }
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
    if (r.on && pictures) {
        w.off[r.channel - 1]->setVisible(!*r.on);
        w.on[r.channel - 1]->setVisible(*r.on);
    }
    if (QLineEdit* line = w.texts.size() == 1 ? w.texts[0] : pictures ? w.texts.value(r.channel - 1) : nullptr)
        line->setText(r.text);
}

QList<QComboBox*> buildPowerUp(QGroupBox* group, int channels, const std::function<void(int)>& changed)
{
    auto* grid = new QGridLayout(group);
    QList<QComboBox*> boxes;
    for (int n = 1; n <= channels; ++n) {
        auto* label = new QLabel(QStringLiteral("K") + QString::number(n), group);
        label->setObjectName(name("StaticText", 6 + n));
        auto* box = new QComboBox(group);
        box->setObjectName(name("ComboBox", n));
        box->addItems({QStringLiteral("OFF"), QStringLiteral("ON"), QStringLiteral("Last state")});
        boxes << box;
        grid->addWidget(label, 0, n - 1);
        grid->addWidget(box, 1, n - 1);
        QObject::connect(box, &QComboBox::activated, group, [changed, n] { changed(n); });
    }
    return boxes;
}

}  // namespace vaskor
