/*
 * Builds the about dialog: a picture beside two tabs, one with the program's data and a clickable
 * web address, the other with a read-only list of nodes and firmware versions. setWebPage() keeps
 * the stored address and the text shown equal. A click on that text reaches eventFilter(), goes on
 * to CommentsClick() and has to pass webPageUrl() before the system is asked to open anything.
 */
#include "core/gui/About.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include "core/gui/Logo.h"

namespace vaskor {

namespace {
struct NodeGroup {
    // Points at a string literal, so nothing is owned or freed; the text is read as Latin-1.
    const char* heading;
    QStringList versions;
};

const QList<NodeGroup>& controlledNodes()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<NodeGroup> groups = {
        {"Universal module MULX 1.0",
         {"1.0.1.0",  "1.0.1.1",  "1.0.1.2",  "1.0.1.21", "1.0.1.3",  "1.0.1.31", "1.0.1.33", "1.0.2.0",
          "1.0.2.10", "1.0.2.1",  "1.0.2.11", "1.0.2.2",  "1.0.2.21", "1.0.2.22", "1.0.2.23", "1.0.2.3",
          "1.0.2.4",  "1.0.3.0",  "1.0.3.2",  "1.0.4.0",  "1.0.5.0",  "1.0.5.1",  "1.0.6.0",  "1.0.6.1",
          "1.0.6.11", "1.0.6.2",  "1.0.6.21", "1.0.6.22", "1.0.7.1",  "1.0.8.11", "1.0.8.12"}},
        {"Universal module MULX 2.0", {"2.0.1.0", "2.0.2.0"}},
        {"Button PSHB 2.1", {"2.1.1.3"}},
        {"Button PSHB 2.2", {"2.2.1.3"}},
        {"Infrared receiver OPRC 2.2", {"2.2.1.3"}},
        {"Dimmer LUM 2.1", {"2.1.1.4", "2.1.1.5"}},
        {"Relay SWT 2.2", {"2.2.1.3"}},
        {"Relay SWT 2.3", {"2.3.1.4"}},
    };
    return groups;
}
}  // namespace

QString TFormAbout::controlledNodesText()
{
    QStringList lines;
    for (const NodeGroup& g : controlledNodes()) {
        lines << QString::fromLatin1(g.heading);
        for (const QString& v : g.versions)
            lines << QStringLiteral("\tfirmware version: ") + v;
        // The empty entry becomes a blank line between groups; after the last group it leaves the
        // text ending in a line break.
        lines << QString();
    }
    return lines.join(QLatin1Char('\n'));
}

QString TFormAbout::defaultWebPage()
{
    return QStringLiteral("http://www.vaskor.pl");
}

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The fixed-size hint above acts on Windows only; this call holds the size on the other
    // platforms too.
    setFixedSize(455, 314);

    auto* outer = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    outer->addLayout(row, 1);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(programPicture(QSize(96, 96)));
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    row->addWidget(Image1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    row->addWidget(PageControl1, 1);

    // Made without a parent: addTab() below hands the page to PageControl1, which then owns it.
    // TabSheet2 is treated the same way.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* general = new QVBoxLayout(TabSheet1);
    auto* head = new QHBoxLayout;
    ProgramIcon = new QLabel(TabSheet1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(programPicture(QSize(48, 48)));
    head->addWidget(ProgramIcon, 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    // Each call adds its label below the previous one, so the order of the calls is the order on
    // the page.
    auto label = [this, names](const QString& name, const QString& text) {
        auto* l = new QLabel(text, TabSheet1);
        l->setObjectName(name);
        names->addWidget(l);
        return l;
    };
    ProductName = label(QStringLiteral("ProductName"), QStringLiteral("VASKOR Programmer"));
    // font() gives a read-only reference, so the weight is changed on a copy that is then set
    // back.
    QFont bold = ProductName->font();
    bold.setBold(true);
    ProductName->setFont(bold);
    Version = label(QStringLiteral("Version"), QStringLiteral("Version 2.91"));
    Copyright = label(QStringLiteral("Copyright"), QStringLiteral("February 2012"));
    head->addLayout(names, 1);
    general->addLayout(head);
    Comments = new QLabel(TabSheet1);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setWordWrap(true);
    Comments->setCursor(Qt::PointingHandCursor);
    QPalette linkColour = Comments->palette();
    linkColour.setColor(QPalette::WindowText, linkColour.color(QPalette::Link));
    Comments->setPalette(linkColour);
    // A QLabel has no clicked signal, so the click is caught by this filter; the hand cursor and
    // the link colour only make the text look like a link.
    Comments->installEventFilter(this);
    general->addWidget(Comments);
    general->addStretch(1);
    PageControl1->addTab(TabSheet1, QStringLiteral("General"));

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* nodes = new QVBoxLayout(TabSheet2);
    Memo1 = new QPlainTextEdit(TabSheet2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setPlainText(controlledNodesText());
    nodes->addWidget(Memo1);
    PageControl1->addTab(TabSheet2, QStringLiteral("Controlled nodes"));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    outer->addWidget(OKButton, 0, Qt::AlignHCenter);

    // Writes into Comments, so it has to come after that label is made.
    setWebPage(defaultWebPage());
}

void TFormAbout::setWebPage(const QString& address)
{
    webPage_ = address;
    Comments->setText(address);
}

QUrl TFormAbout::webPageUrl(const QString& address)
{
    // fromUserInput() completes what a person would type: a bare host name becomes an http
    // address. An absolute path becomes a file URL, which the scheme test then turns down.
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    const bool web = url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    // A web scheme alone is not enough; without a host the answer is the empty URL, which
    // CommentsClick() takes as nothing to open.
    return web && !url.host().isEmpty() ? url : QUrl();
}

void TFormAbout::CommentsClick()
{
    // The system's handler for web addresses opens it; its result is not
    // checked. Nothing else is handed to the system.
    const QUrl url = webPageUrl(webPage_);
    if (!url.isEmpty())
        QDesktopServices::openUrl(url);
}

bool TFormAbout::eventFilter(QObject* watched, QEvent* e)
{
    // Acts on the release of the left button over the link. Answering true ends the event here, so
    // the label does not handle it as well; other events go on to the base class.
    if (watched == Comments && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        CommentsClick();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void TFormAbout::showEvent(QShowEvent* e)
{
    // Runs at each show, so a dialog that was moved and closed opens in the middle again. On a
    // free area of 1920 by 1080 at 0,0 the centre 959,539 less the dialog's own 227,156 gives
    // 732,383. Without a screen the position is left as it is.
    if (auto* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

}  // namespace vaskor
