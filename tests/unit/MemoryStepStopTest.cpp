// A worker asked to stop during a memory step sends no further tries.
#include <gtest/gtest.h>

#include "core/Worker.h"
#include "support/SimFixture.h"

using namespace vaskor;

TEST(MemoryStepStop, AWorkerAskedToStopSendsNoFurtherTries)
{
    test::SimFixture f;
    f.settings.ResponseTimeout = 200;
    ASSERT_TRUE(f.connectFast());
    f.setTarget(9, 9);  // nobody answers
    f.sim.clearReceived();
    bool answered = true;
    FunctionWorker w([&](FunctionWorker&) {
        Data8 d = kAllFF;
        answered = f.core->MemoryStep(configOffsetAddress(0), MemoryCommand::Read, d);
    });
    w.start();
    ASSERT_TRUE(f.sim.waitForFrames(1, 2000));
    w.stopAndWait();
    EXPECT_FALSE(answered);
    // Without the stop, ten address frames would go out over two seconds.
    EXPECT_LE(f.sim.framesReceived().size(), 2u);
}
