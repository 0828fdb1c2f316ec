#pragma once
// The project window: the view of the main window's node list, as a tree
// (project, interface, nodes) and as the list; the choice of the target,
// the node and interface menus and the opening of a node's firmware window.
// The core and the network tools change the node list, never the window.

#include <QIcon>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QTreeWidget>

#include "core/NodeList.h"
#include "core/gui/ChildWindows.h"
#include "core/gui/WindowContext.h"

namespace vaskor {


// The tree control: reports presses after its own selection handling.
class NodesTree : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
signals:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void doubleClicked();
    void keyReleased(int key, Qt::KeyboardModifiers shift);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
};

class TFormNodes : public ProjectWindowBase {
    Q_OBJECT
public:
    explicit TFormNodes(const WindowContext& context, QWidget* parent = nullptr);
    ~TFormNodes() override;

    // Image numbers of the tree and list images.
    enum Image { NodeImage = 0, ProjectImage = 1, InterfaceImage = 2, NodesImage = 3, SelectedImage = 4,
                 ProgrammingImage = 5, MarkImage = 6, SpareImage = 7 };
    // Data roles: tree entries keep their image numbers, list rows their
    // image and state image; both the key of what they show in the list.
    static constexpr int ImageRole = Qt::UserRole + 1;
    static constexpr int SelectedImageRole = Qt::UserRole + 2;
    static constexpr int StateImageRole = Qt::UserRole + 3;
    static constexpr int KeyRole = Qt::UserRole + 4;

    // The tree's fixed entries and the interface entry (null while there
    // is none).
    QTreeWidgetItem* rootEntry() const;
    QTreeWidgetItem* interfaceGroup() const;
    QTreeWidgetItem* nodesGroup() const;
    QTreeWidgetItem* interfaceEntry() const;

    // --- state
    QTreeWidgetItem* CurrentTreeEntry = nullptr;
    bool EntryClicked = false;

    // Controls by their given names.
    QSplitter* Splitter1;
    NodesTree* TreeView1;
    QTreeWidget* ListView1;
    QMenu* PopupMenu1;
    QMenu* PopupMenu2;
    QAction* GeneralSettings1;
    QAction* Reset1;
    QAction* Refreshlist1;
    QAction* GeneralSettings2;

    static QIcon image(int number);

public slots:
    void FormShow();
    void FormActivate();
    // The close question; false cancels the close.
    bool FormCloseQuery();
    void FormClose();
    void TreeView1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void TreeView1KeyUp(int key, Qt::KeyboardModifiers shift);
    void TreeView1DblClick();
    void Control1Click();
    void GeneralSettings1Click();
    void GeneralSettings2Click();
    void Reset1Click();
    void Refreshlist1Click() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The view follows the list: the whole of it, or one row.
    void showNodeList();
    void showTree();
    void showRows();
    void showRow(int row);
    void fillRow(QTreeWidgetItem* item, int row);
    bool onEntry(QTreeWidgetItem* item, int x) const;
    void setTreeImages(QTreeWidgetItem* item, int image, int selected);
    void setRowImages(QTreeWidgetItem* row, int image, int state);
    QList<QTreeWidgetItem*> treeInOrder() const;
    void translateMenu(QMenu* menu);
    void showRegistered(const QString& instanceName);
    void closeWindow();

    WindowContext context_;
    NodeList& nodes_;
    bool closed_ = false;
};

}  // namespace vaskor
