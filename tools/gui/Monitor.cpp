#include "tools/gui/Monitor.h"

#include <malloc.h>

#include <QCloseEvent>
#include <QHeaderView>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QTime>
#include <QVBoxLayout>

#include "core/FrameLog.h"
#include "core/Functions.h"
#include "core/Language.h"
#include "core/Worker.h"
#include "core/gui/GridLines.h"
#include "tools/Monitor.h"
#include "tools/gui/ToolWindows.h"

namespace vaskor {

namespace {

const QString kSection = QStringLiteral("Monitor");

QIcon directionImage(bool received)
{
    return QIcon(drawnPicture(12, [received](QPainter& g) {
        g.setPen(Qt::NoPen);
        g.setBrush(received ? QColor(0, 128, 0) : QColor(192, 0, 0));
        // Received: an arrow pointing in (left); sent: pointing out (right).
        const QPointF in[3] = {{1, 6}, {11, 1}, {11, 11}};
        const QPointF out[3] = {{11, 6}, {1, 1}, {1, 11}};
        g.drawPolygon(received ? in : out, 3);
    }));
}

// The system's time format with seconds, without a time zone.
QString systemTimeFormat()
{
    QString f = QLocale::system().timeFormat(QLocale::LongFormat);
    f.remove(QLatin1Char('t'));
    return f.trimmed();
}


}  // namespace

// --- model ---------------------------------------------------------------

MonitorModel::MonitorModel(QObject* parent) : QAbstractTableModel(parent), timeFormat_(systemTimeFormat())
{
    captions_ = {QStringLiteral("Type"), QStringLiteral("No"), QStringLiteral("Time"), QStringLiteral("Frame"),
                 QStringLiteral("Note")};
    images_[0] = directionImage(false);
    images_[1] = directionImage(true);
}

int MonitorModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int MonitorModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MonitorModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || size_t(index.row()) >= rows_.size())
        return {};
    const Row& r = rows_[size_t(index.row())];
    if (role == Qt::DecorationRole && index.column() == TypeColumn)
        return images_[r.sent ? 0 : 1];
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case TypeColumn: return r.sent ? QStringLiteral("Tx") : QStringLiteral("Rx");
    case NoColumn: return QString::number(dropped_ + quint64(index.row()) + 1);
    case TimeColumn: return QTime::fromMSecsSinceStartOfDay(r.msecsOfDay).toString(timeFormat_);
    case FrameColumn: return monitorFrameText(Frame::fromBytes(r.bytes.data()));
    case NoteColumn: return monitorNoteText(Frame::fromBytes(r.bytes.data()));
    default: return {};
    }
}

QVariant MonitorModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return captions_.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void MonitorModel::append(const std::vector<Row>& batch, size_t alreadyDropped)
{
    if (alreadyDropped > 0) {
        // The rows before a gap go too, so that every row keeps its number.
        dropOldest(rows_.size());
        dropped_ += alreadyDropped;
    }
    if (batch.empty())
        return;
    // Of a batch larger than the whole list only its newest rows are kept.
    const size_t skip = batch.size() > limit_ ? batch.size() - limit_ : 0;
    const size_t n = batch.size() - skip;
    dropped_ += skip;
    if (rows_.size() + n > limit_) {
        // A slice of the limit at a time, so that the list is not shifted at
        // every batch.
        const size_t slice = std::max<size_t>(1, limit_ / 16);
        const size_t excess = rows_.size() + n - limit_;
        dropOldest(std::min(rows_.size(), (excess + slice - 1) / slice * slice));
    }
    const int first = int(rows_.size());
    beginInsertRows({}, first, first + int(n) - 1);
    for (size_t i = skip; i < batch.size(); ++i)
        rows_.push_back(batch[i]);
    endInsertRows();
}

void MonitorModel::clear()
{
    beginResetModel();
    rows_.clear();
    dropped_ = 0;
    endResetModel();
#ifdef __GLIBC__
    // What the rows held goes back to the system, not only to the heap.
    malloc_trim(0);
#endif
}

void MonitorModel::setRowLimit(size_t rows)
{
    limit_ = std::clamp<size_t>(rows, 1, kMaxRows);
    if (rows_.size() > limit_)
        dropOldest(rows_.size() - limit_);
}

void MonitorModel::dropOldest(size_t n)
{
    if (n == 0)
        return;
    beginRemoveRows({}, 0, int(n) - 1);
    if (n == rows_.size())
        rows_.clear();
    else
        rows_.dropFront(n);
    dropped_ += n;
    endRemoveRows();
}

void MonitorModel::setCaption(int column, const QString& text)
{
    if (column < 0 || column >= captions_.size())
        return;
    captions_[column] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

// --- receive worker ----------------------------------------------------------

namespace {

// Reads the link while the monitor is the active child window; what it
// reads is listed through the core's logging like any other read.
class MonitorThread : public Worker {
public:
    explicit MonitorThread(Core& core) : core_(core) {}
    ~MonitorThread() override { stopAndWait(); }

protected:
    void run() override
    {
        while (!stopRequested()) {
            if (core_.IsConnected()) {
                core_.ReceiveFrame();
                // 1 ms, ending as soon as a whole frame waits.
                core_.PauseForUnit(1, 12);
            } else {
                sleepMs(1);
            }
        }
    }

private:
    Core& core_;
};

}  // namespace

// --- window --------------------------------------------------------------

TFormMonitor::TFormMonitor(const WindowContext& context, QWidget* parent) : MonitorBase(parent), context_(context)
{
    setObjectName(QStringLiteral("FormMonitor"));
    setWindowTitle(QStringLiteral("Monitor"));
    resize(980, 360);

    model_ = new MonitorModel(this);
    ListView1 = new QTableView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setModel(model_);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    showGridLines(ListView1);
    ListView1->setSortingEnabled(false);
    ListView1->setWordWrap(false);
    ListView1->horizontalHeader()->setSectionsClickable(false);
    ListView1->horizontalHeader()->setHighlightSections(false);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPixelSize(12);
    ListView1->setFont(font);
    setRowHeader();
    ListView1->setColumnWidth(MonitorModel::TimeColumn, 70);
    ListView1->setColumnWidth(MonitorModel::FrameColumn, 300);
    ListView1->setColumnWidth(MonitorModel::NoteColumn, 500);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setContentsMargins(4, 2, 4, 2);
    Label1->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ListView1);
    layout->addWidget(Label1);

    connect(context_.mainWindow.childArea(), &QMdiArea::subWindowActivated, this, &TFormMonitor::subWindowActivated);
    drainTimer_.setInterval(kDrainIntervalMs);
    connect(&drainTimer_, &QTimer::timeout, this, &TFormMonitor::drainLog);

    // The window exists: frames are kept for it from now on, as many as the
    // list holds.
    context_.frameLog.setLimit(model_->rowLimit());
    context_.frameLog.setListening(true, monitorLists);
    drainTimer_.start();
}

TFormMonitor::~TFormMonitor()
{
    stopReader();
    if (!closed_)
        context_.frameLog.setListening(false);
}

void TFormMonitor::LogFrame(const Frame& f, bool sent)
{
    context_.frameLog.add(f, sent);
}

void TFormMonitor::Clear()
{
    // What was logged before Clear goes with the rows.
    context_.frameLog.takeAll();
    context_.frameLog.takeDropped();
    model_->clear();
    // The row header keeps an entry a row however few are left: a new one
    // gives that memory back.
    setRowHeader();
    showDropped();
}

void TFormMonitor::setRowHeader()
{
    auto* rows = new QHeaderView(Qt::Vertical, ListView1);
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(QFontMetrics(ListView1->font()).height() + 4);
    ListView1->setVerticalHeader(rows);
}

void TFormMonitor::drainLog()
{
    std::vector<LoggedFrame> logged = context_.frameLog.takeAll();
    const size_t lost = context_.frameLog.takeDropped();
    if (logged.empty() && lost == 0)
        return;
    std::vector<MonitorModel::Row> rows;
    rows.reserve(logged.size());
    // The log keeps only what the monitor lists (setListening).
    for (const LoggedFrame& l : logged)
        rows.push_back({l.frame.b, l.sent, l.msecsOfDay});
    std::vector<LoggedFrame>().swap(logged);
    model_->append(rows, lost);
    showDropped();
    if (rows.empty())
        return;
    ListView1->scrollToBottom();
    ListView1->viewport()->update();
}

void TFormMonitor::showDropped()
{
    const quint64 n = model_->droppedRows();
    if (n == 0) {
        Label1->hide();
        Label1->clear();
        return;
    }
    Label1->setText(Translate(kSection, QStringLiteral("Oldest rows removed:")) + QLatin1Char(' ') + QString::number(n));
    Label1->show();
}

void TFormMonitor::setRowLimit(size_t rows)
{
    model_->setRowLimit(rows);
    context_.frameLog.setLimit(rows);
    showDropped();
}

bool TFormMonitor::readerRunning() const
{
    return reader_ && reader_->running() && !reader_->stopRequested();
}

void TFormMonitor::setReadingSuspended(bool on)
{
    suspended_ = on;
    if (on)
        stopReader();
    else if (active_ && !closed_)
        startReader();
}

void TFormMonitor::startReader()
{
    if (suspended_ || closed_ || readerRunning())
        return;
    reader_ = std::make_unique<MonitorThread>(context_.core);
    reader_->start();
}

void TFormMonitor::stopReader()
{
    if (reader_) {
        reader_->stopAndWait();
        reader_.reset();
    }
}

void TFormMonitor::subWindowActivated(QMdiSubWindow* sub)
{
    if (closed_)
        return;
    if (!sub) {
        // The application itself lost the focus (a message box, a modal
        // window): the monitor stays the current child window.
        QMdiSubWindow* current = context_.mainWindow.childArea()->currentSubWindow();
        if (current && current->widget() == this)
            return;
    }
    const bool mine = sub && sub->widget() == this;
    if (mine && !active_) {
        active_ = true;
        FormActivate();
    } else if (!mine && active_) {
        active_ = false;
        FormDeactivate();
    }
}

void TFormMonitor::showEvent(QShowEvent* e)
{
    MonitorBase::showEvent(e);
    FormShow();
}

void TFormMonitor::FormShow()
{
    // The captions are looked up under their keys; a missing file or key
    // leaves the English texts.
    setWindowTitle(translateKey(kSection, QStringLiteral("Title"), QStringLiteral("Monitor")));
    for (int c = 0; c < MonitorModel::ColumnCount; ++c) {
        const QString current = model_->caption(c);
        model_->setCaption(c, translateKey(kSection, current, current));
    }
}

void TFormMonitor::FormActivate()
{
    context_.mainWindow.showContextToolBar(4);
    startReader();
}

void TFormMonitor::FormDeactivate()
{
    stopReader();
}

bool TFormMonitor::FormCloseQuery()
{
    stopReader();
    return true;
}

void TFormMonitor::FormClose()
{
    closed_ = true;
    active_ = false;
    drainTimer_.stop();
    context_.frameLog.setListening(false);
    context_.mainWindow.showContextToolBar(2);
}

void TFormMonitor::closeEvent(QCloseEvent* e)
{
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
}

}  // namespace vaskor
