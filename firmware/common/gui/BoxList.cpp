#include "firmware/common/gui/BoxList.h"

#include <array>

#include <QHeaderView>

#include "core/gui/GridLines.h"

namespace vaskor::boxlist {

namespace {
// The list's columns of the four cells of a row (-1: not shown).
constexpr std::array<int, 4> kWithDelay{1, 2, 3, 4};
constexpr std::array<int, 4> kWithoutDelay{1, -1, 2, 3};

const std::array<int, 4>& columnsOf(const QTreeWidget* list)
{
    return list->columnCount() == 5 ? kWithDelay : kWithoutDelay;
}
}  // namespace

QTreeWidget* make(QWidget* parent, int rows, bool checkMarks, const Columns& columns)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("ListView1"));
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (columns.gridLines)
        showGridLines(list);
    QStringList titles = {QStringLiteral("Box"), QStringLiteral("Execute instruction"), QStringLiteral("with delay"),
                          QStringLiteral("when node"), columns.last};
    QList<int> widths = {40, 160, 80, 110, 110};
    if (!columns.delay) {
        titles.removeAt(2);
        widths = {40, 240, 110, 110};
    }
    if (!columns.widths.isEmpty())
        widths = columns.widths;
    list->setHeaderLabels(titles);
    list->header()->setSectionsClickable(false);
    for (int c = 0; c < widths.size(); ++c)
        list->setColumnWidth(c, widths[c]);
    for (int k = 0; k < rows; ++k) {
        auto* it = new QTreeWidgetItem(QStringList{QString::number(k + 1)});
        list->addTopLevelItem(it);
        if (checkMarks) {
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(0, Qt::Unchecked);
        }
        for (int c = 1; c < titles.size(); ++c)
            it->setText(c, QStringLiteral("-"));
    }
    // The box numbers with their check boxes are never cut, in any font.
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    return list;
}

void setCells(QTreeWidget* list, int row, const std::array<QString, 4>& cells)
{
    const auto& columns = columnsOf(list);
    for (int c = 0; c < 4; ++c)
        if (columns[c] > 0)
            list->topLevelItem(row)->setText(columns[c], cells[c]);
}

void clearRow(QTreeWidget* list, int row)
{
    for (int c = 1; c < list->columnCount(); ++c)
        list->topLevelItem(row)->setText(c, QStringLiteral("-"));
}

void clearRows(QTreeWidget* list)
{
    for (int k = 0; k < list->topLevelItemCount(); ++k)
        clearRow(list, k);
}

void reset(QTreeWidget* list)
{
    for (int k = 0; k < list->topLevelItemCount(); ++k)
        list->topLevelItem(k)->setCheckState(0, Qt::Unchecked);
    clearRows(list);
}

bool fill(QTreeWidget* list, const Byte* image, const box::Layout& l, const box::Listing& listing, bool withMarks)
{
    const int rows = list->topLevelItemCount();
    if (withMarks)
        for (int k = 0; k < rows; ++k)
            setMark(list, k, box::enabled(image, l, k));
    for (int k = 0; k < rows; ++k) {
        const auto row = box::rowTexts(listing, box::entryAt(image, l, k), box::compareFlags(image, l, k));
        if (!row)
            return false;
        setCells(list, k, *row);
    }
    return true;
}

bool marksDiffer(const QTreeWidget* list, const Byte* image, const box::Layout& l)
{
    for (int k = 0; k < list->topLevelItemCount(); ++k)
        if ((list->topLevelItem(k)->checkState(0) == Qt::Checked) != box::enabled(image, l, k))
            return true;
    return false;
}

void marksToImage(const QTreeWidget* list, Byte* image, const box::Layout& l)
{
    const int rows = list->topLevelItemCount();
    for (int k = 0; k < rows; ++k) {
        if (k % 8 == 0)
            image[l.enableBits + k / 8] = 0;
        box::setEnabled(image, l, k, list->topLevelItem(k)->checkState(0) == Qt::Checked);
    }
}

int selectedRow(const QTreeWidget* list)
{
    QTreeWidgetItem* it = list->currentItem();
    return it && it->isSelected() ? list->indexOfTopLevelItem(it) : -1;
}

void setMark(QTreeWidget* list, int row, bool on)
{
    list->topLevelItem(row)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

}  // namespace vaskor::boxlist
