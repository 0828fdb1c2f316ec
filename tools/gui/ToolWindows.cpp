#include "tools/gui/ToolWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QGroupBox>
#include <QGridLayout>
#include <QPainter>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QVBoxLayout>

#include "core/Cp1250.h"
#include "core/Functions.h"
#include "core/Language.h"
#include "core/NodeList.h"
#include "core/gui/Controls.h"
#include "core/gui/Dialogs.h"
#include "tools/NodeTools.h"

namespace vaskor {

QPixmap drawnPicture(int size, const std::function<void(QPainter&)>& draw)
{
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    draw(g);
    g.end();
    return p;
}

QWidget* IdentityPanel::build(QWidget* parent, bool bold)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* v = new QVBoxLayout(panel);
    auto edit = [&](const QString& name) {
        auto* e = ui::readOnlyEdit(panel, name);
        if (bold) {
            QFont f = e->font();
            f.setBold(true);
            e->setFont(f);
        }
        return e;
    };
    auto label = [&](const QString& name, const QString& caption) { return ui::label(panel, name, caption); };
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("Node ID on the network:"));
    Edit1 = edit(QStringLiteral("Edit1"));
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("Node description:"));
    Edit2 = edit(QStringLiteral("Edit2"));
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("Serial number:"));
    Edit3 = edit(QStringLiteral("Edit3"));
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Edit3)})
        v->addWidget(w);
    v->addStretch(1);
    panel->setFixedWidth(180);
    return panel;
}

bool fillIdentityEdits(const NodeList& nodes, const QString& nodeText, QLineEdit* caption, QLineEdit* description,
                       QLineEdit* serial)
{
    const int row = nodes.FindNodeRow(nodeText);
    if (row < 0)
        return false;
    caption->setText(nodes.rowCaption(row));
    description->setText(nodes.rowCell(row, NodeCell::Description));
    serial->setText(nodes.rowCell(row, NodeCell::SerialNumber));
    return true;
}

bool IdentityPanel::fill(const NodeList& nodes, const QString& nodeText)
{
    return fillIdentityEdits(nodes, nodeText, Edit1, Edit2, Edit3);
}

SettingsWindow::SettingsWindow(const WindowContext& context, const QString& name, const QString& title, const QSize& size,
                               bool boldIdentity, const QString& section)
    : QDialog(context.owner), context_(context), section_(section)
{
    setObjectName(name);
    setWindowTitle(title);
    setFixedSize(size);
    setModal(true);

    outer_ = new QVBoxLayout(this);
    top_ = new QHBoxLayout;
    outer_->addLayout(top_, 1);
    top_->addWidget(identity.build(this, boldIdentity));
    PageControl1 = ui::named(new QTabWidget(this), QStringLiteral("PageControl1"));
    top_->addWidget(PageControl1, 1);
}

QWidget* SettingsWindow::addPage(const QString& name, const QString& caption)
{
    auto* page = ui::named(new QWidget(PageControl1), name);
    PageControl1->addTab(page, caption);
    return page;
}

void SettingsWindow::finishFrame(QWidget* firmwarePage)
{
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    BitBtn1 = ui::button(this, QStringLiteral("BitBtn1"), QStringLiteral("Close"));
    bottom->addWidget(BitBtn1);
    outer_->addLayout(bottom);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this, firmwarePage](int index) {
        if (PageControl1->widget(index) == firmwarePage)
            TabSheet2Show();
    });
    ui::keepDesignCaptions(this);
}

void SettingsWindow::translateCaptions()
{
    ui::translateWidgets(this, section_);
}

QString SettingsWindow::T(const QString& text) const
{
    return Translate(section_, text);
}

void SettingsWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Restored after being minimised, the window keeps what it shows.
    if (showing_)
        return;
    showing_ = true;
    FormShow();
}

void SettingsWindow::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    if (!e->spontaneous())
        showing_ = false;
}

void SettingsWindow::reject()
{
    // Esc and the close button take the path of Close.
    BitBtn1Click();
}

DescriptionBox buildDescriptionBox(QWidget* page, const QString& boxName, const QString& editName,
                                   const QString& buttonName)
{
    DescriptionBox b;
    b.box = ui::group(page, boxName, QStringLiteral("Change description"));
    auto* h = new QHBoxLayout(b.box);
    b.edit = ui::named(new QLineEdit(b.box), editName);
    b.edit->setMaxLength(kDescriptionSize);
    b.change = ui::named(new QPushButton(QStringLiteral("Change"), b.box), buttonName);
    h->addWidget(b.edit, 1);
    h->addWidget(b.change);
    return b;
}

FirmwareUploadBox buildFirmwareUploadBox(QWidget* page, const QString& title, const QString& labelName,
                                         const QString& browseName, const QString& uploadName)
{
    FirmwareUploadBox b;
    b.box = ui::group(page, QStringLiteral("GroupBox4"), title);
    auto* g = new QGridLayout(b.box);
    b.label = ui::label(b.box, labelName, QStringLiteral("Choose a file with the new firmware."));
    b.file = ui::readOnlyEdit(b.box, QStringLiteral("Edit14"));
    b.browse = ui::named(new QPushButton(QStringLiteral("Browse"), b.box), browseName);
    b.upload = ui::named(new QPushButton(QStringLiteral("Upload"), b.box), uploadName);
    g->addWidget(b.label, 0, 0, 1, 3);
    g->addWidget(b.file, 1, 0);
    g->addWidget(b.browse, 1, 1);
    g->addWidget(b.upload, 1, 2);
    return b;
}

QStringList firmwareFileFilters()
{
    return {QStringLiteral("Home Automation Firmware File (*.vsf)"), QStringLiteral("All Files (*)")};
}

void chooseFirmwareFile(QWidget* parent, const std::function<bool(const QString&)>& canClose)
{
    for (;;) {
        const QString file = Dialogs::openFileName(parent, QString(), firmwareFileFilters());
        if (file.isEmpty() || canClose(file))
            return;
    }
}

bool checkChosenFirmwareFile(const QString& fileName, int areaEnd, UpdateWindow* update, QLineEdit* fileEdit,
                             const QString& section)
{
    fileEdit->setText(fileName);
    const std::optional<QByteArray> text = readFirmwareFile(fileName);
    const auto image = text ? checkFirmwareFile(*text, areaEnd) : std::nullopt;
    if (!image || !update) {
        Dialogs::message(Translate(section, QStringLiteral("Wrong file.")));
        if (update)
            update->clearImage();
        fileEdit->clear();
        return false;
    }
    update->setImage(*image);
    return true;
}

UpdateWindow::UpdateWindow(const WindowContext& context, const QString& labelText, const QString& buttonText, bool centreOnOwner)
    : QDialog(context.owner, Qt::Dialog | Qt::FramelessWindowHint), context_(context), centreOnOwner_(centreOnOwner)
{
    setFixedSize(352, 137);
    setModal(true);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 352, 137);
    Panel1->setAutoFillBackground(true);
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    Panel1->setPalette(p);
    Label1 = new QLabel(labelText, Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 336, 24);
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    QPalette lp = Label1->palette();
    lp.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    Label1->setPalette(lp);
    CGauge1 = new QProgressBar(Panel1);
    CGauge1->setObjectName(QStringLiteral("CGauge1"));
    CGauge1->setGeometry(15, 40, 321, 41);
    CGauge1->setRange(0, 100);
    CGauge1->setValue(0);
    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setText(buttonText);
    SpeedButton1->setGeometry(126, 95, 100, 30);
    connect(SpeedButton1, &QToolButton::clicked, this, &UpdateWindow::SpeedButton1Click);
}

void UpdateWindow::SpeedButton1Click()
{
    reject();
}

void UpdateWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A window shown again without having closed (restored after being
    // minimised) keeps its run: a second start would erase the area anew.
    if (showing_)
        return;
    showing_ = true;
    const QWidget* owner = parentWidget();
    const QRect area = (centreOnOwner_ || !screen()) && owner ? owner->geometry()
                       : screen()                         ? screen()->availableGeometry()
                                                          : QRect();
    if (area.isValid())
        move(area.center() - rect().center());
    closing_ = false;
    worker().setImage(image_);
    FormActivate();
    worker().start();
}

void UpdateWindow::reject()
{
    // The close button, Esc and SpeedButton1 all end here.
    if (closing_)
        return;
    closing_ = true;
    worker().stopAndWait();
    // Nothing reached the node or the interface when the link could not be
    // opened: no exit messages (each would try to connect again), nothing to
    // refresh or disconnect.
    if (worker().result() != UpdateResult::NotConnected)
        FormClose();
    QDialog::reject();
    showing_ = false;
}

Core& UpdateWindow::core()
{
    return context_.core;
}

UpdateView UpdateWindow::view()
{
    QPointer<UpdateWindow> self(this);
    auto post = [self](std::function<void(UpdateWindow&)> fn) {
        QMetaObject::invokeMethod(qApp, [self, fn] {
            if (self)
                fn(*self);
        }, Qt::QueuedConnection);
    };
    UpdateView v;
    v.setLabel = [post](const QString& t) { post([t](UpdateWindow& w) { w.Label1->setText(t); }); };
    v.setGaugeMaximum = [post](int m) { post([m](UpdateWindow& w) { w.CGauge1->setRange(0, m); }); };
    v.resetGauge = [post] { post([](UpdateWindow& w) { w.CGauge1->setValue(0); }); };
    v.stepGauge = [post] {
        post([](UpdateWindow& w) {
            if (w.CGauge1->value() < w.CGauge1->maximum())
                w.CGauge1->setValue(w.CGauge1->value() + 1);
        });
    };
    v.setButton = [post](const QString& t) { post([t](UpdateWindow& w) { w.SpeedButton1->setText(t); }); };
    return v;
}

}  // namespace vaskor
