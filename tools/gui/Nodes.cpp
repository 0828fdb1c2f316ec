#include "tools/gui/Nodes.h"

#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "core/Cp1250.h"
#include "core/Functions.h"
#include "core/Language.h"
#include "core/NodeList.h"
#include "core/Settings.h"
#include "core/gui/Dialogs.h"
#include "core/gui/GridLines.h"
#include "core/gui/WindowRegistry.h"
#include "tools/NodeInfo.h"
#include "tools/gui/ToolWindows.h"

namespace vaskor {

namespace {

const QString kNodes = QStringLiteral("Nodes");

// The eight pictures of the tree and the list, drawn here.
QPixmap picture(int n)
{
    return drawnPicture(16, [n](QPainter& g) {
        switch (n) {
        case TFormNodes::NodeImage:  // a node: a grey module
            g.setBrush(QColor(0x90, 0x90, 0x90));
            g.drawRoundedRect(2, 3, 12, 10, 2, 2);
            break;
        case TFormNodes::ProjectImage:  // the project: a folder
            g.setBrush(QColor(0xE8, 0xC0, 0x50));
            g.drawRect(1, 4, 14, 10);
            g.drawRect(1, 2, 6, 2);
            break;
        case TFormNodes::InterfaceImage:  // the interface: a plug
            g.setBrush(QColor(0x40, 0x70, 0xC0));
            g.drawRect(3, 5, 10, 8);
            g.drawLine(6, 1, 6, 5);
            g.drawLine(10, 1, 10, 5);
            break;
        case TFormNodes::NodesImage:  // the nodes group: three modules
            g.setBrush(QColor(0x60, 0xA0, 0x60));
            g.drawRect(1, 9, 4, 5);
            g.drawRect(6, 9, 4, 5);
            g.drawRect(11, 9, 4, 5);
            g.drawLine(3, 9, 3, 4);
            g.drawLine(13, 9, 13, 4);
            g.drawLine(3, 4, 13, 4);
            break;
        case TFormNodes::SelectedImage:  // a chosen node: a green module
            g.setBrush(QColor(0x30, 0xB0, 0x30));
            g.drawRoundedRect(2, 3, 12, 10, 2, 2);
            break;
        case TFormNodes::ProgrammingImage:  // a node in programming mode: red
            g.setBrush(QColor(0xD0, 0x30, 0x30));
            g.drawRoundedRect(2, 3, 12, 10, 2, 2);
            break;
        case TFormNodes::MarkImage:  // the mark of the row last clicked: an arrow
            g.setBrush(Qt::black);
            g.drawPolygon(QPolygon({QPoint(4, 3), QPoint(12, 8), QPoint(4, 13)}));
            break;
        default:  // spare: a dot
            g.setBrush(Qt::darkGray);
            g.drawEllipse(5, 5, 6, 6);
            break;
        }
    });
}

// The four pictures of the menus.
QIcon menuPicture(int n)
{
    static const QColor colours[4] = {QColor(0x40, 0x70, 0xC0), QColor(0xD0, 0x60, 0x20), QColor(0x30, 0xA0, 0x30),
                                      QColor(0x70, 0x70, 0x70)};
    return QIcon(drawnPicture(16, [n](QPainter& g) {
        g.setBrush(colours[n & 3]);
        g.drawEllipse(2, 2, 12, 12);
    }));
}

// The designed widths of the node list's columns.
constexpr int kColumnWidths[8] = {100, 110, 200, 100, 100, 200, 100, 100};

// The node list's first column fits its caption and the widest node text
// with the row's two pictures, in the list's font and style, and is never
// narrower than its designed width.
void fitNodeColumn(QTreeWidget* list, int designed)
{
    const QFontMetrics text(list->font());
    QStyle* style = list->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int node = list->iconSize().width() + 6 * margin + text.horizontalAdvance(QStringLiteral("(255,255)"));
    const int caption = text.horizontalAdvance(list->headerItem()->text(0)) +
                        4 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list->header());
    list->setColumnWidth(0, std::max({designed, node, caption}));
}

}  // namespace

// --- the tree control ------------------------------------------------------

void NodesTree::mousePressEvent(QMouseEvent* e)
{
    QTreeWidget::mousePressEvent(e);
    const QPoint p = e->position().toPoint();
    emit pressed(e->button(), e->modifiers(), p.x(), p.y());
}

void NodesTree::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTreeWidget::mouseDoubleClickEvent(e);
    // Only the left button double-clicks; a second press of another button
    // is a press like the first.
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
    const QPoint p = e->position().toPoint();
    emit pressed(e->button(), e->modifiers(), p.x(), p.y());
}

void NodesTree::keyReleaseEvent(QKeyEvent* e)
{
    QTreeWidget::keyReleaseEvent(e);
    if (!e->isAutoRepeat())
        emit keyReleased(e->key(), e->modifiers());
}

// --- the window ---------------------------------------------------------------

QIcon TFormNodes::image(int number)
{
    return QIcon(picture(number));
}

TFormNodes::TFormNodes(const WindowContext& context, QWidget* parent)
    : ProjectWindowBase(parent), context_(context), nodes_(context.nodeList)
{
    setObjectName(QStringLiteral("FormNodes"));
    setWindowTitle(QStringLiteral("Nodes"));
    resize(800, 400);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    layout->addWidget(Splitter1);

    TreeView1 = new NodesTree(Splitter1);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView1->setIconSize(QSize(16, 16));
    connect(TreeView1, &NodesTree::pressed, this, &TFormNodes::TreeView1MouseDown);
    connect(TreeView1, &NodesTree::doubleClicked, this, &TFormNodes::TreeView1DblClick);
    connect(TreeView1, &NodesTree::keyReleased, this, &TFormNodes::TreeView1KeyUp);

    ListView1 = new QTreeWidget(Splitter1);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setSortingEnabled(false);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setIconSize(QSize(32, 16));
    showGridLines(ListView1);
    ListView1->header()->setSectionsClickable(false);
    ListView1->header()->setSectionsMovable(false);
    const QStringList captions = {QStringLiteral("(Node,Group)"),     QStringLiteral("Description"),
                                  QStringLiteral("Type"),             QStringLiteral("Serial Number"),
                                  QStringLiteral("Hardware Version"), QStringLiteral("Firmware Version"),
                                  QStringLiteral("Bootloader Version"), QStringLiteral("Supply Voltage")};
    ListView1->setColumnCount(8);
    ListView1->setHeaderLabels(captions);
    for (int c = 0; c < 8; ++c)
        ListView1->setColumnWidth(c, kColumnWidths[c]);
    fitNodeColumn(ListView1, kColumnWidths[0]);

    Splitter1->addWidget(TreeView1);
    Splitter1->addWidget(ListView1);
    Splitter1->setSizes({250, 550});
    Splitter1->setStretchFactor(1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    GeneralSettings1 = PopupMenu1->addAction(menuPicture(0), QStringLiteral("General Settings"));
    GeneralSettings1->setObjectName(QStringLiteral("GeneralSettings1"));
    PopupMenu1->addSeparator();
    Reset1 = PopupMenu1->addAction(menuPicture(1), QStringLiteral("Node Restart"));
    Reset1->setObjectName(QStringLiteral("Reset1"));
    Refreshlist1 = PopupMenu1->addAction(menuPicture(2), QStringLiteral("Refresh node info"));
    Refreshlist1->setObjectName(QStringLiteral("Refreshlist1"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    GeneralSettings2 = PopupMenu2->addAction(menuPicture(3), QStringLiteral("General Settings"));
    GeneralSettings2->setObjectName(QStringLiteral("GeneralSettings2"));
    for (QAction* a : {GeneralSettings1, Reset1, Refreshlist1, GeneralSettings2})
        a->setData(a->text());  // the English caption, the key of every translation
    connect(GeneralSettings1, &QAction::triggered, this, &TFormNodes::GeneralSettings1Click);
    connect(Reset1, &QAction::triggered, this, &TFormNodes::Reset1Click);
    connect(Refreshlist1, &QAction::triggered, this, &TFormNodes::Refreshlist1Click);
    connect(GeneralSettings2, &QAction::triggered, this, &TFormNodes::GeneralSettings2Click);

    connect(context_.mainWindow.childArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (sub && sub->widget() == this && !closed_)
            FormActivate();
    });

    connect(&nodes_, &NodeList::changed, this, &TFormNodes::showNodeList);
    connect(&nodes_, &NodeList::rowChanged, this, &TFormNodes::showRow);
    showNodeList();
}

TFormNodes::~TFormNodes()
{
    // The list outlives this window, and closing the project (when this
    // window goes) changes it: no change may reach the window once its own
    // part is gone.
    disconnect(&nodes_, nullptr, this, nullptr);
    if (QMdiArea* area = context_.mainWindow.childArea())
        disconnect(area, nullptr, this, nullptr);
}

// --- tree and list helpers ------------------------------------------------

void TFormNodes::setTreeImages(QTreeWidgetItem* item, int image, int selected)
{
    const QVariant was = item->data(0, ImageRole);
    if (was.isValid() && was.toInt() == image && item->data(0, SelectedImageRole).toInt() == selected)
        return;
    item->setData(0, ImageRole, image);
    item->setData(0, SelectedImageRole, selected);
    QIcon icon;
    icon.addPixmap(picture(image), QIcon::Normal);
    icon.addPixmap(picture(selected), QIcon::Selected);
    item->setIcon(0, icon);
}

void TFormNodes::setRowImages(QTreeWidgetItem* row, int image, int state)
{
    const QVariant was = row->data(0, ImageRole);
    if (was.isValid() && was.toInt() == image && row->data(0, StateImageRole).toInt() == state)
        return;
    row->setData(0, ImageRole, image);
    row->setData(0, StateImageRole, state);
    QPixmap both(32, 16);
    both.fill(Qt::transparent);
    QPainter g(&both);
    if (state >= 0)
        g.drawPixmap(0, 0, picture(state));
    g.drawPixmap(16, 0, picture(image));
    g.end();
    row->setIcon(0, QIcon(both));
}

QTreeWidgetItem* TFormNodes::rootEntry() const
{
    return TreeView1->topLevelItem(0);
}

QTreeWidgetItem* TFormNodes::interfaceGroup() const
{
    auto* r = rootEntry();
    return r ? r->child(0) : nullptr;
}

QTreeWidgetItem* TFormNodes::nodesGroup() const
{
    auto* r = rootEntry();
    return r ? r->child(1) : nullptr;
}

QTreeWidgetItem* TFormNodes::interfaceEntry() const
{
    auto* g = interfaceGroup();
    return g ? g->child(0) : nullptr;
}

QList<QTreeWidgetItem*> TFormNodes::treeInOrder() const
{
    QList<QTreeWidgetItem*> out;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* i) {
        out << i;
        for (int c = 0; c < i->childCount(); ++c)
            walk(i->child(c));
    };
    for (int t = 0; t < TreeView1->topLevelItemCount(); ++t)
        walk(TreeView1->topLevelItem(t));
    return out;
}

// --- the view of the node list ---------------------------------------------------

namespace {
quint64 keyOf(const QTreeWidgetItem* item)
{
    return item->data(0, TFormNodes::KeyRole).toULongLong();
}

void setTextOnce(QTreeWidgetItem* item, int column, const QString& text)
{
    if (item->text(column) != text)
        item->setText(column, text);
}

// The children of parent become items, in this order.
void placeChildren(QTreeWidgetItem* parent, const QList<QTreeWidgetItem*>& items)
{
    for (int i = 0; i < items.size(); ++i) {
        QTreeWidgetItem* item = items[i];
        if (parent->child(i) == item)
            continue;
        if (QTreeWidgetItem* old = item->parent())
            old->removeChild(item);
        parent->insertChild(i, item);
    }
}
}  // namespace

void TFormNodes::showNodeList()
{
    showTree();
    showRows();
}

void TFormNodes::showTree()
{
    QHash<quint64, QTreeWidgetItem*> shown;
    for (QTreeWidgetItem* i : treeInOrder())
        shown.insert(keyOf(i), i);
    QTreeWidgetItem* root = nullptr;
    QList<QTreeWidgetItem*> groups, interfaces, nodeEntries;
    QTreeWidgetItem* newInterface = nullptr;
    bool newNode = false;
    for (int e = 0; e < nodes_.treeEntryCount(); ++e) {
        const quint64 key = nodes_.treeEntryKey(e);
        QTreeWidgetItem* item = shown.take(key);
        const bool made = !item;
        if (made) {
            item = new QTreeWidgetItem;
            item->setData(0, KeyRole, key);
        }
        setTextOnce(item, 0, nodes_.treeEntryText(e));
        const int selected = nodes_.treeEntryProgramming(e) ? ProgrammingImage : SelectedImage;
        switch (nodes_.treeEntryKind(e)) {
        case NodeList::EntryKind::Project:
            root = item;
            setTreeImages(item, ProjectImage, ProjectImage);
            break;
        case NodeList::EntryKind::InterfaceGroup:
            groups << item;
            setTreeImages(item, InterfaceImage, InterfaceImage);
            break;
        case NodeList::EntryKind::NodesGroup:
            groups << item;
            setTreeImages(item, NodesImage, NodesImage);
            break;
        case NodeList::EntryKind::Interface:
            interfaces << item;
            setTreeImages(item, NodeImage, selected);
            if (made)
                newInterface = item;
            break;
        case NodeList::EntryKind::Node:
            nodeEntries << item;
            setTreeImages(item, NodeImage, selected);
            newNode |= made;
            break;
        }
    }
    // What the list no longer has goes, the deepest first; the remembered
    // entry is forgotten when it goes.
    QList<QTreeWidgetItem*> gone = shown.values();
    std::sort(gone.begin(), gone.end(), [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        auto depth = [](QTreeWidgetItem* i) {
            int d = 0;
            for (; i->parent(); i = i->parent())
                ++d;
            return d;
        };
        return depth(a) > depth(b);
    });
    for (QTreeWidgetItem* i : gone) {
        if (i == CurrentTreeEntry)
            CurrentTreeEntry = nullptr;
        delete i;
    }
    if (!root)
        return;
    if (TreeView1->topLevelItem(0) != root)
        TreeView1->insertTopLevelItem(0, root);
    placeChildren(root, groups);
    if (groups.size() == 2) {
        placeChildren(groups[0], interfaces);
        placeChildren(groups[1], nodeEntries);
    }
    if (newInterface) {
        root->setExpanded(true);
        interfaceGroup()->setExpanded(true);
        TreeView1->setCurrentItem(newInterface);
        TreeView1->viewport()->update();
    }
    if (newNode && nodesGroup())
        nodesGroup()->setExpanded(true);
}

void TFormNodes::showRows()
{
    QSet<quint64> keys;
    for (int r = 0; r < nodes_.rowCount(); ++r)
        keys.insert(nodes_.rowKey(r));
    for (int i = ListView1->topLevelItemCount() - 1; i >= 0; --i)
        if (!keys.contains(keyOf(ListView1->topLevelItem(i))))
            delete ListView1->takeTopLevelItem(i);
    for (int r = 0; r < nodes_.rowCount(); ++r) {
        const quint64 key = nodes_.rowKey(r);
        QTreeWidgetItem* item = ListView1->topLevelItem(r);
        if (!item || keyOf(item) != key) {
            item = new QTreeWidgetItem;
            item->setData(0, KeyRole, key);
            ListView1->insertTopLevelItem(r, item);
        }
        fillRow(item, r);
    }
}

void TFormNodes::showRow(int row)
{
    QTreeWidgetItem* item = ListView1->topLevelItem(row);
    if (item && keyOf(item) == nodes_.rowKey(row))
        fillRow(item, row);
    else
        showRows();
}

void TFormNodes::fillRow(QTreeWidgetItem* item, int row)
{
    setTextOnce(item, 0, nodes_.rowCaption(row));
    for (int c = 0; c < NodeCell::Count; ++c)
        setTextOnce(item, c + 1, nodes_.rowCell(row, c));
    setRowImages(item, nodes_.isInterfaceRow(row) ? InterfaceImage : NodeImage, nodes_.rowMarked(row) ? MarkImage : -1);
}

// --- handlers ----------------------------------------------------------------

void TFormNodes::showEvent(QShowEvent* e)
{
    ProjectWindowBase::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TFormNodes::FormShow()
{
    setWindowTitle(Translate(kNodes, QStringLiteral("Nodes")));
    for (int e = 0; e < nodes_.treeEntryCount(); ++e)
        nodes_.setTreeEntryText(e, Translate(kNodes, nodes_.treeEntryText(e)));
    QTreeWidgetItem* header = ListView1->headerItem();
    for (int c = 0; c < ListView1->columnCount(); ++c)
        header->setText(c, Translate(kNodes, header->text(c)));
    fitNodeColumn(ListView1, kColumnWidths[0]);
}

void TFormNodes::FormActivate()
{
    context_.mainWindow.showContextToolBar(3);
    TreeView1->expandAll();
}

void TFormNodes::closeEvent(QCloseEvent* e)
{
    if (closed_) {
        e->accept();
        return;
    }
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    e->accept();
    FormClose();
    // The window is destroyed with its frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->deleteLater();
    else
        deleteLater();
}

bool TFormNodes::FormCloseQuery()
{
    if (!context_.mainWindow.projectModified())
        return true;
    const Answer a = Dialogs::question(Translate(QStringLiteral("Message"), QStringLiteral("Save project?")),
                                       Translate(QStringLiteral("General"), QStringLiteral("VASKOR Programmer")), true, true);
    if (a == Answer::Yes) {
        context_.mainWindow.SaveProject1Click();
        // Saved: the window closes itself; the close that asked is cancelled
        // all the same.
        if (!context_.mainWindow.projectModified())
            QMetaObject::invokeMethod(this, [this] { closeWindow(); }, Qt::QueuedConnection);
        return false;
    }
    if (a == Answer::No) {
        context_.mainWindow.setProjectModified(false);
        return true;
    }
    return false;
}

void TFormNodes::closeWindow()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void TFormNodes::FormClose()
{
    closed_ = true;
    context_.mainWindow.showContextToolBar(2);
    context_.mainWindow.showProgramTitle();
    context_.core.OfflineClick();
}

bool TFormNodes::onEntry(QTreeWidgetItem* item, int x) const
{
    if (!item)
        return false;
    // The icon and the label, not the blank rest of the line.
    const QRect r = TreeView1->visualItemRect(item);
    const int width = TreeView1->iconSize().width() + TreeView1->fontMetrics().horizontalAdvance(item->text(0)) + 12;
    return x >= r.left() && x < r.left() + width;
}

void TFormNodes::TreeView1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    EntryClicked = true;
    nodes_.markRow(-1);
    QTreeWidgetItem* hit = TreeView1->itemAt(x, y);
    if (!onEntry(hit, x)) {
        EntryClicked = false;
        return;
    }
    if (button == Qt::RightButton)
        TreeView1->setCurrentItem(hit);
    QTreeWidgetItem* selected = TreeView1->selectedItems().value(0);
    if (!selected) {
        if (TreeView1->topLevelItemCount() == 0)
            return;
        selected = rootEntry();
        TreeView1->setCurrentItem(selected);
    }
    CurrentTreeEntry = selected;
    const QPoint menuAt = TreeView1->viewport()->mapToGlobal(QPoint(x, y));

    if (selected == interfaceEntry()) {
        nodes_.markRow(nodes_.FindNodeRow(context_.core.computerNodeText()));
        if (button == Qt::RightButton) {
            translateMenu(PopupMenu2);
            PopupMenu2->popup(menuAt);
        }
        return;
    }

    Core& core = context_.core;
    const QString text = selected->text(0);
    const int node = nodeTextNumber(text, QLatin1Char('('), QLatin1Char(','));
    if (node < 0) {
        TreeView1->setFocus();
        CurrentTreeEntry = nullptr;
        return;
    }
    core.TargetNode = Byte(node);
    const int group = nodeTextNumber(text, QLatin1Char(','), QLatin1Char(')'));
    if (group < 0) {
        TreeView1->setFocus();
        CurrentTreeEntry = nullptr;
        return;
    }
    core.TargetGroup = Byte(group);
    nodes_.markRow(nodes_.FindNodeRow(core.targetNodeText()));
    if (button == Qt::RightButton) {
        translateMenu(PopupMenu1);
        PopupMenu1->popup(menuAt);
    }
}

void TFormNodes::TreeView1KeyUp(int key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down)
        TreeView1MouseDown(Qt::LeftButton, shift, 70, 70);
    context_.core.Pause(context_.settings.ResponseTimeout);
}

void TFormNodes::TreeView1DblClick()
{
    if (CurrentTreeEntry && CurrentTreeEntry != interfaceEntry() && EntryClicked)
        Control1Click();
}

void TFormNodes::Control1Click()
{
    Core& core = context_.core;
    if (!core.EnsureConnected())
        return;
    const FirmwareAnswer a = AskTargetFirmware(core);
    switch (a.kind) {
    case FirmwareAnswer::Version:
        if (QWidget* w = context_.registry.find(a.windowName)) {
            if (auto* d = qobject_cast<QDialog*>(w)) {
                Dialogs::showModal(d);
            } else {
                w->setWindowModality(Qt::ApplicationModal);
                w->show();
            }
        } else {
            Dialogs::message(Translate(kNodes, QStringLiteral("The application does not control this node.")));
        }
        break;
    case FirmwareAnswer::Error:
        Dialogs::message(Translate(kNodes, a.errorCode == 3 ? QStringLiteral("No firmware in the node.")
                                                            : QStringLiteral("Firmware error in the node.")));
        break;
    case FirmwareAnswer::None:
        Dialogs::message(Translate(kNodes, QStringLiteral("The node does not respond.")));
        break;
    }
}

void TFormNodes::translateMenu(QMenu* menu)
{
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            a->setText(Translate(kNodes, a->data().toString()));
}

void TFormNodes::showRegistered(const QString& instanceName)
{
    if (auto* d = context_.registry.get<QDialog>(instanceName))
        Dialogs::showModal(d);
}

void TFormNodes::GeneralSettings1Click()
{
    showRegistered(QStringLiteral("FormBasicSet"));
}

void TFormNodes::GeneralSettings2Click()
{
    showRegistered(QStringLiteral("FormBasicSetInt"));
}

void TFormNodes::Reset1Click()
{
    RestartTarget(context_.core);
}

void TFormNodes::Refreshlist1Click()
{
    Core& core = context_.core;
    if (!core.EnsureConnected())
        return;
    if (nodes_.FindNodeRow(core.targetNodeText()) < 0)
        return;
    if (!RefreshNodeRow(core, nodes_))
        Dialogs::message(Translate(QStringLiteral("Search"), QStringLiteral("Node is not responding during timeout.")));
    core.FlushInput();
    TreeView1->setFocus();
}

}  // namespace vaskor
