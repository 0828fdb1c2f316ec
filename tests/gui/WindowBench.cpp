/*
 * Runs the program's window code against a core whose display calls end in widgets the bench owns.
 * Host receives those calls and hands the display work to onUi, while frames go straight into the
 * frame log. The constructor ties core and host together and gathers the shared objects into one
 * context, which make() passes to the factories for each new window.
 */
#include "tests/gui/WindowBench.h"

#include "app/ProgramWindows.h"
#include "core/gui/Dialogs.h"
#include "core/gui/LineStarts.h"
#include "core/gui/WindowRules.h"

namespace vaskor::test {

// The core's window work on the bench's own windows and texts.
class WindowBench::Host : public UiThreadHost {
public:
    explicit Host(WindowBench& bench) : UiThreadHost(bench.progress), bench_(bench) {}

    void message(const QString& text) override
    {
        onUi([text] { Dialogs::message(text); });
    }
    void newProject() override {}
    bool projectOpen() const override { return true; }
    void setStatusPanel(int panel, const QString& text) override
    {
        // The text is captured by value, so the work does not depend on the caller's string.
        // Panels other than 0 and 1 are ignored, as statusPanel has just two labels.
        onUi([b = &bench_, panel, text] {
            if (panel == 0 || panel == 1)
                b->statusPanel[panel].setText(text);
        });
    }
    void setConnectButtons(bool) override {}
    void connectingShow() override
    {
        onUi([b = &bench_] { b->connecting.showConnecting(); });
    }
    void connectingSetLabel(const QString& text) override
    {
        onUi([b = &bench_, text] { b->connecting.setLabel(text); });
    }
    void connectingRepaint() override {}
    void connectingClose() override
    {
        // Hidden rather than destroyed: the window is a member of the bench and can be shown
        // again.
        onUi([b = &bench_] { b->connecting.hide(); });
    }
    void progressShow(int maximum) override
    {
        onUi([b = &bench_, maximum] { b->progress.start(maximum); });
    }
    void progressSetMaximum(int maximum) override
    {
        onUi([b = &bench_, maximum] { b->progress.setMaximum(maximum); });
    }
    void progressStep() override
    {
        onUi([b = &bench_] { b->progress.addProgress(); });
    }
    void progressReset() override
    {
        onUi([b = &bench_] { b->progress.resetProgress(); });
    }
    void progressClose() override
    {
        onUi([b = &bench_] { b->progress.finish(); });
    }
    void logSentFrame(const Frame& f) override { bench_.frameLog_.add(f, true); }
    void logReceivedFrame(const Frame& f) override { bench_.frameLog_.add(f, false); }

private:
    WindowBench& bench_;
};

WindowBench::WindowBench()
    : host_(std::make_unique<Host>(*this)), nodeList_(settings_), project_(std::make_unique<ProjectWindowBase>()),
      factories_(programWindows().factories)
{
    // The rules every window of the program keeps.
    installWindowRules();
    keepLineStartsShown();
    core_ = std::make_unique<Core>(settings_, *host_, &nodeList_);
    // Core needs the host when it is built, so the host can get its pointer to the core only
    // afterwards.
    host_->setCore(core_.get());
    nodeList_.open();
    context_.reset(new WindowContext{.core = *core_,
                                     .settings = settings_,
                                     .registry = registry_,
                                     .nodeList = nodeList_,
                                     .frameLog = frameLog_,
                                     .mainWindow = *this});
}

WindowBench::~WindowBench()
{
    // Windows may run workers on the core: they go first, the last made
    // first.
    for (;;) {
        // The list is fetched anew on each pass, so a window that went away along with another is
        // not deleted twice. The loop ends only once deleted windows have left the registry.
        const QList<QWidget*> windows = registry_.all();
        if (windows.isEmpty())
            break;
        delete windows.last();
    }
    core_.reset();
    // The host outlives the core here, so its pointer is cleared rather than left dangling.
    host_->setCore(nullptr);
}

QWidget* WindowBench::make(const QString& name)
{
    // A second request for a name returns the same window, provided it entered the registry while
    // being made; nothing is registered here.
    if (QWidget* w = registry_.find(name))
        return w;
    return makeForm(factories_, name, *context_);
}

}  // namespace vaskor::test
