#pragma once
// The one way the program shows message boxes, file dialogs and modal
// windows. Tests switch it to scripted mode: nothing blocks, answers come
// from a queue and every text shown is recorded.

#include <functional>
#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace vaskor {

enum class Answer { Ok, Yes, No, Cancel };

struct ShownMessage {
    enum Kind { Info, Warning, Question } kind;
    QString text;
    QString caption;      // as the box shows it
    bool withCancel = false;  // a question offering Cancel
};

// A file dialog as it was asked for (scripted mode).
struct ShownFileDialog {
    bool save;
    QString caption;
    QStringList filters;
    QString initialName;  // save: the offered name; open: the folder
    QString defaultSuffix;
};

class Dialogs {
public:
    // A plain message box with one text, captioned with the program's title.
    static void message(const QString& text);
    // A message box with one text under the caption given (empty: none).
    static void message(const QString& text, const QString& caption);
    // Yes/No (and Cancel when asked) question. Esc answers Cancel, or No
    // when there is no Cancel; so does a scripted Cancel.
    static Answer question(const QString& text, const QString& caption, bool withCancel = false,
                           bool warning = false);

    // Open dialog; filters like "Home Automation Project VASKOR (*.vsk)".
    // Answers the chosen path or empty when cancelled.
    static QString openFileName(QWidget* parent, const QString& caption, const QStringList& filters,
                                const QString& directory = QString());
    // Save dialog. The chosen name gets defaultSuffix when it has no
    // extension; forceName (when given) turns it into the name that will
    // really be written, and the overwrite question is asked about that one.
    static QString saveFileName(QWidget* parent, const QString& caption, const QStringList& filters,
                                const QString& initialName, const QString& defaultSuffix,
                                const std::function<QString(const QString&)>& forceName = {});

    // Shows a window modally and returns when it is closed; in scripted mode
    // it only shows it and returns at once.
    static int showModal(QDialog* dialog);

    // --- scripted mode for tests
    static void setScripted(bool on);
    static bool scripted();
    static void pushAnswer(Answer a);
    static void pushFileName(const QString& path);  // empty = cancelled
    static QList<ShownMessage> takeShown();
    static QStringList takeTexts();
    static QList<ShownFileDialog> takeFileDialogs();
    static void clearScript();
    // Called with every message shown in scripted mode, before it returns;
    // lets a test act at the moment a box is up.
    static void setOnShown(std::function<void(const ShownMessage&)> hook);
};

}  // namespace vaskor
