#include "tools/gui/Searchnet.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "core/Functions.h"
#include "core/Language.h"
#include "core/NodeList.h"
#include "core/Settings.h"

namespace vaskor {

namespace {
const QString kSearch = QStringLiteral("Search");
}

TFormSearchNet::TFormSearchNet(const WindowContext& context) : QDialog(context.owner), context_(context)
{
    setObjectName(QStringLiteral("FormSearchNet"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(383, 141);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    panel->setPalette(pal);
    panel->setGeometry(0, 0, 383, 141);

    // Small bold captions, so that the longest progress line ("... 100 - 255
    // ... group: 255") fits the window's width.
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(11);
    Label1 = new QLabel(QStringLiteral("Searching"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(bold);
    Label1->setGeometry(6, 8, 371, 18);
    Label2 = new QLabel(QStringLiteral("Found 0 nodes"), panel);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(bold);
    Label2->setGeometry(6, 30, 371, 18);
    CGauge1 = new QProgressBar(panel);
    CGauge1->setObjectName(QStringLiteral("CGauge1"));
    CGauge1->setGeometry(15, 54, 353, 41);
    CGauge1->setStyleSheet(QStringLiteral("QProgressBar { background: white; border: 1px solid black; text-align: center; color: #808080; }"
                                          "QProgressBar::chunk { background: black; }"));
    CGauge1->setRange(0, 1);
    CGauge1->setValue(0);
    SpeedButton1 = new QToolButton(panel);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setText(QStringLiteral("Cancel"));
    SpeedButton1->setGeometry(141, 104, 101, 28);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormSearchNet::SpeedButton1Click);
}

TFormSearchNet::~TFormSearchNet()
{
    FormClose();
}

bool TFormSearchNet::searching() const
{
    return thread_ && thread_->running();
}

void TFormSearchNet::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    FormShow();
}

void TFormSearchNet::FormShow()
{
    Settings& s = context_.settings;
    CGauge1->setValue(0);
    orderSearchRange(s);
    CGauge1->setRange(0, s.SearchGroupTo - s.SearchGroupFrom + 1);
    CGauge1->setValue(0);
    SpeedButton1->setText(Translate(kSearch, QStringLiteral("Cancel")));
    NodeList& nodes = context_.nodeList;
    nodes.clearNodes();
    nodes.setNodesGroupText(Translate(kSearch, QStringLiteral("Nodes")));
    if (thread_)
        thread_->stopAndWait();
    ++pass_;
    thread_ = std::make_unique<SearchThread>(context_.core, *this);
    thread_->start();
}

void TFormSearchNet::SpeedButton1Click()
{
    close();
}

void TFormSearchNet::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        FormKeyDown(e->key());
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFormSearchNet::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        close();
}

void TFormSearchNet::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TFormSearchNet::FormClose()
{
    if (thread_)
        thread_->stopAndWait();
}

// --- results of the worker ----------------------------------------------------

void TFormSearchNet::post(std::function<void()> fn)
{
    const quint64 pass = pass_;
    QMetaObject::invokeMethod(
        this,
        [this, pass, fn = std::move(fn)] {
            if (pass == pass_)
                fn();
        },
        Qt::QueuedConnection);
}

void TFormSearchNet::groupStarted(const QString& label1)
{
    post([this, label1] {
        Label1->setText(label1);
        CGauge1->setValue(std::min(CGauge1->value() + 1, CGauge1->maximum()));
        repaint();
    });
}

void TFormSearchNet::countChanged(const QString& label2)
{
    post([this, label2] { Label2->setText(label2); });
}

void TFormSearchNet::changeNodes(std::function<void(NodeList&)> change)
{
    post([this, change = std::move(change)] { change(context_.nodeList); });
}

void TFormSearchNet::finished(const QString& label1, const QString& buttonCaption)
{
    post([this, label1, buttonCaption] {
        Label1->setText(label1);
        SpeedButton1->setText(buttonCaption);
    });
}

}  // namespace vaskor
