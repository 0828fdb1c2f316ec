#include "firmware/infrared_temperature/gui/TransmitterControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QThread>
#include <QVBoxLayout>

#include "firmware/common/BoxRecords.h"
#include "core/gui/Controls.h"
#include "firmware/common/gui/FirmwareWindow.h"
#include "firmware/infrared_temperature/Transmitter.h"

namespace vaskor {

namespace {

// Where each key of the keypad table stands: row and column (the four
// "TXT" keys in a row of their own below, in their order) and the colour of
// its caption.
struct Place {
    int row, column;
    const char* colour;
};
constexpr Place kPlaces[] = {
    {0, 2, nullptr},  // Power
    {1, 0, nullptr}, {1, 1, nullptr}, {1, 2, nullptr}, {2, 0, nullptr}, {2, 1, nullptr}, {2, 2, nullptr},
    {3, 0, nullptr}, {3, 1, nullptr}, {3, 2, nullptr},  // 1..9
    {4, 1, nullptr},  // 0
    {4, 0, nullptr},  // -/--
    {4, 2, nullptr},  // AV
    {5, 0, nullptr},  // CH+
    {6, 0, nullptr},  // CH-
    {5, 1, nullptr},  // Mute
    {5, 2, nullptr},  // Vol+
    {6, 2, nullptr},  // Vol-
    {7, 0, "red"}, {7, 1, "green"}, {7, 2, "#c8a000"}, {7, 3, "blue"},  // TXT
};

QPixmap sendPicture()
{
    QPixmap p(33, 33);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0xC0, 0x20, 0x20), 3));
    for (int r : {6, 11, 16})
        g.drawArc(QRectF(16.5 - r, 16.5 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    g.setBrush(QColor(0xC0, 0x20, 0x20));
    g.drawEllipse(QPointF(12, 16.5), 3, 3);
    return p;
}

}  // namespace

TransmitterControls::TransmitterControls(FirmwareWindow& window, QWidget* page, const QStringList& protocols,
                                         const QString& powerCaption)
    : QObject(&window), window_(window)
{
    GroupBox2 = ui::group(page, QStringLiteral("GroupBox2"), QStringLiteral("All control instructions"));
    Label11 = ui::label(GroupBox2, QStringLiteral("Label11"), QStringLiteral("Instructions"));
    Label12 = ui::label(GroupBox2, QStringLiteral("Label12"), QStringLiteral("Address"));
    Label13 = ui::label(GroupBox2, QStringLiteral("Label13"), QStringLiteral("Command"));
    ListBox1 = ui::list(GroupBox2, QStringLiteral("ListBox1"), protocols);
    ListBox2 = ui::keepText(ui::list(GroupBox2, QStringLiteral("ListBox2"), {}));
    ListBox3 = ui::keepText(ui::list(GroupBox2, QStringLiteral("ListBox3"), {}));
    BitBtn2 = ui::button(GroupBox2, QStringLiteral("BitBtn2"), QStringLiteral("Send"));
    auto* lists = new QGridLayout(GroupBox2);
    lists->addWidget(Label11, 0, 0, 1, 2);
    lists->addWidget(ListBox1, 1, 0, 1, 2);
    lists->addWidget(Label12, 2, 0);
    lists->addWidget(Label13, 2, 1);
    lists->addWidget(ListBox2, 3, 0);
    lists->addWidget(ListBox3, 3, 1);
    lists->addWidget(BitBtn2, 4, 1, Qt::AlignRight);
    lists->setRowStretch(3, 1);
    ListBox1->setMaximumHeight(ListBox1->sizeHintForRow(0) * (int(protocols.size()) + 1) + 6);

    GroupBox1 = ui::group(page, QStringLiteral("GroupBox1"), QStringLiteral("Control TV"));
    Panel1 = ui::named(new QWidget(GroupBox1), QStringLiteral("Panel1"));
    auto* pad = new QGridLayout(Panel1);
    pad->setSpacing(4);
    Image1 = ui::named(new QLabel(Panel1), QStringLiteral("Image1"));
    Image1->setFixedSize(33, 33);
    Image1->setPixmap(sendPicture());
    Image1->hide();
    pad->addWidget(Image1, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* txt = new QHBoxLayout;  // the four small keys in one row under the rest
    pad->addLayout(txt, 7, 0, 1, 3);
    const auto& table = irtemp::keypad();
    for (int i = 0; i < int(table.size()); ++i) {
        const irtemp::Key& k = table[size_t(i)];
        auto* b = ui::keepText(ui::named(new QToolButton(Panel1), QString::fromLatin1(k.button)));
        b->setText(i == 0 ? powerCaption : QString::fromLatin1(k.caption));
        const Place& at = kPlaces[i];
        if (at.colour) {
            b->setStyleSheet(QStringLiteral("font-weight: bold; color: %1").arg(QLatin1String(at.colour)));
            b->setMinimumSize(40, 24);
            b->setMaximumWidth(40);
        } else {
            b->setMinimumSize(52, 30);
        }
        if (at.colour)
            txt->addWidget(b);
        else
            pad->addWidget(b, at.row, at.column);
        connect(b, &QToolButton::clicked, this, [this, i] { keyClicked(i); });
        keys << b;
    }
    auto* tv = new QVBoxLayout(GroupBox1);
    tv->addWidget(Panel1, 0, Qt::AlignHCenter | Qt::AlignTop);
    tv->addStretch();

    auto* row = new QHBoxLayout(page);
    row->addWidget(GroupBox2, 1);
    row->addWidget(GroupBox1);

    connect(ListBox1, &QListWidget::currentRowChanged, this, &TransmitterControls::ListBox1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TransmitterControls::BitBtn2Click);
}

void TransmitterControls::reset()
{
    ListBox1->setCurrentRow(0);
    ListBox1Click();
}

void TransmitterControls::ListBox1Click()
{
    const irtemp::Ranges r = irtemp::protocolRanges(Byte(std::max(0, ListBox1->currentRow())));
    const QStringList hex = box::hexByteList();
    ListBox2->clear();
    ListBox2->addItems(hex.mid(0, r.addresses));
    ListBox3->clear();
    ListBox3->addItems(hex.mid(0, r.commands));
    ListBox2->setCurrentRow(0);
    ListBox3->setCurrentRow(0);
}

void TransmitterControls::BitBtn2Click()
{
    const int instr = ListBox1->currentRow(), address = ListBox2->currentRow(), command = ListBox3->currentRow();
    if (instr < 0 || address < 0 || command < 0)
        return;  // nothing the user has not chosen is sent
    window_.sendDirectControl(Byte(instr), Byte(address), Byte(command));
}

void TransmitterControls::keyClicked(int i)
{
    // The keypad has no SIRC 15 bit codes: it sends SIRC 12 bit instead
    // (the lists keep their items).
    if (ListBox1->currentRow() == irtemp::SendSirc15 || ListBox1->currentRow() < 0) {
        const QSignalBlocker b(ListBox1);
        ListBox1->setCurrentRow(irtemp::SendSirc12);
    }
    const Byte protocol = Byte(ListBox1->currentRow());
    if (const auto code = irtemp::keyCode(irtemp::keypad()[size_t(i)], protocol))
        SendTvKey(protocol, code->address, code->command);
}

void TransmitterControls::SendTvKey(Byte instruction, Byte address, Byte command)
{
    Image1->show();
    window_.repaint();
    ListBox2->setCurrentRow(address < ListBox2->count() ? address : -1);
    ListBox3->setCurrentRow(command < ListBox3->count() ? command : -1);
    window_.sendDirectControl(instruction, address, command);
    // The picture stays for half a second; the window holds meanwhile.
    QThread::msleep(500);
    Image1->hide();
}

}  // namespace vaskor
