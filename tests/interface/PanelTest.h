/*
 * Supplies the panel tests with a panel that logs its own life and a fixture that holds a registry
 * on a canvas. The fixture's SetUp makes the service first, and MakePanel then instantiates each
 * panel beneath it, so the base SetUp has to run before any panel is made. Tests drive the panel
 * and compare its log with the order they expect.
 */
#pragma once

#include "interface/panels/BasePanel.h"
#include "interface/panels/PanelService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Orvane::Tests {

/// A panel that writes down its hooks and callbacks, in the order they run.
class RecordingPanel : public PanelSystem::BasePanel {
public:
    // Begins with "Initialize" once the panel has woken. Tests clear it to look at one transition
    // alone.
    std::vector<std::string> calls;

    void Record(const std::string& call) { calls.push_back(call); }

    /// The four callbacks record too.
    void Listen()
    {
        // The names carry the prefix "On", which keeps a callback apart from the hook of the same
        // moment in the log.
        SetOnPreAppear([this] { Record("OnPreAppear"); });
        SetOnPostAppear([this] { Record("OnPostAppear"); });
        SetOnPreDisappear([this] { Record("OnPreDisappear"); });
        SetOnPostDisappear([this] { Record("OnPostDisappear"); });
    }

    // Compares whole strings, so "PreAppear" does not count "OnPreAppear".
    int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }

    // Both helpers read through the component without a check, so the panel must have its canvas
    // and canvas group.
    bool IsCanvasOn() const { return GetCanvas()->IsEnabled(); }
    bool BlocksRaycasts() const { return GetCanvasGroup()->BlocksRaycasts(); }

protected:
    void Initialize() override { Record("Initialize"); }
    void PreAppear() override { Record("PreAppear"); }
    void PostAppear() override { Record("PostAppear"); }
    void PreDisappear() override { Record("PreDisappear"); }
    void PostDisappear() override { Record("PostDisappear"); }
};

} // namespace Orvane::Tests

namespace Testing {

/// A scene with a panel registry on a canvas.
class PanelTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        GameObject& root = NewObject("Interface");
        root.AddComponent<Ui::Canvas>();
        service = root.AddComponent<Orvane::PanelSystem::PanelService>();
    }

    /// A panel under the registry's canvas, built whole before it wakes.
    template <class T = Orvane::Tests::RecordingPanel, class Extra>
    T& MakePanel(const std::string& name, Extra extra)
    {
        // The extra step runs once the panel component exists, so it can set fields as well as add
        // components. It is captured by reference, which is sound because the template is used up
        // within this statement.
        return Template<T>(name,
                           [&](GameObject& root) -> T& {
                               T& panel = root.AddComponent<T>();
                               extra(root, panel);
                               return panel;
                           })
            .Instantiate(service->GetTransform());
    }

    template <class T = Orvane::Tests::RecordingPanel>
    T& MakePanel(const std::string& name = "Panel")
    {
        // Passes an extra step that does nothing, for tests that need a plain panel.
        return MakePanel<T>(name, [](GameObject&, T&) {});
    }

    // Set in SetUp, and the parent of each panel that MakePanel builds.
    Ref<Orvane::PanelSystem::PanelService> service;
};

} // namespace Testing
