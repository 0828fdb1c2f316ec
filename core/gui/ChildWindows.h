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
    // The node tools rename a node's tree entry: the entry found by its
    // node text gets the new text (nothing when there is none).
    virtual void SetTreeNodeText(const QString& oldText, const QString& newText)
    {
        Q_UNUSED(oldText);
        Q_UNUSED(newText);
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
