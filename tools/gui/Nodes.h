#pragma once
// The project window: the bus as a tree (project, interface, nodes) and as
// the node list, the choice of the target, the node and interface menus,
// the opening of a node's firmware window, and the operations through
// which the core and the network tools change the tree and the list.

#include <QIcon>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QTreeWidget>

#include "core/gui/ChildWindows.h"

namespace vaskor {

class TFormMain;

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
    explicit TFormNodes(TFormMain& main, QWidget* parent = nullptr);
    ~TFormNodes() override;

    // Image numbers of the tree and list images.
    enum Image { NodeImage = 0, ProjectImage = 1, InterfaceImage = 2, NodesImage = 3, SelectedImage = 4,
                 ProgrammingImage = 5, MarkImage = 6, SpareImage = 7 };
    // Data roles: tree entries keep their image numbers, list rows their
    // image, state image and raw description bytes.
    static constexpr int ImageRole = Qt::UserRole + 1;
    static constexpr int SelectedImageRole = Qt::UserRole + 2;
    static constexpr int StateImageRole = Qt::UserRole + 3;
    static constexpr int DescriptionRole = Qt::UserRole + 4;

    // --- operations of the project window
    void ListInterface(const QString& treeText, const QString& type, const QString& serial,
                       const QString& hardwareVersion) override;
    void UnlistInterface() override;
    int FindNodeRow(const QString& nodeText) const override;
    void SetNodeListCell(const QString& nodeText, int cell, const QString& text) override;
    void AppendNodeListCell(const QString& nodeText, int cell, const QByteArray& bytes) override;
    void SetNodeTreeIcon(const QString& nodeText, bool programming) override;
    QString rowCaption(int row) const override;
    void setRowCaption(int row, const QString& caption) override;
    QString rowCell(int row, int cell) const override;
    QByteArray rowDescriptionBytes(int row) const override;
    int FindTreeNodeIndex(const QString& nodeText) const override;
    QString treeEntryText(int index) const override;
    void setTreeEntryText(int index, const QString& text) override;

    // --- what the network search changes
    QTreeWidgetItem* rootEntry() const;
    QTreeWidgetItem* interfaceGroup() const;
    QTreeWidgetItem* nodesGroup() const;
    QTreeWidgetItem* interfaceEntry() const;
    void addNodeEntry(const QString& nodeText);
    void addNodeRow(const QString& nodeText, const QStringList& cells);
    // Deletes the node entries and every row but the interface row.
    void clearNodes();
    int rowCount() const;

    // --- state
    QTreeWidgetItem* CurrentTreeEntry = nullptr;
    bool EntryClicked = false;
    bool InterfaceListed = false;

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
    bool onEntry(QTreeWidgetItem* item, int x) const;
    void markRow(int row);
    void setTreeImages(QTreeWidgetItem* item, int image, int selected);
    void setRowImages(QTreeWidgetItem* row, int image, int state);
    QTreeWidgetItem* rowItem(int row) const;
    QList<QTreeWidgetItem*> treeInOrder() const;
    void translateMenu(QMenu* menu);
    void showRegistered(const QString& instanceName);
    void closeWindow();

    TFormMain& main_;
    bool closed_ = false;
};

}  // namespace vaskor
