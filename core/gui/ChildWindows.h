#pragma once
// What the main window and the core need of the project window and the
// monitor, which live in the network tools and are made through factories.

#include <QByteArray>
#include <QString>
#include <QWidget>

#include "core/Frame.h"

namespace vaskor {

class ProjectWindowBase : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void ListInterface(const QString& treeText, const QString& type, const QString& serial,
                               const QString& hardwareVersion) = 0;
    virtual void UnlistInterface() = 0;
    // Row index or -1.
    virtual int FindNodeRow(const QString& nodeText) const = 0;
    virtual void SetNodeListCell(const QString& nodeText, int cell, const QString& text) = 0;
    virtual void AppendNodeListCell(const QString& nodeText, int cell, const QByteArray& bytes) = 0;
    virtual void SetNodeTreeIcon(const QString& nodeText, bool programming) = 0;
    // Row access for the identity panels and the node tools.
    virtual QString rowCaption(int row) const = 0;
    virtual void setRowCaption(int row, const QString& caption) = 0;
    virtual QString rowCell(int row, int cell) const = 0;
    virtual QByteArray rowDescriptionBytes(int row) const = 0;
    // Tree entries by absolute index (tree order, from 0), for the node
    // tools that rename a node's entry.
    virtual int FindTreeNodeIndex(const QString& nodeText) const { Q_UNUSED(nodeText); return -1; }
    virtual QString treeEntryText(int index) const { Q_UNUSED(index); return {}; }
    virtual void setTreeEntryText(int index, const QString& text) { Q_UNUSED(index); Q_UNUSED(text); }
    // The entry found by its node text gets the new text (nothing when
    // there is none).
    virtual void SetTreeNodeText(const QString& oldText, const QString& newText)
    {
        const int i = FindTreeNodeIndex(oldText);
        if (i >= 0)
            setTreeEntryText(i, newText);
    }
    // "Refresh node info" of the target's row; the node firmware update
    // runs it when its window closes.
    virtual void Refreshlist1Click() {}
};

class MonitorBase : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Called from any thread, in the order of the link.
    virtual void LogFrame(const Frame& f, bool sent) = 0;
    virtual void Clear() = 0;
};

}  // namespace vaskor
