// The simulator's example installation with a node of every family: each
// node names a firmware window that the program has, and each gets its
// family's simulated module.
#include <gtest/gtest.h>

#include "app/ProgramWindows.h"
#include "support/SimFixture.h"
#include "tools/NodeInfo.h"

using namespace vaskor;
using namespace vaskor::test;

TEST(EveryFamilyInstallation, EachNodeOpensAWindowOfTheProgramAndRunsItsModule)
{
    SimFixture f;
    QString error;
    ASSERT_TRUE(f.sim.loadJson(QStringLiteral(VASKOR_SOURCE_DIR "/sim/installations/every-family.json"), &error))
        << qPrintable(error);
    ASSERT_TRUE(f.connectFast());
    const FormFactories factories = allFormFactories();
    const struct {
        int node;
        const char* window;
    } cases[] = {
        {1, "Form_3000_1_0_2_3"},  {2, "Form_3000_1_0_1_31"}, {3, "Form_3000_1_0_1_33"},
        {4, "Form_3000_1_0_6_2"},  {5, "Form_3000_1_0_3_2"},  {6, "Form_3000_1_0_4_0"},
        {7, "Form_3000_1_0_5_1"},  {8, "Form_3000_1_0_7_1"},  {9, "Form_3000_1_0_8_12"},
        {10, "Form_2510_2_1_1_3"}, {11, "Form_2520_2_2_1_3"}, {12, "Form_2610_2_1_1_5"},
        {13, "Form_2620_2_3_1_4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        f.core->SendFrame(requestFrame(FrameType::FirmwareVersion, 240, 240, Byte(c.node), 1));
        const auto got = f.readFrames(1, 2000, [&](const Frame& fr) {
            return fr.is(FrameType::FirmwareVersion, true) && fr.node() == c.node && fr.group() == 1;
        });
        ASSERT_EQ(got.size(), 1u);
        const Byte d[6] = {got[0].d(0), got[0].d(1), got[0].d(2), got[0].d(3), got[0].d(4), got[0].d(5)};
        EXPECT_EQ(firmwareWindowName(d).toStdString(), c.window);
        EXPECT_TRUE(factories.contains(QString::fromLatin1(c.window)));
        bool module = false;
        f.sim.withNode(c.node, 1, [&](sim::SimNode& n) { module = bool(n.module); });
        EXPECT_TRUE(module);
    }
    // The module without firmware answers as a bootloader and has no module.
    bool module = true;
    f.sim.withNode(14, 1, [&](sim::SimNode& n) { module = bool(n.module); });
    EXPECT_FALSE(module);
}
