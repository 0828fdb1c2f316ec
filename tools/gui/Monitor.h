#pragma once
// The bus monitor: an MDI child that lists the node frames the program sends
// and receives, one row per frame, with a description of each. While it is
// the active child window its worker keeps reading the link, so that frames
// nobody else reads are listed too.

#include <array>
#include <atomic>
#include <memory>
#include <vector>
#include <QAbstractTableModel>
#include <QIcon>
#include <QLabel>
#include <QStringList>
#include <QTableView>
#include <QTimer>

#include "core/FrameLog.h"
#include "core/gui/ChildWindows.h"
#include "core/gui/WindowContext.h"

class QMdiSubWindow;

namespace vaskor {

class Worker;

// The rows of the list: twelve frame bytes, the direction and the time of
// day of the logging call. The number, the texts and the description are
// made when a row is drawn. The list keeps at most a limit of rows: beyond
// it the oldest are dropped (a slice at a time) and counted, and the rows
// keep their numbers.
class MonitorModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Row {
        std::array<Byte, 12> bytes;
        bool sent;
        qint32 msecsOfDay;
    };
    enum Column { TypeColumn, NoColumn, TimeColumn, FrameColumn, NoteColumn, ColumnCount };

    explicit MonitorModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static constexpr size_t kMaxRows = FrameLog::kDefaultLimit;  // 2,097,152

    // Appends a batch in one insertion, dropping the oldest rows beyond the
    // limit; `alreadyDropped` frames never reached the list.
    void append(const std::vector<Row>& batch, size_t alreadyDropped = 0);
    // Empties the list and gives its memory back.
    void clear();
    const Row& row(int i) const { return rows_[size_t(i)]; }
    // Rows dropped since the list was last emptied.
    quint64 droppedRows() const { return dropped_; }
    size_t rowLimit() const { return limit_; }
    void setRowLimit(size_t rows);
    QString caption(int column) const { return captions_.value(column); }
    void setCaption(int column, const QString& text);
    // Memory held by the row store.
    size_t storeBytes() const { return rows_.bytes(); }

private:
    // The rows in blocks of a fixed size: a long list grows a block at a
    // time, never by copying all it holds into a store twice as large.
    // The oldest rows go from the front: a block is freed once none of its
    // rows is left.
    class RowStore {
    public:
        static constexpr size_t kBlockRows = 8192;
        size_t size() const { return size_; }
        const Row& operator[](size_t i) const
        {
            const size_t j = head_ + i;
            return blocks_[j / kBlockRows][j % kBlockRows];
        }
        void push_back(const Row& r)
        {
            const size_t end = head_ + size_;
            if (end == blocks_.size() * kBlockRows)
                blocks_.push_back(std::make_unique_for_overwrite<Row[]>(kBlockRows));
            blocks_[end / kBlockRows][end % kBlockRows] = r;
            ++size_;
        }
        void dropFront(size_t n)
        {
            n = std::min(n, size_);
            head_ += n;
            size_ -= n;
            const size_t freed = head_ / kBlockRows;
            blocks_.erase(blocks_.begin(), blocks_.begin() + std::ptrdiff_t(freed));
            head_ -= freed * kBlockRows;
        }
        void clear()
        {
            std::vector<std::unique_ptr<Row[]>>().swap(blocks_);
            head_ = size_ = 0;
        }
        size_t bytes() const
        {
            return blocks_.size() * kBlockRows * sizeof(Row) + blocks_.capacity() * sizeof(blocks_[0]);
        }

    private:
        std::vector<std::unique_ptr<Row[]>> blocks_;
        size_t head_ = 0;  // the first row's place in the first block
        size_t size_ = 0;
    };
    // The n oldest rows go, counted as dropped.
    void dropOldest(size_t n);

    RowStore rows_;
    size_t limit_ = kMaxRows;
    quint64 dropped_ = 0;
    QStringList captions_;
    QIcon images_[2];  // 0 sent, 1 received
    QString timeFormat_;
};

class TFormMonitor : public MonitorBase {
    Q_OBJECT
public:
    explicit TFormMonitor(const WindowContext& context, QWidget* parent = nullptr);
    ~TFormMonitor() override;

    // From any thread, in the order of the link.
    void LogFrame(const Frame& f, bool sent) override;
    void Clear() override;

    QTableView* ListView1;
    // Below the list while rows were dropped: how many.
    QLabel* Label1;
    MonitorModel* model() const { return model_; }

    // Whether the receive worker runs (only while this is the active child
    // window and nobody else has taken the link's reading over).
    bool readerRunning() const;
    // The traffic checker counts the link's frames itself: while suspended
    // the worker does not read.
    void setReadingSuspended(bool on);

    // Appends what the frame log holds; the drain timer calls it.
    void drainLog();
    // The most rows the list keeps (MonitorModel::kMaxRows unless changed).
    void setRowLimit(size_t rows);
    static constexpr int kDrainIntervalMs = 40;

public slots:
    void FormShow();
    void FormActivate();
    void FormDeactivate();
    bool FormCloseQuery();
    void FormClose();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void showDropped();
    void setRowHeader();
    void subWindowActivated(QMdiSubWindow* sub);
    void startReader();
    void stopReader();

    WindowContext context_;
    MonitorModel* model_;
    QTimer drainTimer_;
    std::unique_ptr<Worker> reader_;
    bool active_ = false;
    bool suspended_ = false;
    bool closed_ = false;
};

}  // namespace vaskor
