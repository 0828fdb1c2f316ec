// The node list on its own: what it holds while open and closed, its rows
// and tree entries, and what it signals.
#include <gtest/gtest.h>

#include "core/NodeList.h"
#include "core/Settings.h"

using namespace vaskor;

namespace {

// Members are built in the order of declaration, so settings must stand before the list that is
// given it. The list goes on reading this object: a test may change the computer's numbers later
// and find them in the next interface row.
struct NodeListTest : ::testing::Test {
    Settings settings;
    NodeList list{settings};

    QStringList entries() const
    {
        QStringList out;
        for (int e = 0; e < list.treeEntryCount(); ++e)
            out << list.treeEntryText(e);
        return out;
    }
    QStringList captions() const
    {
        QStringList out;
        for (int r = 0; r < list.rowCount(); ++r)
            out << list.rowCaption(r);
        return out;
    }
    // A node appears in two places that the list keeps separately, a tree entry and a row. The
    // helper fills both, so that tests can compare them.
    void addNode(const QString& text)
    {
        list.addNodeEntry(text);
        list.addNodeRow(text, {});
    }
};

}  // namespace

TEST_F(NodeListTest, ClosedItHoldsNothingAndEveryChangeDoesNothing)
{
    EXPECT_FALSE(list.isOpen());
    // Each of these calls would add or alter something on an open list. While it is closed they
    // are dropped and not kept for later, as the bare tree after open() shows.
    list.ListInterface(QStringLiteral("Ethernet - NAVO 1.0"), {}, {}, {});
    addNode(QStringLiteral("(3,1)"));
    list.SetNodeListCell(QStringLiteral("(3,1)"), NodeCell::Type, QStringLiteral("x"));
    list.setNodesGroupText(QStringLiteral("Nodes (1)"));
    EXPECT_EQ(list.treeEntryCount(), 0);
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_FALSE(list.InterfaceListed());

    // Open, filled, closed and opened again: it starts afresh.
    list.open();
    EXPECT_EQ(entries(), QStringList({"Project", "Interface", "Nodes"}));
    list.ListInterface(QStringLiteral("Ethernet - NAVO 1.0"), {}, {}, {});
    addNode(QStringLiteral("(3,1)"));
    list.setNodesGroupText(QStringLiteral("Nodes (1)"));
    list.close();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.treeEntryCount(), 0);
    EXPECT_FALSE(list.InterfaceListed());
    list.open();
    EXPECT_EQ(entries(), QStringList({"Project", "Interface", "Nodes"}));
    EXPECT_EQ(list.rowCount(), 0);
}

TEST_F(NodeListTest, TheInterfaceStandsFirstInTheListAndUnderItsGroupInTheTree)
{
    list.open();
    // The node is added before the interface on purpose: the interface must move in front of a row
    // that already exists, not merely be the first to arrive.
    addNode(QStringLiteral("(3,1)"));
    // The caption (7,9) of the interface row comes from these two numbers, not from the texts
    // passed to ListInterface.
    settings.ComputerNode = 7;
    settings.ComputerGroup = 9;
    list.ListInterface(QStringLiteral("Ethernet - NAVO 1.0"), QStringLiteral("NAVO 1.0 - Ethernet"),
                       QStringLiteral("0000ABCDh"), QStringLiteral("1.0 rev.0"));
    EXPECT_EQ(entries(), QStringList({"Project", "Interface", "Ethernet - NAVO 1.0", "Nodes", "(3,1)"}));
    EXPECT_EQ(list.treeEntryKind(2), NodeList::EntryKind::Interface);
    EXPECT_EQ(captions(), QStringList({"(7,9)", "(3,1)"}));
    EXPECT_TRUE(list.isInterfaceRow(0));
    EXPECT_FALSE(list.isInterfaceRow(1));
    EXPECT_EQ(list.rowCell(0, NodeCell::SerialNumber), QStringLiteral("0000ABCDh"));

    // Clearing the nodes keeps the interface; another listing replaces its
    // entry and adds a row; unlisting takes one row and every entry.
    list.clearNodes();
    EXPECT_EQ(entries(), QStringList({"Project", "Interface", "Ethernet - NAVO 1.0", "Nodes"}));
    EXPECT_EQ(captions(), QStringList({"(7,9)"}));
    list.ListInterface(QStringLiteral("Ethernet - NAVO 1.1"), {}, {}, {});
    EXPECT_EQ(entries(), QStringList({"Project", "Interface", "Ethernet - NAVO 1.1", "Nodes"}));
    EXPECT_EQ(captions(), QStringList({"(7,9)", "(7,9)"}));
    list.UnlistInterface();
    EXPECT_EQ(entries(), QStringList({"Project", "Interface", "Nodes"}));
    EXPECT_EQ(captions(), QStringList({"(7,9)"}));
    EXPECT_FALSE(list.InterfaceListed());
}

TEST_F(NodeListTest, RowsAndEntriesKeepTheirKeysWhileOthersComeAndGo)
{
    list.open();
    addNode(QStringLiteral("(3,1)"));
    // Row numbers shift when the interface is put in front, here from 0 to 1, and the caption
    // changes too. The key is the only thing that still identifies the row.
    const quint64 row = list.rowKey(0);
    const quint64 entry = list.treeEntryKey(list.FindTreeNodeIndex(QStringLiteral("(3,1)")));
    list.ListInterface(QStringLiteral("Ethernet - NAVO 1.0"), {}, {}, {});
    // The tree entry is found by its old text, the row by its number. Both have to be renamed,
    // since neither call changes the other.
    list.SetTreeNodeText(QStringLiteral("(3,1)"), QStringLiteral("(7,2)"));
    list.setRowCaption(1, QStringLiteral("(7,2)"));
    EXPECT_EQ(list.rowKey(1), row);
    EXPECT_EQ(list.treeEntryKey(list.FindTreeNodeIndex(QStringLiteral("(7,2)"))), entry);
    EXPECT_NE(list.rowKey(0), row);
}

TEST_F(NodeListTest, ACellChangeSignalsItsRowAndAStructureChangeTheWhole)
{
    list.open();
    addNode(QStringLiteral("(3,1)"));
    addNode(QStringLiteral("(5,2)"));
    QList<int> rows;
    int whole = 0;
    // The signals are connected after the nodes were added, so the counts below start at zero and
    // hold only the later changes.
    QObject::connect(&list, &NodeList::rowChanged, [&](int r) { rows << r; });
    QObject::connect(&list, &NodeList::changed, [&] { ++whole; });
    list.SetNodeListCell(QStringLiteral("(5,2)"), NodeCell::SupplyVoltage, QStringLiteral("12.03V"));
    // The description is given as eight bytes filled up with zeros; the cell shows only the four
    // characters before the first zero.
    list.AppendNodeListCell(QStringLiteral("(5,2)"), NodeCell::Description, QByteArray("Hall\0\0\0\0", 8));
    list.SetNodeListCell(QStringLiteral("(9,9)"), NodeCell::Type, QStringLiteral("x"));  // no such row
    // Both changes fell on (5,2), which is row 1. The call for (9,9) neither signalled nor created
    // a row.
    EXPECT_EQ(rows, QList<int>({1, 1}));
    EXPECT_EQ(whole, 0);
    EXPECT_EQ(list.rowCell(1, NodeCell::Description), QStringLiteral("Hall"));

    // One row marked at a time; each row whose mark changes is told.
    rows.clear();
    list.markRow(0);
    list.markRow(1);
    EXPECT_FALSE(list.rowMarked(0));
    EXPECT_TRUE(list.rowMarked(1));
    // Marking row 0 tells row 0. Marking row 1 then tells row 0, which loses its mark, and row 1,
    // which gains it.
    EXPECT_EQ(rows, QList<int>({0, 0, 1}));
    list.SetNodeTreeIcon(QStringLiteral("(5,2)"), true);
    // The programming state is looked up through the entry's text, because a tree index differs
    // from the row number.
    EXPECT_TRUE(list.treeEntryProgramming(list.FindTreeNodeIndex(QStringLiteral("(5,2)"))));
    EXPECT_EQ(whole, 1);
}
