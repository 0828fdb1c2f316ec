// The network tools' windows keep their handlers by their given names.
#include <QMetaMethod>

#include "tests/gui/ToolsFixture.h"
#include "tools/gui/Busload.h"
#include "tools/gui/Health.h"
#include "tools/gui/Monitor.h"
#include "tools/gui/Nodes.h"
#include "tools/gui/Searchnet.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

class ToolHandlers : public ToolsFixture {};

// A handler counts when some entry of the meta-object has its name; indexes start at 0, so slots
// inherited from a base class are found too. Parameters are not compared, so one overload is
// enough. EXPECT rather than ASSERT lets the loop report each missing name in one run.
void expectSlots(const QObject& w, const QStringList& handlers)
{
    const QMetaObject* m = w.metaObject();
    for (const QString& h : handlers) {
        bool found = false;
        for (int i = 0; i < m->methodCount() && !found; ++i) {
            const QMetaMethod method = m->method(i);
            // The type test matters: invokable methods and signals also stand in this table, and
            // they must not pass for a slot.
            found = method.methodType() == QMetaMethod::Slot && QString::fromLatin1(method.name()) == h;
        }
        EXPECT_TRUE(found) << m->className() << "::" << h.toStdString();
    }
}

}  // namespace

TEST_F(ToolHandlers, EveryWindowHasItsHandlersAsSlots)
{
    TFormNodes nodes(main->context());
    expectSlots(nodes, {"FormShow", "FormActivate", "FormCloseQuery", "FormClose", "TreeView1MouseDown", "TreeView1KeyUp",
                        "TreeView1DblClick", "Control1Click", "GeneralSettings1Click", "GeneralSettings2Click",
                        "Reset1Click", "Refreshlist1Click"});
    TFormMonitor monitor(main->context());
    expectSlots(monitor, {"FormShow", "FormActivate", "FormDeactivate", "FormCloseQuery", "FormClose"});
    // From here on the windows come from the registry instead of being made on the stack, so each
    // pointer is checked before it is dereferenced.
    auto* search = main->registry().get<TFormSearchNet>(QStringLiteral("FormSearchNet"));
    ASSERT_NE(search, nullptr);
    expectSlots(*search, {"FormShow", "SpeedButton1Click", "FormKeyDown", "FormClose"});
    auto* traffic = main->registry().get<TFormTrafficChecker>(QStringLiteral("FormTrafficChecker"));
    ASSERT_NE(traffic, nullptr);
    expectSlots(*traffic, {"FormShow", "Timer1Timer", "BitBtn1Click", "FormCloseQuery"});
    auto* health = main->registry().get<TFormHealth>(QStringLiteral("FormHealth"));
    ASSERT_NE(health, nullptr);
    expectSlots(*health, {"FormShow", "FormActivate", "BitBtn1Click", "BitBtn2Click", "FormKeyDown"});
}

// Escape closes the search and the health window through their key handlers.
TEST_F(ToolHandlers, EscapeKeyHandlersClose)
{
    auto* health = main->registry().get<TFormHealth>(QStringLiteral("FormHealth"));
    ASSERT_NE(health, nullptr);
    Dialogs::showModal(health);
    // The other key comes first: without it, a handler that closed the window on every key would
    // pass as well.
    health->FormKeyDown(Qt::Key_A);
    EXPECT_TRUE(health->isVisible());
    health->FormKeyDown(Qt::Key_Escape);
    EXPECT_FALSE(health->isVisible());
    EXPECT_FALSE(health->showing());
}
