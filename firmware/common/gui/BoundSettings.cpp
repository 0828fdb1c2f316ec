/*
 * Ties a window's controls to bytes of an image through each setting's codec. Controls are looked
 * up by name on first use, so attach must come first and the named controls must exist by then.
 * After that bound_ runs parallel to settings_, and one index serves both. The user's choices go
 * straight into the image that edited_ returns, while show, reset and take work on all the
 * controls together.
 */
#include "firmware/common/gui/BoundSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QtGlobal>

#include "core/gui/Controls.h"

namespace vaskor {

void SettingsBinding::attach(QWidget* root, std::function<Byte*()> edited)
{
    root_ = root;
    edited_ = std::move(edited);
}

void SettingsBinding::resolve()
{
    // Equal sizes mean the lookup is done; running it again would connect each control twice.
    // Without a root nothing is bound, and the loops over bound_ do nothing.
    if (bound_.size() == settings_.size() || !root_)
        return;
    for (int i = 0; i < settings_.size(); ++i) {
        // A drop-down of that name wins; a check box is looked for only when there is none.
        const Setting& s = settings_[i];
        Bound b;
        b.combo = root_->findChild<QComboBox*>(s.control);
        b.check = b.combo ? nullptr : root_->findChild<QCheckBox*>(s.control);
        // A description that names a control its window does not have is a
        // fault of the window's code, found by its first test.
        if (!b.combo && !b.check)
            qFatal("%s has no settings control %s", qPrintable(root_->objectName()), qPrintable(s.control));
        if (!s.valueLabel.isEmpty()) {
            b.label = root_->findChild<QLabel*>(s.valueLabel);
            if (!b.label)
                qFatal("%s has no value label %s", qPrintable(root_->objectName()), qPrintable(s.valueLabel));
            ui::keepText(b.label);
        }
        // Only the user's own choice writes: activated and clicked are not
        // emitted when the control is set from code.
        if (b.combo)
            QObject::connect(b.combo, &QComboBox::activated, root_, [this, i] { changed(i); });
        else
            QObject::connect(b.check, &QCheckBox::clicked, root_, [this, i] { changed(i); });
        bound_ << b;
    }
}

int SettingsBinding::choice(int i) const
{
    const Bound& b = bound_[i];
    // Only a drop-down can give -1, when no item is selected; a check box gives 0 or 1.
    return b.combo ? b.combo->currentIndex() : b.check->isChecked() ? 1 : 0;
}

void SettingsBinding::changed(int i) const
{
    // The image is asked for at each change, so the owner may switch images between calls. A null
    // image drops the choice.
    Byte* image = edited_ ? edited_() : nullptr;
    const int c = choice(i);
    if (image && c >= 0)
        settings_[i].codec.take(image, c);
}

bool SettingsBinding::show(const Byte* image)
{
    resolve();
    bool showable = true;
    for (int i = 0; i < bound_.size(); ++i) {
        const Setting& s = settings_[i];
        const Bound& b = bound_[i];
        const int v = s.codec.show(image);
        if (b.combo) {
            // A value without an item clears the selection. It makes the result false only where
            // refuseMissing is set, and the loop goes on so that the remaining controls still show
            // the image.
            const bool item = v >= 0 && v < b.combo->count();
            // Blocks the signals for other listeners too, such as currentIndexChanged, which Qt
            // also emits for changes made from code.
            const QSignalBlocker block(b.combo);
            b.combo->setCurrentIndex(item ? v : -1);
            if (!item && s.refuseMissing)
                showable = false;
        } else {
            const QSignalBlocker block(b.check);
            b.check->setChecked(v > 0);
        }
        if (b.label && s.valueText)
            b.label->setText(s.valueText(image));
    }
    return showable;
}

void SettingsBinding::enable(bool on)
{
    resolve();
    // The cast gives both branches of the conditional a common type, QWidget*.
    for (const Bound& b : bound_)
        (b.combo ? static_cast<QWidget*>(b.combo) : b.check)->setEnabled(on);
}

void SettingsBinding::reset()
{
    resolve();
    for (int i = 0; i < bound_.size(); ++i) {
        const Bound& b = bound_[i];
        if (b.combo) {
            const QSignalBlocker block(b.combo);
            b.combo->setCurrentIndex(-1);
        } else {
            const QSignalBlocker block(b.check);
            b.check->setChecked(false);
        }
        // With no valueUnread text the label keeps what it last showed.
        if (b.label && !settings_[i].valueUnread.isEmpty())
            b.label->setText(settings_[i].valueUnread);
    }
    enable(false);
}

bool SettingsBinding::take(Byte* image)
{
    resolve();
    // All choices are checked before anything is written, so a missing one returns false with the
    // image untouched instead of half filled.
    for (int i = 0; i < bound_.size(); ++i)
        if (choice(i) < 0)
            return false;
    for (int i = 0; i < bound_.size(); ++i)
        settings_[i].codec.take(image, choice(i));
    return true;
}

}  // namespace vaskor
