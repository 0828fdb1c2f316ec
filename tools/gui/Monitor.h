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
#include <QStringList>
#include <QTableView>
#include <QTimer>

#include "core/FrameLog.h"
#include "core/gui/ChildWindows.h"

class QMdiSubWindow;

namespace vaskor {

class TFormMain;
class Worker;

// The rows of the list: twelve frame bytes, the direction and the time of
// day of the logging call. The number, the texts and the description are
// made when a row is drawn.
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

    // Appends a batch in one insertion.
    void append(const std::vector<Row>& batch);
    void clear();
    const Row& row(int i) const { return rows_[size_t(i)]; }
    QString caption(int column) const { return captions_.value(column); }
    void setCaption(int column, const QString& text);
    // Memory held by the row store.
    size_t storeBytes() const { return rows_.bytes(); }

private:
    // The rows in blocks of a fixed size: a long list grows a block at a
    // time, never by copying all it holds into a store twice as large.
    class RowStore {
    public:
        static constexpr size_t kBlockRows = 8192;
        size_t size() const { return size_; }
        const Row& operator[](size_t i) const { return blocks_[i / kBlockRows][i % kBlockRows]; }
        void push_back(const Row& r)
        {
            if (size_ == blocks_.size() * kBlockRows)
                blocks_.push_back(std::make_unique_for_overwrite<Row[]>(kBlockRows));
            blocks_[size_ / kBlockRows][size_ % kBlockRows] = r;
            ++size_;
        }
        void clear()
        {
            std::vector<std::unique_ptr<Row[]>>().swap(blocks_);
            size_ = 0;
        }
        size_t bytes() const
        {
            return blocks_.size() * kBlockRows * sizeof(Row) + blocks_.capacity() * sizeof(blocks_[0]);
        }

    private:
        std::vector<std::unique_ptr<Row[]>> blocks_;
        size_t size_ = 0;
    };
    RowStore rows_;
    QStringList captions_;
    QIcon images_[2];  // 0 sent, 1 received
    QString timeFormat_;
};

class TFormMonitor : public MonitorBase {
    Q_OBJECT
public:
    explicit TFormMonitor(TFormMain& main, QWidget* parent = nullptr);
    ~TFormMonitor() override;

    // From any thread, in the order of the link.
    void LogFrame(const Frame& f, bool sent) override;
    void Clear() override;

    QTableView* ListView1;
    MonitorModel* model() const { return model_; }

    // Whether the receive worker runs (only while this is the active child
    // window and nobody else has taken the link's reading over).
    bool readerRunning() const;
    // The traffic checker counts the link's frames itself: while suspended
    // the worker does not read.
    void setReadingSuspended(bool on);

    // Appends what the frame log holds; the drain timer calls it.
    void drainLog();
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
    void subWindowActivated(QMdiSubWindow* sub);
    void startReader();
    void stopReader();

    TFormMain& main_;
    MonitorModel* model_;
    QTimer drainTimer_;
    std::unique_ptr<Worker> reader_;
    bool active_ = false;
    bool suspended_ = false;
    bool closed_ = false;
};

}  // namespace vaskor
