#pragma once

#include "core/application/CoreStartHooks.h"
#include "support/EngineTest.h"

namespace Testing {

/// A running engine that starts as the application does: the save store reads its file and the tracker is made
/// before the first scene.
class CoreTest : public EngineTest {
protected:
    void Configure(Runtime& runtime) override
    {
        EngineTest::Configure(runtime);
        Orvane::AddCoreStartHooks(runtime);
    }
};

} // namespace Testing
