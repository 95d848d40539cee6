/*
 * Builds hand tutorials from code and puts a tutorial service on a canvas, so that a test can
 * create one without a prefab asset. A template made for a tutorial type goes into the service's
 * prefab list, and the service then creates the tutorial from that list by type. The panel
 * registry and the service sit on the same canvas object, which is set up anew for each test.
 */
#pragma once

#include "interface/panels/PanelService.h"
#include "interface/tutorials/BaseHandTutorial.h"
#include "interface/tutorials/TutorialService.h"
#include "platform/Animation.h"
#include "platform/Ui.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace Orvane::TutorialSystem;

/// The hand of the plain tutorials, made by code.
inline std::shared_ptr<const Ui::Sprite> TestHand()
{
    // Each call registers the sprite under its name before loading it, so the image that asks
    // first needs no setup elsewhere.
    Ui::Sprite hand;
    hand.name = "test-hand";
    hand.size = {100, 120};
    hand.pivot = {.4f, .9f};
    Ui::Sprites::Register(hand);
    return Ui::Sprites::Load("test-hand");
}

/// A plain tutorial of kind `T`: a hand and its shadow in their container, a bubble with a label that fits its text,
/// and the circle or animator of the kinds that need one. It starts see-through, as a tutorial's template does.
template <class T>
Template<BaseHandTutorial> PlainTutorial()
{
    return {"Tutorial", [](GameObject& root) -> T& {
                root.AddComponent<Ui::RectTransform>().SetSizeDelta({200, 200});
                T& tutorial = root.AddComponent<T>();
                // The group is fetched and not added, so it must already be on the root once `T`
                // has been added. This line can't move above that step.
                root.GetComponent<Ui::CanvasGroup>()->SetAlpha(0);

                GameObject& container = root.CreateChild("Hand Container");
                tutorial.handContainer = container.AddComponent<Ui::RectTransform>();
                GameObject& shadow = container.CreateChild("Shadow");
                shadow.AddComponent<Ui::RectTransform>().SetAnchoredPosition({-10, -10});
                tutorial.shadowImage = shadow.AddComponent<Ui::Image>();
                tutorial.shadowImage->SetSprite(TestHand());
                GameObject& hand = container.CreateChild("Hand");
                hand.AddComponent<Ui::RectTransform>();
                tutorial.handImage = hand.AddComponent<Ui::Image>();
                tutorial.handImage->SetSprite(TestHand());

                GameObject& bubble = root.CreateChild("Bubble");
                bubble.AddComponent<Ui::RectTransform>();
                tutorial.textArea = bubble.AddComponent<Ui::Image>();
                GameObject& label = bubble.CreateChild("Label");
                label.AddComponent<Ui::RectTransform>();
                tutorial.textMesh = label.AddComponent<Ui::Text>();
                tutorial.textMesh->SetFontSize(30);
                auto& fitter = label.AddComponent<Ui::ContentSizeFitter>();
                fitter.horizontalFit = Ui::ContentSizeFitter::FitMode::PreferredSize;
                fitter.verticalFit = Ui::ContentSizeFitter::FitMode::PreferredSize;

                // Decided at compile time for each `T`: a kind without a `circleImage` member gets
                // no circle, and the block that names the member isn't compiled for it.
                if constexpr (requires { tutorial.circleImage; }) {
                    GameObject& circle = container.CreateChild("Circle");
                    circle.AddComponent<Ui::RectTransform>();
                    tutorial.circleImage = circle.AddComponent<Ui::Image>();
                }
                // `Animator()` is only tested for here, not called. The component goes on the
                // container, the parent of the hand and its shadow.
                if constexpr (requires { tutorial.Animator(); })
                    container.AddComponent<Animator>();
                return tutorial;
            }};
}

/// The panel registry and the tutorial service on one full-screen overlay canvas.
class TutorialTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();

        GameObject& canvas = NewObject("Canvas");
        canvas.AddComponent<Ui::Canvas>();
        panels = canvas.AddComponent<Orvane::PanelSystem::PanelService>();
        service = canvas.AddComponent<TutorialService>();
    }

    template <class T>
    Ref<T> Make()
    {
        // The template has to be in the list before `Create` looks for the type. A second call for
        // the same `T` adds a second template for it.
        service->handTutorialPrefabs.push_back(PlainTutorial<T>());
        return service->Create<T>();
    }

    Ref<Orvane::PanelSystem::PanelService> panels;
    Ref<TutorialService> service;
};

} // namespace Testing
