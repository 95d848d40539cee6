#pragma once

#include "FlowOnServices.h"
#include "interface/menus/MenuService.h"
#include "interface/panels/PanelService.h"
#include "levels/menus/GamePlayMenu.h"
#include "platform/ui/Canvas.h"
#include "support/EngineTest.h"

namespace Testing {

/// A game scene's interface, the panel and menu services on a canvas, and the game flow's services beside them.
class MenuTest : public EngineTest {
protected:
    void Configure(Runtime& runtime) override
    {
        EngineTest::Configure(runtime);
        Orvane::Tests::MenuFlow::Configure(runtime);
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        GameObject& root = NewObject("Interface");
        root.AddComponent<Ui::Canvas>();
        root.AddComponent<Orvane::PanelSystem::PanelService>();
        menus = root.AddComponent<Orvane::MenuSystem::MenuService>();
        gamePlay = MakeMenu<Orvane::MenuSystem::GamePlayMenu>("GamePlayMenu", [](GameObject&, auto&) {});
        flow.AddServices(NewObject("Services"));
    }

    /// A menu under the interface's canvas, built whole before it wakes.
    template <class T, class Extra>
    T& MakeMenu(const std::string& name, Extra extra)
    {
        return Template<T>(name,
                           [&](GameObject& root) -> T& {
                               T& menu = root.AddComponent<T>();
                               extra(root, menu);
                               return menu;
                           })
            .Instantiate(menus->GetTransform());
    }

    double FrameSeconds() const { return 1.0 / framesPerSecond; }

    Ref<Orvane::MenuSystem::MenuService> menus;
    Ref<Orvane::MenuSystem::GamePlayMenu> gamePlay;
    Orvane::Tests::MenuFlow flow;
};

} // namespace Testing
