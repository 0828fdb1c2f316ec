/*
 * Each call here either opens a real Qt dialog or, in scripted mode, records what would have been
 * shown and takes its answer from a queue. Both modes meet in one Script guarded by a mutex, and a
 * call picks its way by asking scripted() first. A test switches the mode on, pushes answers and
 * file names in the order the calls will use them, runs the code and then takes the records. The
 * save dialog asks about overwriting through question(), so in a test that takes an entry of its
 * own from the answers.
 */
#include "core/gui/Dialogs.h"

#include <deque>
#include <mutex>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "core/Language.h"

namespace vaskor {

namespace {
// m guards all the other fields. The two deques are used up from the front, while shown and
// fileDialogs grow until they are taken or cleared.
struct Script {
    std::mutex m;
    bool on = false;
    std::deque<Answer> answers;
    std::deque<QString> files;
    QList<ShownMessage> shown;
    QList<ShownFileDialog> fileDialogs;
    std::function<void(const ShownMessage&)> hook;
};
Script& script()
{
    // Made at the first call, which the language makes thread-safe, so a caller need not care
    // about the order in which statics are constructed.
    static Script s;
    return s;
}

// The application title, which captions the plain message boxes.
QString appTitle()
{
    return QStringLiteral("VASKOR Programmer");
}

void record(const ShownMessage& m)
{
    // The hook is copied under the lock and called after its release. A hook may itself call
    // pushAnswer or takeShown, and those lock the same non-recursive mutex.
    std::function<void(const ShownMessage&)> hook;
    {
        std::lock_guard g(script().m);
        script().shown << m;
        hook = script().hook;
    }
    if (hook)
        hook(m);
}
}  // namespace

void Dialogs::setScripted(bool on) { std::lock_guard g(script().m); script().on = on; }
bool Dialogs::scripted() { std::lock_guard g(script().m); return script().on; }
void Dialogs::pushAnswer(Answer a) { std::lock_guard g(script().m); script().answers.push_back(a); }
void Dialogs::pushFileName(const QString& p) { std::lock_guard g(script().m); script().files.push_back(p); }
void Dialogs::setOnShown(std::function<void(const ShownMessage&)> hook) { std::lock_guard g(script().m); script().hook = std::move(hook); }

QList<ShownMessage> Dialogs::takeShown()
{
    std::lock_guard g(script().m);
    QList<ShownMessage> out;
    // The swap empties the record as it hands it over, so the next call gives only messages shown
    // since this one.
    out.swap(script().shown);
    return out;
}

QList<ShownFileDialog> Dialogs::takeFileDialogs()
{
    std::lock_guard g(script().m);
    QList<ShownFileDialog> out;
    out.swap(script().fileDialogs);
    return out;
}

// Uses up the same record as takeShown: the kinds and captions of these messages are gone
// afterwards.
QStringList Dialogs::takeTexts()
{
    QStringList out;
    for (const auto& m : takeShown())
        out << m.text;
    return out;
}

// The mode itself stays as it is; only the queues, the records and the hook are reset.
void Dialogs::clearScript()
{
    std::lock_guard g(script().m);
    script().answers.clear();
    script().files.clear();
    script().shown.clear();
    script().fileDialogs.clear();
    script().hook = nullptr;
}

void Dialogs::message(const QString& text)
{
    message(text, appTitle());
}

void Dialogs::message(const QString& text, const QString& caption)
{
    if (scripted()) {
        record({ShownMessage::Info, text, caption});
        return;
    }
    // An empty caption stays empty (the windowing system would put the
    // program's name there).
    QMessageBox box(QMessageBox::NoIcon, caption.isEmpty() ? QStringLiteral(" ") : caption, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

Answer Dialogs::question(const QString& text, const QString& caption, bool withCancel, bool warning)
{
    if (scripted()) {
        // Recorded before the lock is taken and before the queue is read, so a hook can still push
        // the answer to this very question.
        record({warning ? ShownMessage::Warning : ShownMessage::Question, text, caption, withCancel});
        std::lock_guard g(script().m);
        // An empty queue counts as Esc and never blocks.
        if (script().answers.empty())
            return withCancel ? Answer::Cancel : Answer::No;
        const Answer a = script().answers.front();
        script().answers.pop_front();
        // A box without Cancel answers Esc with No.
        return a == Answer::Cancel && !withCancel ? Answer::No : a;
    }
    auto buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    // Only the warning carries an icon; a question without caption shows an
    // empty title (the windowing system would put the program's name there).
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, caption.isEmpty() ? QStringLiteral(" ") : caption,
                    text, buttons, QApplication::activeWindow());
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return withCancel ? Answer::Cancel : Answer::No;
    }
}

// Records the request, then takes the next queued name. An empty result means an empty queue or a
// queued empty name, which stands for a cancelled dialog; had tells the two apart.
static QString popFile(bool& had, const ShownFileDialog& shown)
{
    std::lock_guard g(script().m);
    script().fileDialogs << shown;
    had = !script().files.empty();
    if (!had)
        return {};
    QString f = script().files.front();
    script().files.pop_front();
    return f;
}

QString Dialogs::openFileName(QWidget* parent, const QString& caption, const QStringList& filters,
                              const QString& directory)
{
    if (scripted()) {
        bool had = false;
        return popFile(had, {false, caption, filters, directory, QString()});
    }
    // Qt wants the filters in one string parted by ";;": "A (*.a)" and "B (*)" become "A (*.a);;B
    // (*)".
    return QFileDialog::getOpenFileName(parent, caption, directory, filters.join(QStringLiteral(";;")));
}

QString Dialogs::saveFileName(QWidget* parent, const QString& caption, const QStringList& filters,
                              const QString& initialName, const QString& defaultSuffix,
                              const std::function<QString(const QString&)>& forceName)
{
    QString chosen;
    if (scripted()) {
        bool had = false;
        chosen = popFile(had, {true, caption, filters, initialName, defaultSuffix});
    } else {
        QFileDialog dlg(parent, caption, QString(), filters.join(QStringLiteral(";;")));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setDefaultSuffix(defaultSuffix);
        // Qt would ask about the name as chosen, but forceName may still change it. The question
        // is asked further down, about the final name.
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
        dlg.selectFile(initialName);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return {};
        chosen = dlg.selectedFiles().first();
    }
    if (chosen.isEmpty())
        return {};
    // Needed for scripted names too, which pass through no dialog. With the suffix "vsk", "plan"
    // becomes "plan.vsk", while "plan.old" already has an extension and stays.
    if (QFileInfo(chosen).suffix().isEmpty() && !defaultSuffix.isEmpty())
        chosen += QLatin1Char('.') + defaultSuffix;
    const QString real = forceName ? forceName(chosen) : chosen;
    if (QFileInfo::exists(real)) {
        const QString text = QFileInfo(real).fileName() + QStringLiteral(" ") +
                             Translate(QStringLiteral("Message"), QStringLiteral("already exists. Do you want to replace it?"));
        // Refusing to overwrite looks to the caller just like cancelling: the path is empty and
        // the file dialog does not come back.
        if (question(text, caption) != Answer::Yes)
            return {};
    }
    return real;
}

int Dialogs::showModal(QDialog* dialog)
{
    if (scripted()) {
        dialog->show();
        // 0 is also QDialog::Rejected, so the caller sees a dialog that was not accepted, while
        // the window stays open for the test to work on.
        return 0;
    }
    return dialog->exec();
}

}  // namespace vaskor
