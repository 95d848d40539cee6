#pragma once

#include "platform/Files.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace Testing {

using namespace Engine;

/// A test with a running engine on a temporary data folder, a fixed clock and a captured log.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();

    void SetUp() override { Launch(); }
    /// Quits, and fails the test for every error line that it did not take.
    void TearDown() override;

    /// Registers scenes, resources, globals and start hooks before every start. By default, one empty scene.
    virtual void Configure(Runtime& runtime);

    void Launch();
    void Quit();
    /// Quits and starts again on the same data folder.
    void Restart();
    /// Goes to the background and comes back.
    void Pause();

    void Frames(int count = 1);
    void Advance(double seconds);
    /// Runs frames until the condition holds, and says whether it did in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    /// A new root object of the active scene.
    static GameObject& NewObject(std::string name = "Object");

    /// Builds an object whole before it wakes, as a template does, and returns what `build` returns.
    template <class Builder>
    static auto& Build(Builder build)
    {
        using Built = std::remove_reference_t<std::invoke_result_t<Builder, GameObject&>>;
        return Template<Built>("Object", build).Instantiate(Scenes::Active());
    }

    /// The path of a file in the data folder.
    std::string DataFile(std::string_view name) const;

    Files::TemporaryFolder dataFolder;
    LogCapture log;
    RuntimeSettings settings; ///< Used by the next launch.
    int framesPerSecond = 60;

private:
    std::optional<Runtime> _runtime;
};

} // namespace Testing
