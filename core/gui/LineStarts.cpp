#include "core/gui/LineStarts.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace vaskor {

namespace {

// Keeps one line edit at its start; a child of the edit, so it goes with it.
class LineStart : public QObject {
public:
    explicit LineStart(QLineEdit* edit) : QObject(edit), edit_(edit)
    {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this] { follow(); });
        connect(edit, &QLineEdit::cursorPositionChanged, this, [this] { follow(); });
        follow();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != edit_)
            return false;
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::InputMethod:
            userHas_ = true;
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            // A context menu or another window for a moment: the field stays
            // the user's.
            if (r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason) {
                userHas_ = false;
                follow();
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    void follow()
    {
        if (!userHas_ && !edit_->hasSelectedText() && edit_->cursorPosition() != 0)
            edit_->setCursorPosition(0);
    }

    QLineEdit* edit_;
    bool userHas_ = false;
};

// Gives every line edit its keeper when it is first polished (before it is
// first shown).
class LineStarts : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Polish)
            if (auto* edit = qobject_cast<QLineEdit*>(o); edit && !edit->property(kKept).toBool()) {
                edit->setProperty(kKept, true);
                QWidget* parent = edit->parentWidget();
                if (!qobject_cast<QComboBox*>(parent) && !qobject_cast<QAbstractSpinBox*>(parent))
                    new LineStart(edit);
            }
        return false;
    }

private:
    static constexpr const char* kKept = "vaskorLineStart";
};

}  // namespace

void keepLineStartsShown()
{
    static QPointer<LineStarts> installed;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || installed)
        return;
    installed = new LineStarts(app);
    app->installEventFilter(installed);
}

}  // namespace vaskor
