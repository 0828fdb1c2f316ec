#pragma once
// Settings controls bound to bytes of an image: a drop-down (its item
// index) or a check box (ticked or not), found by its object name in the
// window, with the codec that reads and writes its bytes. A window declares
// them in its description; the Configure variant then shows them from the
// image, enables them with the image's read state, resets them at every
// showing and writes a user's change into the edited image (a change before
// the image was read, or from code, writes nothing). Their item texts are
// translated with the window's other texts.

#include <functional>
#include <QList>
#include <QString>

#include "firmware/common/SettingCodecs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;

namespace vaskor {

struct Setting {
    QString control{};  // a QComboBox or a QCheckBox of the window
    setting::Codec codec{};
    // A value the drop-down has no item for makes the image one the window
    // cannot show (Read asks whether to erase it); otherwise the drop-down
    // is left without a selection.
    bool refuseMissing = false;
    // A label beside the control that shows the stored value as read (its
    // text is never translated), and its text at a showing (none: it keeps
    // what it showed).
    QString valueLabel{};
    std::function<QString(const Byte* image)> valueText{};
    QString valueUnread{};
};

class SettingsBinding {
public:
    explicit SettingsBinding(QList<Setting> settings = {}) : settings_(std::move(settings)) {}

    // The controls are looked up under root when first used; a user's change
    // writes into the image `edited` answers (none: the change is ignored).
    void attach(QWidget* root, std::function<Byte*()> edited);
    bool empty() const { return settings_.isEmpty(); }

    // Every control from the image (their change handlers do not run);
    // false when a value the window refuses has no item.
    bool show(const Byte* image);
    void enable(bool on);
    // No selection, unticked, disabled; value labels at their unread text.
    void reset();
    // Every control's choice into the image; false (nothing written) when a
    // drop-down has no selection.
    bool take(Byte* image);

private:
    struct Bound {
        QComboBox* combo = nullptr;
        QCheckBox* check = nullptr;
        QLabel* label = nullptr;
    };
    void resolve();
    void changed(int i) const;
    int choice(int i) const;

    QList<Setting> settings_;
    QList<Bound> bound_;
    QWidget* root_ = nullptr;
    std::function<Byte*()> edited_;
};

}  // namespace vaskor
