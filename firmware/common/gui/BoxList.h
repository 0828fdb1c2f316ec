#pragma once
// The box list of a Configure tab: one fixed row per shown box with its
// check mark (the box's enable bit as edited) and its four cells.

#include <QTreeWidget>

#include "firmware/common/BoxRecords.h"

namespace vaskor::boxlist {

// The columns of a box list: "Box", "Execute instruction", "with delay"
// (without `delay` none, and the instruction column is wider), "when node"
// and the last one, titled `last`; their widths in that order (none: 40,
// 160, 80, 110, 110, or without the delay 40, 240, 110, 110); whether the
// list draws grid lines between its rows and columns.
struct Columns {
    bool delay = true;
    QString last = QStringLiteral("sends");
    QList<int> widths{};
    bool gridLines = true;
};
QTreeWidget* make(QWidget* parent, int rows, bool checkMarks = true, const Columns& columns = {});
// Every row's cells "-" (the check marks stay).
void clearRows(QTreeWidget* list);
// Row k's cells "Execute instruction", "with delay", "when node" and the last
// (the delay left out when the list has no such column).
void setCells(QTreeWidget* list, int row, const std::array<QString, 4>& cells);
// Every cell of row k "-".
void clearRow(QTreeWidget* list, int row);
// Every row "-" and unticked.
void reset(QTreeWidget* list);
// Fills the rows from an image (check marks too when withMarks); false at
// the first box that the listing cannot show, the rows before it filled.
bool fill(QTreeWidget* list, const Byte* image, const box::Layout& l, const box::Listing& listing, bool withMarks);
bool marksDiffer(const QTreeWidget* list, const Byte* image, const box::Layout& l);
// The enable bytes of the shown rows rebuilt from the check marks.
void marksToImage(const QTreeWidget* list, Byte* image, const box::Layout& l);
int selectedRow(const QTreeWidget* list);
void setMark(QTreeWidget* list, int row, bool on);

}  // namespace vaskor::boxlist
