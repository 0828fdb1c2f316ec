#pragma once
// The node list: what the program knows of the bus while a project window is
// open. Its rows, one a node, found by the node text "(node,group)", with
// the seven cells of the list and the description's own bytes; and the
// entries of the project tree in tree order: the project, its interface and
// nodes groups, the interface and the nodes found.
//
// The core lists the interface in it and marks a node's programming mode;
// the search, the node information requests and the node tools fill and
// rename rows and entries; the identity panels of the firmware and settings
// windows read their target's row; the project window shows it all and
// keeps its view of it when it changes.
//
// The list belongs to the user-interface thread and is read and changed
// there only. Workers hand their changes over: the core through its host
// (Host::callOnUi), the search through its window's queued calls.
//
// While no project window is open the list is closed: it holds nothing and
// a change does nothing. open() starts it with the three fixed entries and
// no rows; close() forgets everything (the project file keeps no node list,
// so a project window opened again starts empty).

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace vaskor {

struct Settings;

// Cells of a row by index (column minus one).
namespace NodeCell {
constexpr int Description = 0;
constexpr int Type = 1;
constexpr int SerialNumber = 2;
constexpr int HardwareVersion = 3;
constexpr int FirmwareVersion = 4;
constexpr int BootloaderVersion = 5;
constexpr int SupplyVoltage = 6;
constexpr int Count = 7;
}  // namespace NodeCell

// The absolute index (tree order, from 0) of the first tree entry whose
// text equals nodeText, letter case significant; -1 when none. An entry
// text with "(" after its first character is compared without the part
// from the character before that "(" on ("Nodes (12)" as "Nodes").
int FindTreeNodeIndex(const QStringList& entryTextsInTreeOrder, const QString& nodeText);

class NodeList : public QObject {
    Q_OBJECT
public:
    // The interface row's caption is the computer ID of these settings.
    explicit NodeList(const Settings& settings, QObject* parent = nullptr);
    ~NodeList() override;

    // --- while a project window is open
    void open();
    void close();
    bool isOpen() const { return open_; }

    // --- rows, in list order: the interface row first while it is listed
    int rowCount() const { return int(rows_.size()); }
    // The first row whose caption equals nodeText as a whole, letter case
    // aside; -1 when none. Every reader and writer of a node's row finds it
    // so.
    int FindNodeRow(const QString& nodeText) const;
    QString rowCaption(int row) const;
    void setRowCaption(int row, const QString& caption);
    // The cell's text; the Description shows its bytes up to the first NUL.
    QString rowCell(int row, int cell) const;
    QByteArray rowDescriptionBytes(int row) const;
    bool isInterfaceRow(int row) const;
    // The row of the entry last clicked in the tree is marked; at most one
    // row is. -1 marks none.
    void markRow(int row);
    bool rowMarked(int row) const;
    // Names a row for as long as it exists, wherever rows come and go.
    quint64 rowKey(int row) const;

    // The cell of the row FindNodeRow finds is set, or extended by the bytes
    // (the Description keeps them as they are; another cell shows them as
    // text); nothing without such a row.
    void SetNodeListCell(const QString& nodeText, int cell, const QString& text);
    void AppendNodeListCell(const QString& nodeText, int cell, const QByteArray& bytes);
    // A node's row at the end of the list, with cells 0..6.
    void addNodeRow(const QString& nodeText, const QStringList& cells);

    // The identified interface: its entry (the tree text) replaces any other
    // under the interface group, and a row (the computer ID's node text,
    // Type, Serial Number and Hardware Version) is inserted first.
    void ListInterface(const QString& treeText, const QString& type, const QString& serial,
                       const QString& hardwareVersion);
    // Removes the interface entries, and the first row when the interface is
    // listed; node rows and entries stay.
    void UnlistInterface();
    bool InterfaceListed() const { return interfaceListed_; }

    // Removes the node entries and every row but the interface row.
    void clearNodes();

    // --- tree entries, in tree order
    enum class EntryKind { Project, InterfaceGroup, NodesGroup, Interface, Node };
    int treeEntryCount() const { return int(entries_.size()); }
    EntryKind treeEntryKind(int index) const;
    QString treeEntryText(int index) const;
    void setTreeEntryText(int index, const QString& text);
    // A node entry while its node is in programming mode.
    bool treeEntryProgramming(int index) const;
    quint64 treeEntryKey(int index) const;
    int FindTreeNodeIndex(const QString& nodeText) const;
    // The entry found by its node text gets the new text (nothing when
    // there is none).
    void SetTreeNodeText(const QString& oldText, const QString& newText);
    void SetNodeTreeIcon(const QString& nodeText, bool programming);
    // A node's entry at the end of the nodes group.
    void addNodeEntry(const QString& nodeText);
    void setNodesGroupText(const QString& text);

signals:
    // Rows or entries came or went, or an entry changed.
    void changed();
    // The caption, a cell or the mark of one row changed.
    void rowChanged(int row);

private:
    struct Row {
        quint64 key = 0;
        QString caption;
        bool interface = false;
        bool marked = false;
        QByteArray description;
        QStringList cells;  // 0..6; the Description's text is made from its bytes
    };
    struct Entry {
        quint64 key = 0;
        EntryKind kind = EntryKind::Node;
        QString text;
        bool programming = false;
    };
    Row* rowAt(int row);
    const Row* rowAt(int row) const;
    Row makeRow(const QString& caption, bool interface, const QStringList& cells);
    Entry makeEntry(EntryKind kind, const QString& text);
    void removeEntries(EntryKind kind);

    const Settings& settings_;
    bool open_ = false;
    bool interfaceListed_ = false;
    quint64 nextKey_ = 1;
    QList<Row> rows_;
    QList<Entry> entries_;
};

}  // namespace vaskor
