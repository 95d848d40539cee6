#pragma once

#include "core/application/CoreStartHooks.h"
#include "core/save/SaveService.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "levels/level/LevelBase.h"
#include "levels/level/LevelSetup.h"
#include "platform/assets/Resources.h"
#include "support/EngineTest.h"

namespace Testing {

/// A level that only counts its loads.
class TestLevel final : public Engine::Cloneable<TestLevel, Orvane::LevelSystem::LevelBase> {
public:
    void LoadLevel() override { ++loads; }
    void UnloadLevel() override {}

    int loads = 0;
};

/// A running engine with the save store and framework settings whose level-order text a test sets.
class LevelsTest : public EngineTest {
protected:
    void Configure(Runtime& runtime) override
    {
        EngineTest::Configure(runtime);
        Orvane::AddCoreStartHooks(runtime);
        Resources::Register<Orvane::VyraFrameworkSettings>("VyraFrameworkSettings", [this] {
            auto settings = std::make_shared<Orvane::VyraFrameworkSettings>();
            settings->activeGameSetup = levelOrder;
            return settings;
        });
    }

    /// Levels named by their ids; an id ending in "*" is repeatable, and loses the mark.
    static std::shared_ptr<Orvane::LevelSystem::LevelSet> Set(std::string id, std::vector<std::string> levels)
    {
        auto set = std::make_shared<Orvane::LevelSystem::LevelSet>();
        set->id = std::move(id);
        for (std::string& level : levels) {
            auto made = std::make_shared<TestLevel>();
            made->canRepeat = level.ends_with('*');
            if (made->canRepeat)
                level.pop_back();
            made->id = level;
            set->AddLevel(made);
        }
        return set;
    }

    static std::vector<std::string> Ids(const std::shared_ptr<Orvane::LevelSystem::LevelSet>& set)
    {
        std::vector<std::string> ids;
        if (set) {
            for (const auto& level : set->Levels())
                ids.push_back(level->ID());
        }
        return ids;
    }

    static void SetCounter(int counter)
    {
        Orvane::SaveSystem::SaveService::Set<int>("Vyra.LevelService.CurrentLevelNumber", counter);
    }

    std::string levelOrder = R"([{"id":"A"}])";
};

} // namespace Testing
