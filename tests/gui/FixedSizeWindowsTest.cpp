// Every window of the program but the two child windows of the main window
// has a fixed size, and tells the window system so: no maximize button in
// its flags, and its least and largest sizes the same, as its native window
// carries them to the window manager.
#include <set>
#include <string>
#include <vector>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/ProgramWindows.h"
#include "core/gui/Dialogs.h"
#include "tests/gui/WindowBench.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// The child windows of the main window's area, which the user sizes (the
// program makes them itself, not the registry).
const std::set<std::string> kChildWindows = {"FormNodes", "FormMonitor"};

std::vector<std::string> registeredWindowNames()
{
    std::vector<std::string> out;
    for (const QString& n : allFormFactories().keys())
        if (!kChildWindows.count(n.toStdString()))
            out.push_back(n.toStdString());
    return out;
}

class FixedSizeWindowTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        Dialogs::clearScript();
    }
    void TearDown() override { Dialogs::clearScript(); }
    WindowBench bench;
};

TEST_P(FixedSizeWindowTest, OffersNoMaximizeButtonAndNoOtherSize)
{
    QWidget* w = bench.make(QString::fromStdString(GetParam()));
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->isWindow());
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << std::hex << w->windowFlags().toInt();
    // What a showing hands to the window manager.
    w->winId();
    QWindow* native = w->windowHandle();
    ASSERT_TRUE(native);
    EXPECT_EQ(native->minimumSize(), w->size());
    EXPECT_EQ(native->maximumSize(), w->size());
    EXPECT_FALSE(native->flags().testFlag(Qt::WindowMaximizeButtonHint)) << std::hex << native->flags().toInt();
}

INSTANTIATE_TEST_SUITE_P(EachWindow, FixedSizeWindowTest, ::testing::ValuesIn(registeredWindowNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
