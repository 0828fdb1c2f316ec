/*
 * Builds the settings dialog, fills it from the settings whenever it is shown, and writes them
 * back only when OK accepts the input. List rows stand for values, so filling and storing must use
 * the same mapping between them. The Test button starts a chain: BitBtn1Click resolves the address
 * on a worker, Ping1DnsLookupDone sends the echo on a second worker, and Ping1EchoReply shows the
 * outcome. Each worker returns its result through a queued call to the dialog's thread, and
 * testRunning_ stays set until the chain ends.
 */
#include "core/gui/SettingsDialog.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "core/Functions.h"
#include "core/Language.h"
#include "core/NodeList.h"
#include "core/Settings.h"
#include "core/Worker.h"
#include "core/gui/Controls.h"
#include "core/gui/Dialogs.h"

namespace vaskor {

namespace {

constexpr int kTimeouts = 5;  // 50 x 2^position ms

// Positions 0 to 4 give 50, 100, 200, 400 and 800 ms. A list without a selection reports -1, which
// is raised to 0 because a shift by a negative count is undefined.
int timeoutOfPosition(int position)
{
    return 50 << std::max(0, position);
}

// A time-out that is none of the list's values shows its first entry.
int positionOfTimeout(int ms)
{
    // A stored 400 matches at i = 3, while 300 matches nothing and falls through to 0.
    for (int i = 0; i < kTimeouts; ++i)
        if (timeoutOfPosition(i) == ms)
            return i;
    return 0;
}

QString message(const char* english)
{
    return Translate(QStringLiteral("Message"), QString::fromLatin1(english));
}

// The port text accepted by OK: a whole decimal number 1..65536.
bool validPortText(const QString& text)
{
    // Nine digits at most keep the number below the limit of int, so toInt cannot overflow: the
    // largest is 999999999.
    if (text.isEmpty() || text.size() > 9)
        return false;
    // Only the ASCII digits pass, so a sign, a space or a digit of another script is refused.
    // Leading zeros are allowed: "0080" is port 80.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    const int port = text.toInt();
    return port >= 1 && port <= 65536;
}

// Row 0 shows 1 and row 254 shows 255, so the dialog stores row + 1 and selects value - 1.
QComboBox* numberList(const QString& name, QWidget* parent)
{
    auto* c = ui::keepText(ui::named(new QComboBox(parent), name));
    for (int i = 1; i <= 255; ++i)
        c->addItem(QString::number(i));
    return c;
}

}  // namespace

// Only creates, arranges and connects the widgets; the settings' values come later, in
// FormActivate. Widgets made without a parent or placed in layouts get their owner when the page
// is added or the layout is installed, so nothing here is deleted by hand.
TFormSettings::TFormSettings(const WindowContext& context, QWidget* parent) : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("FormSettings"));
    setWindowTitle(QStringLiteral("Settings"));
    setFixedSize(402, 388);

    PageControl1 = ui::named(new QTabWidget(this), QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);

    // --- Connection
    TabSheet1 = ui::named(new QWidget, QStringLiteral("TabSheet1"));
    GroupBox1 = ui::group(TabSheet1, QStringLiteral("GroupBox1"), QStringLiteral("Computer interface"));
    Label1 = ui::label(GroupBox1, QStringLiteral("Label1"), QStringLiteral("Interface"));
    ComboBox1 = ui::keepText(ui::named(new QComboBox(GroupBox1), QStringLiteral("ComboBox1")));
    // The order carries meaning: row 0 is Ethernet and row n is COM n. The row itself is stored as
    // LinkPort, and other methods compare it with 0.
    ComboBox1->addItem(QStringLiteral("ETHERNET"));
    for (int i = 1; i <= 10; ++i)
        ComboBox1->addItem(QStringLiteral("COM %1").arg(i));
    Label2 = ui::label(GroupBox1, QStringLiteral("Label2"), QStringLiteral("Address"));
    Edit1 = ui::named(new QLineEdit(GroupBox1), QStringLiteral("Edit1"));
    Label3 = ui::label(GroupBox1, QStringLiteral("Label3"), QStringLiteral("Port"));
    Edit2 = ui::named(new QLineEdit(GroupBox1), QStringLiteral("Edit2"));
    auto* g1 = new QGridLayout(GroupBox1);
    g1->addWidget(Label1, 0, 0);
    g1->addWidget(ComboBox1, 0, 1);
    g1->addWidget(Label2, 1, 0);
    g1->addWidget(Edit1, 1, 1);
    g1->addWidget(Label3, 2, 0);
    g1->addWidget(Edit2, 2, 1);

    GroupBox2 = ui::group(TabSheet1, QStringLiteral("GroupBox2"), QStringLiteral("Response timeout"));
    ComboBox6 = ui::keepText(ui::named(new QComboBox(GroupBox2), QStringLiteral("ComboBox6")));
    // The entries come from the same function that later turns a row back into milliseconds, so
    // the two cannot drift apart.
    for (int i = 0; i < kTimeouts; ++i)
        ComboBox6->addItem(QString::number(timeoutOfPosition(i)));
    Label4 = ui::label(GroupBox2, QStringLiteral("Label4"), QStringLiteral("ms"));
    auto* g2 = new QHBoxLayout(GroupBox2);
    g2->addWidget(ComboBox6);
    g2->addWidget(Label4);
    g2->addStretch(1);

    BitBtn1 = ui::button(TabSheet1, QStringLiteral("BitBtn1"), QStringLiteral("Test"));
    Label7 = ui::label(TabSheet1, QStringLiteral("Label7"), QStringLiteral("IP:"));
    Label8 = ui::label(TabSheet1, QStringLiteral("Label8"), QStringLiteral("Ping:"));
    auto* results = new QVBoxLayout;
    results->addWidget(Label7);
    results->addWidget(Label8);
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(BitBtn1);
    testRow->addLayout(results, 1);
    auto* p1 = new QVBoxLayout(TabSheet1);
    p1->addWidget(GroupBox1);
    p1->addWidget(GroupBox2);
    p1->addLayout(testRow);
    p1->addStretch(1);
    PageControl1->addTab(TabSheet1, QStringLiteral("Connection"));

    // --- Network exploration
    TabSheet2 = ui::named(new QWidget, QStringLiteral("TabSheet2"));
    GroupBox3 = ui::group(TabSheet2, QStringLiteral("GroupBox3"), QStringLiteral("Network exploration range"));
    Label5 = ui::label(GroupBox3, QStringLiteral("Label5"), QStringLiteral("From group"));
    ComboBox4 = numberList(QStringLiteral("ComboBox4"), GroupBox3);
    Label6 = ui::label(GroupBox3, QStringLiteral("Label6"), QStringLiteral("to group"));
    ComboBox5 = numberList(QStringLiteral("ComboBox5"), GroupBox3);
    auto* g3 = new QHBoxLayout(GroupBox3);
    g3->addWidget(Label5);
    g3->addWidget(ComboBox4);
    g3->addWidget(Label6);
    g3->addWidget(ComboBox5);
    g3->addStretch(1);
    GroupBox4 = ui::group(TabSheet2, QStringLiteral("GroupBox4"), QStringLiteral("Computer ID"));
    ComboBox2 = numberList(QStringLiteral("ComboBox2"), GroupBox4);
    ComboBox3 = numberList(QStringLiteral("ComboBox3"), GroupBox4);
    auto* g4 = new QHBoxLayout(GroupBox4);
    g4->addWidget(ComboBox2);
    g4->addWidget(ComboBox3);
    g4->addStretch(1);
    auto* p2 = new QVBoxLayout(TabSheet2);
    p2->addWidget(GroupBox3);
    p2->addWidget(GroupBox4);
    p2->addStretch(1);
    PageControl1->addTab(TabSheet2, QStringLiteral("Network exploration"));

    // --- Language
    TabSheet3 = ui::named(new QWidget, QStringLiteral("TabSheet3"));
    GroupBox5 = ui::group(TabSheet3, QStringLiteral("GroupBox5"),
                          QStringLiteral("Choose language and restart the application"));
    Edit3 = ui::readOnlyEdit(GroupBox5, QStringLiteral("Edit3"));
    QPalette pal = Edit3->palette();
    // Gives the field the colour of a button, so that it does not look like one that can be typed
    // in.
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    Edit3->setPalette(pal);
    // The file names and the language's name stay as they are.
    FileListBox1 = ui::keepText(ui::named(new QListWidget(GroupBox5), QStringLiteral("FileListBox1")));
    // At most one file can be selected, which is why OK takes just the first selected item.
    FileListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Label9 = ui::keepText(ui::label(GroupBox5, QStringLiteral("Label9"), QStringLiteral("English")));
    QFont bold = Label9->font();
    bold.setBold(true);
    Label9->setFont(bold);
    BitBtn4 = ui::button(GroupBox5, QStringLiteral("BitBtn4"), QStringLiteral("Default"));
    auto* g5 = new QVBoxLayout(GroupBox5);
    g5->addWidget(Edit3);
    g5->addWidget(FileListBox1, 1);
    auto* langRow = new QHBoxLayout;
    langRow->addWidget(Label9, 1);
    langRow->addWidget(BitBtn4);
    g5->addLayout(langRow);
    auto* p3 = new QVBoxLayout(TabSheet3);
    p3->addWidget(GroupBox5);
    PageControl1->addTab(TabSheet3, QStringLiteral("Language"));

    // --- Cancel and OK
    BitBtn2 = ui::button(this, QStringLiteral("BitBtn2"), QStringLiteral("Cancel"));
    BitBtn3 = ui::button(this, QStringLiteral("BitBtn3"), QStringLiteral("OK"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    auto* top = new QVBoxLayout(this);
    top->addWidget(PageControl1, 1);
    top->addLayout(buttons);

    PageControl1->setCurrentIndex(0);

    // Connected after the lists are filled: the first item added to an empty combo box changes its
    // current row, and ComboBox1Change would then use widgets that were not yet created.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormSettings::ComboBox1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormSettings::BitBtn1Click);
    connect(FileListBox1, &QListWidget::currentRowChanged, this, &TFormSettings::FileListBox1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFormSettings::BitBtn4Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormSettings::BitBtn3Click);
    // Cancel, Esc and the close button close without storing.
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormSettings::translateTexts()
{
    const QString section = QStringLiteral("Settings");
    ui::translateTitle(this, section);
    ui::translateWidgets(this, section);
}

// Defined here because the header only declares FunctionWorker, and destroying the unique_ptr
// needs the complete type.
TFormSettings::~TFormSettings()
{
    worker_.reset();  // waits for a running test
}

void TFormSettings::showEvent(QShowEvent* e)
{
    // Refilling at each show discards what was typed before an earlier Cancel.
    QDialog::showEvent(e);
    FormActivate();
}

void TFormSettings::FormActivate()
{
    const Settings& s = context_.settings;
    {
        // Keeps ComboBox1Change from running in the middle of the filling; its work is done
        // further down, once the other fields have their values.
        const QSignalBlocker block(ComboBox1);
        ComboBox1->setCurrentIndex(s.LinkPort);
    }
    // Rows start at 0 and IDs at 1. A stored 0 gives row -1, no selection, which OK reads back as
    // 0.
    ComboBox2->setCurrentIndex(s.ComputerNode - 1);
    ComboBox3->setCurrentIndex(s.ComputerGroup - 1);
    Edit1->setText(s.InterfaceIp);
    Edit2->setText(s.InterfacePort);
    ComboBox6->setCurrentIndex(positionOfTimeout(s.ResponseTimeout));
    ComboBox4->setCurrentIndex(s.SearchGroupFrom - 1);
    ComboBox5->setCurrentIndex(s.SearchGroupTo - 1);
    Label7->clear();
    Label8->clear();

    // Must follow the selection of the link, as the visible fields and the Test button depend on
    // it.
    const bool ethernet = ComboBox1->currentIndex() == 0;
    showEthernetFields(ethernet);
    // For a COM link the stored time-out just selected is replaced by the first entry, 50 ms, and
    // that is what OK will store unless the user picks another.
    if (!ethernet)
        ComboBox6->setCurrentIndex(0);

    loadLanguageList();
    // The list has to be loaded before this search. The saved name may be missing from it, because
    // the file is gone, the folder is empty or the name is the "Default" that OK stores; the
    // dialog then shows the default language.
    const auto found = FileListBox1->findItems(s.LanguageFile, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty()) {
        selectDefaultLanguage();
    } else {
        FileListBox1->setCurrentItem(found.first());
        Label9->setText(languageName(s.LanguageFile));
    }
}

void TFormSettings::showEthernetFields(bool show)
{
    Label2->setVisible(show);
    Edit1->setVisible(show);
    Label3->setVisible(show);
    Edit2->setVisible(show);
    // The Test button is refreshed here too, so callers need not do it after a change of link.
    updateTestButton();
}

void TFormSettings::updateTestButton()
{
    // Test is for the Ethernet interface, one test at a time.
    BitBtn1->setEnabled(ComboBox1->currentIndex() == 0 && !testRunning_);
}

void TFormSettings::loadLanguageList()
{
    // An empty folder name leaves both the path field and the list empty.
    const QString folder = languageFolder();
    Edit3->setText(folder.isEmpty() ? QString() : QDir::toNativeSeparators(QDir(folder).absolutePath() + QLatin1Char('/')));
    FileListBox1->clear();
    if (!folder.isEmpty())
        FileListBox1->addItems(languageFiles());
}

void TFormSettings::selectDefaultLanguage()
{
    // OK reads the selected items, not the current row, so the selection is cleared as well. The
    // label is set here because FileListBox1Click leaves it alone when there is no current item.
    FileListBox1->setCurrentRow(-1);
    FileListBox1->clearSelection();
    Label9->setText(QStringLiteral("English - default"));
}

void TFormSettings::ComboBox1Change()
{
    const bool ethernet = ComboBox1->currentIndex() == 0;
    showEthernetFields(ethernet);
    // Returning to ETHERNET later does not bring back the time-out chosen before.
    if (!ethernet) {
        ComboBox6->setCurrentIndex(0);
        Label7->clear();
    }
}

// The job runs on the worker's thread, so it must not touch widgets or the dialog's fields; it
// works on captured copies and posts its result.
void TFormSettings::runInBackground(std::function<void()> job)
{
    // The assignment destroys the previous worker. During a test that is the lookup's worker,
    // whose job posted its result as its last act.
    worker_ = std::make_unique<FunctionWorker>([job = std::move(job)](FunctionWorker&) { job(); });
    worker_->start();
}

void TFormSettings::BitBtn1Click()
{
    // The button is disabled during a test, but this slot is public and can also be called
    // directly.
    if (testRunning_)
        return;
    if (Edit1->text().isEmpty()) {
        Dialogs::message(message("Enter interface IP address."));
        return;
    }
    // Set before the worker starts, and cleared only where the chain ends: on a failed lookup or
    // after the echo.
    testRunning_ = true;
    updateTestButton();
    // The user can go on editing the address during the lookup, so the name is kept for the error
    // message.
    lookupName_ = Edit1->text();
    QPointer<TFormSettings> self(this);
    const QString name = lookupName_;
    // Only the pointer and a copy of the name go into the job. The queued call then stores the
    // address on the dialog's thread, after checking that the dialog still exists.
    runInBackground([self, name] {
        QString ip;
        const int error = resolveIpv4(name, ip);
        QMetaObject::invokeMethod(
            self.data(),
            [self, error, ip] {
                if (!self)
                    return;
                self->pingAddress_ = ip;
                self->Ping1DnsLookupDone(error);
            },
            Qt::QueuedConnection);
    });
}

void TFormSettings::Ping1DnsLookupDone(int error)
{
    // A failed lookup ends the test here. On success testRunning_ stays true, and the second job
    // takes over.
    if (error != 0) {
        Dialogs::message(message("Unknown IP address") + QStringLiteral(" '") + lookupName_ + QStringLiteral("'"));
        testRunning_ = false;
        updateTestButton();
        return;
    }
    Label7->setText(QStringLiteral("IP: ") + pingAddress_);
    QPointer<TFormSettings> self(this);
    // The worker gets its own copy of the address rather than reading the member from its thread.
    const QString ip = pingAddress_;
    runInBackground([self, ip] {
        const PingResult r = pingOnce(ip);
        QMetaObject::invokeMethod(
            self.data(),
            [self, r] {
                if (!self)
                    return;
                self->lastEcho_ = r;
                // The single echo is reduced to a count of 1 or 0; time and status text travel in
                // lastEcho_, which must therefore be set first.
                self->Ping1EchoReply(r.status == PingResult::Status::Reply ? 1 : 0);
            },
            Qt::QueuedConnection);
    });
}

void TFormSettings::Ping1EchoReply(int replies)
{
    if (replies > 0) {
        Label7->setText(QStringLiteral("IP:    ") + pingAddress_);
        Label8->setText(QStringLiteral("Ping: ") + QString::number(lastEcho_.roundTripMs) + QStringLiteral(" ms"));
        const int position = suggestedTimeoutPosition(lastEcho_.roundTripMs);
        // A negative position means no suggestion, and the list stays as it is. A suggestion only
        // selects an entry, for the user to confirm with OK.
        if (position >= 0) {
            ComboBox6->setCurrentIndex(position);
            ComboBox6->setFocus();
        }
    } else {
        Dialogs::message(message("Address") + QStringLiteral(" ") + pingAddress_ + QStringLiteral(" ") +
                         message("does not respond to ping.") + QStringLiteral(" (") + lastEcho_.statusText +
                         QStringLiteral(")"));
    }
    // Both outcomes end here, after any message call has returned, and Test becomes available
    // again if the link is still Ethernet.
    testRunning_ = false;
    updateTestButton();
}

void TFormSettings::FileListBox1Click()
{
    const QListWidgetItem* item = FileListBox1->currentItem();
    // There is no current item after the default language has been chosen.
    if (!item)
        return;
    Label9->setText(languageName(item->text()));
}

void TFormSettings::BitBtn4Click()
{
    selectDefaultLanguage();
}

// Checks the input first, so an early return leaves the dialog open and the settings unchanged.
// The comparisons with the old values must come before those are overwritten.
void TFormSettings::BitBtn3Click()
{
    Settings& s = context_.settings;
    const int link = ComboBox1->currentIndex();
    // Address and port are checked only for Ethernet. With a COM link their hidden texts are still
    // stored as they stand.
    if (link == 0) {
        if (Edit1->text().isEmpty() || Edit2->text().isEmpty()) {
            Dialogs::message(message("Enter IP address and port number."));
            return;
        }
        if (!validPortText(Edit2->text())) {
            Dialogs::message(message("Port number must be between 1 - 65536"));
            return;
        }
    }

    // A different link, address or port makes the present connection out of date, so the core is
    // taken offline before the new values are stored.
    if (link != s.LinkPort || Edit1->text() != s.InterfaceIp || Edit2->text() != s.InterfacePort) {
        context_.core.OfflineClick();
        context_.mainWindow.setProjectModified(true);
    }
    const int timeout = timeoutOfPosition(ComboBox6->currentIndex());
    const int from = ComboBox4->currentIndex() + 1;
    const int to = ComboBox5->currentIndex() + 1;
    // These values mark the project as modified but leave the connection alone.
    if (timeout != s.ResponseTimeout || from != s.SearchGroupFrom || to != s.SearchGroupTo)
        context_.mainWindow.setProjectModified(true);

    const int node = ComboBox2->currentIndex() + 1;
    const int group = ComboBox3->currentIndex() + 1;
    NodeList& nodes = context_.nodeList;
    // The computer's own row is found by its old ID, so this has to run before the new ID is
    // stored. Changing node 3 to 5 in group 1 looks up the text for 3 and 1, then writes the one
    // for 5 and 1. A negative row means the list has no such entry.
    const int row = nodes.FindNodeRow(nodeText(s.ComputerNode, s.ComputerGroup));
    if (row >= 0)
        nodes.setRowCaption(row, nodeText(node, group));

    s.ComputerNode = node;
    s.ComputerGroup = group;
    s.LinkPort = link;
    s.InterfaceIp = Edit1->text();
    s.InterfacePort = Edit2->text();
    s.ResponseTimeout = timeout;
    s.SearchGroupFrom = from;
    s.SearchGroupTo = to;
    const QList<QListWidgetItem*> chosen = FileListBox1->selectedItems();
    // With no file selected the word "Default" is stored, which FormActivate later fails to find
    // among the files and so shows as the default language.
    s.LanguageFile = chosen.isEmpty() ? QStringLiteral("Default") : chosen.first()->text();
    setLanguageFile(s.LanguageFile);
    // Reached only when all checks have passed; closes the dialog with the Accepted result.
    accept();
}

}  // namespace vaskor
