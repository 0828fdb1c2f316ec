#include "firmware/common/gui/FormEntries.h"

#include "firmware/common/gui/FirmwareWindow.h"

namespace vaskor {

void addForms(FormFactories& f, const QList<FormEntry>& entries)
{
    for (const FormEntry& e : entries) {
        const QString editor = e.boxEditor ? e.name + QStringLiteral("_Box") : QString();
        f.insert(e.name, [e, editor](const WindowContext& c) -> QWidget* {
            QWidget* w = e.window(c);
            w->setObjectName(e.name);
            if (auto* fw = qobject_cast<FirmwareWindow*>(w))
                fw->setBoxEditorName(editor);
            return w;
        });
        if (e.boxEditor)
            f.insert(editor, [e, editor](const WindowContext& c) -> QWidget* {
                QWidget* w = e.boxEditor(c, e.owner.isEmpty() ? e.name : e.owner);
                w->setObjectName(editor);
                return w;
            });
    }
}

}  // namespace vaskor
