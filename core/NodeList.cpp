/*
 * Keeps two parallel lists, table rows and tree entries, which share one key counter but are
 * changed separately: renaming a row leaves its tree entry as it was, and the reverse. Calls that
 * add, remove or look up do so by node text, by index or by entry kind, and a change is announced
 * by a signal once it is made. Adding rows or entries needs open() first. Descriptions are held as
 * Cp1250 bytes and turned into text only when a cell is read.
 */
#include "core/NodeList.h"

#include "core/Cp1250.h"
#include "core/Frame.h"
#include "core/Settings.h"

namespace vaskor {

namespace {
// Whether a tree entry's text names nodeText ("Nodes (12)" names "Nodes").
bool entryNames(const QString& entryText, const QString& nodeText)
{
    // The search starts at 1 so that a node text such as "(1,2)", whose bracket is at 0, is
    // compared whole. For "Nodes (12)" the bracket is at 6 and left(5) gives "Nodes", dropping the
    // space too.
    const int open = entryText.indexOf(QLatin1Char('('), 1);
    return (open >= 1 ? QStringView(entryText).left(open - 1) : QStringView(entryText)) == nodeText;
}
}  // namespace

int FindTreeNodeIndex(const QStringList& texts, const QString& nodeText)
{
    for (int i = 0; i < texts.size(); ++i)
        if (entryNames(texts[i], nodeText))
            return i;
    return -1;
}

// The settings are kept by reference, so they must outlive the list; ListInterface reads the
// computer ID from them at the time of its call.
NodeList::NodeList(const Settings& settings, QObject* parent) : QObject(parent), settings_(settings) {}

NodeList::~NodeList() = default;

namespace {
bool validCell(int cell)
{
    return cell >= 0 && cell < NodeCell::Count;
}
}  // namespace

void NodeList::open()
{
    if (open_)
        return;
    open_ = true;
    // Other code relies on this order: the interface entry goes in right behind its group, and
    // node entries are appended behind the last one. close() does not reset nextKey_, so keys from
    // an earlier opening are not given out again.
    entries_ = {makeEntry(EntryKind::Project, QStringLiteral("Project")),
                makeEntry(EntryKind::InterfaceGroup, QStringLiteral("Interface")),
                makeEntry(EntryKind::NodesGroup, QStringLiteral("Nodes"))};
    emit changed();
}

void NodeList::close()
{
    if (!open_)
        return;
    open_ = false;
    interfaceListed_ = false;
    rows_.clear();
    entries_.clear();
    emit changed();
}

// --- rows ---------------------------------------------------------------------

NodeList::Row* NodeList::rowAt(int row)
{
    return row >= 0 && row < rows_.size() ? &rows_[row] : nullptr;
}

const NodeList::Row* NodeList::rowAt(int row) const
{
    return row >= 0 && row < rows_.size() ? &rows_[row] : nullptr;
}

// Brings any cell list to exactly NodeCell::Count cells, missing ones empty, so that a valid cell
// index can be used without a size check. The Description's slot in cells stays empty and only
// keeps the other indexes in place.
NodeList::Row NodeList::makeRow(const QString& caption, bool interface, const QStringList& cells)
{
    Row r;
    r.key = nextKey_++;
    r.caption = caption;
    r.interface = interface;
    r.description = toCp1250(cells.value(NodeCell::Description));
    for (int c = 0; c < NodeCell::Count; ++c)
        r.cells << (c == NodeCell::Description ? QString() : cells.value(c));
    return r;
}

int NodeList::FindNodeRow(const QString& text) const
{
    for (int r = 0; r < rows_.size(); ++r)
        if (rows_[r].caption.compare(text, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

QString NodeList::rowCaption(int row) const
{
    const Row* r = rowAt(row);
    return r ? r->caption : QString();
}

void NodeList::setRowCaption(int row, const QString& caption)
{
    if (Row* r = rowAt(row)) {
        r->caption = caption;
        emit rowChanged(row);
    }
}

QString NodeList::rowCell(int row, int cell) const
{
    const Row* r = rowAt(row);
    if (!r || !validCell(cell))
        return {};
    return cell == NodeCell::Description ? nodeTextField(r->description) : r->cells[cell];
}

QByteArray NodeList::rowDescriptionBytes(int row) const
{
    const Row* r = rowAt(row);
    return r ? r->description : QByteArray();
}

bool NodeList::isInterfaceRow(int row) const
{
    const Row* r = rowAt(row);
    return r && r->interface;
}

// Signals only rows whose mark flips: moving it from row 2 to row 4 emits rowChanged(2) and
// rowChanged(4).
void NodeList::markRow(int row)
{
    for (int i = 0; i < rows_.size(); ++i) {
        const bool marked = i == row;
        if (rows_[i].marked != marked) {
            rows_[i].marked = marked;
            emit rowChanged(i);
        }
    }
}

bool NodeList::rowMarked(int row) const
{
    const Row* r = rowAt(row);
    return r && r->marked;
}

// Keys start at 1, so 0 means there is no such row.
quint64 NodeList::rowKey(int row) const
{
    const Row* r = rowAt(row);
    return r ? r->key : 0;
}

void NodeList::SetNodeListCell(const QString& text, int cell, const QString& value)
{
    const int row = FindNodeRow(text);
    Row* r = rowAt(row);
    if (!r || !validCell(cell))
        return;
    if (cell == NodeCell::Description)
        r->description = toCp1250(value);
    else
        r->cells[cell] = value;
    emit rowChanged(row);
}

// Description bytes are joined raw, so a text arriving in pieces keeps even what follows a NUL,
// which rowCell does not show.
void NodeList::AppendNodeListCell(const QString& text, int cell, const QByteArray& bytes)
{
    const int row = FindNodeRow(text);
    Row* r = rowAt(row);
    if (!r || !validCell(cell))
        return;
    if (cell == NodeCell::Description)
        r->description += bytes;
    else
        r->cells[cell] += fromCp1250(bytes);
    emit rowChanged(row);
}

void NodeList::addNodeRow(const QString& text, const QStringList& cells)
{
    if (!open_)
        return;
    rows_ << makeRow(text, false, cells);
    emit changed();
}

void NodeList::ListInterface(const QString& treeText, const QString& type, const QString& serial,
                             const QString& hardwareVersion)
{
    if (!open_)
        return;
    removeEntries(EntryKind::Interface);
    // With the fixed entries, the group is at 1 and the interface lands at 2, pushing the nodes
    // group to 3.
    int at = 0;
    while (at < entries_.size() && entries_[at].kind != EntryKind::InterfaceGroup)
        ++at;
    entries_.insert(at + 1, makeEntry(EntryKind::Interface, treeText));
    rows_.prepend(makeRow(nodeText(settings_.ComputerNode, settings_.ComputerGroup), true,
                          {QString(), type, serial, hardwareVersion}));
    interfaceListed_ = true;
    emit changed();
}

void NodeList::UnlistInterface()
{
    if (!open_)
        return;
    removeEntries(EntryKind::Interface);
    if (interfaceListed_) {
        // The interface row is the first one because ListInterface prepends it and addNodeRow only
        // appends.
        rows_.removeFirst();
        interfaceListed_ = false;
    }
    emit changed();
}

void NodeList::clearNodes()
{
    if (!open_)
        return;
    removeEntries(EntryKind::Node);
    // The interface row stays.
    rows_.resize(interfaceListed_ ? 1 : 0);
    emit changed();
}

// --- tree entries -----------------------------------------------------------------

NodeList::Entry NodeList::makeEntry(EntryKind kind, const QString& text)
{
    return Entry{nextKey_++, kind, text, false};
}

void NodeList::removeEntries(EntryKind kind)
{
    entries_.removeIf([kind](const Entry& e) { return e.kind == kind; });
}

// An index out of range answers a default entry's kind, which is Node, so the index has to be
// checked before the kind is trusted.
NodeList::EntryKind NodeList::treeEntryKind(int index) const
{
    return entries_.value(index).kind;
}

QString NodeList::treeEntryText(int index) const
{
    return entries_.value(index).text;
}

// An unchanged text returns before the signal, sparing views a refresh; a failed search's -1 from
// SetTreeNodeText ends here too.
void NodeList::setTreeEntryText(int index, const QString& text)
{
    if (index < 0 || index >= entries_.size() || entries_[index].text == text)
        return;
    entries_[index].text = text;
    emit changed();
}

bool NodeList::treeEntryProgramming(int index) const
{
    return entries_.value(index).programming;
}

quint64 NodeList::treeEntryKey(int index) const
{
    return entries_.value(index).key;
}

int NodeList::FindTreeNodeIndex(const QString& nodeText) const
{
    for (int i = 0; i < entries_.size(); ++i)
        if (entryNames(entries_[i].text, nodeText))
            return i;
    return -1;
}

void NodeList::SetTreeNodeText(const QString& oldText, const QString& newText)
{
    setTreeEntryText(FindTreeNodeIndex(oldText), newText);
}

void NodeList::SetNodeTreeIcon(const QString& nodeText, bool programming)
{
    const int index = FindTreeNodeIndex(nodeText);
    if (index < 0)
        return;
    entries_[index].programming = programming;
    emit changed();
}

void NodeList::addNodeEntry(const QString& nodeText)
{
    if (!open_)
        return;
    entries_ << makeEntry(EntryKind::Node, nodeText);
    emit changed();
}

// Finds the group by kind, not by text, so it works whatever count the present text carries.
void NodeList::setNodesGroupText(const QString& text)
{
    for (int i = 0; i < entries_.size(); ++i)
        if (entries_[i].kind == EntryKind::NodesGroup)
            setTreeEntryText(i, text);
}

}  // namespace vaskor
