#pragma once
// Every window that exists for the whole run, under its instance name
// ("Form_3000_1_0_2_3"); the project window finds firmware windows here.

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace vaskor {

// Whether w was ever added to a registry: a window of the program, not one
// of Qt's own (a message box, a drop-down's list).
bool isRegisteredWindow(const QWidget* w);

class WindowRegistry {
public:
    // Registers w under its objectName, in creation order.
    void add(QWidget* w);
    QWidget* find(const QString& instanceName) const;
    QList<QWidget*> all() const;  // creation order
    template <class T> T* get(const QString& name) const { return qobject_cast<T*>(find(name)); }

private:
    QList<QPointer<QWidget>> order_;
    QMap<QString, QPointer<QWidget>> byName_;
};

}  // namespace vaskor
