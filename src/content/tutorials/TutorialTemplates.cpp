/*
 * Builds the tutorial objects in code. Each template pairs a name with a function that fills a
 * root object: NewTutorial adds the component and hides it, then AddHand and AddBubble hang child
 * images under the root and store them in the component's fields. Sprites, colours and font sizes
 * come from one shared JSON document. They are looked up while an object is being built, so a
 * missing key throws then and not when the template is made.
 */
#include "content/tutorials/TutorialTemplates.h"

#include "platform/Animation.h"
#include "platform/Json.h"
#include "platform/Ui.h"
#include "platform/assets/Resources.h"

#include <cmath>

namespace Orvane::Content {

namespace {

using namespace Engine;
using namespace TutorialSystem;

std::shared_ptr<const Json> Tuning()
{
    return TutorialTuning();
}

// Both keys go through `at`, which throws on a missing name instead of falling back to a default
// colour.
Color TuningColor(const char* part, const char* name)
{
    return Tuning()->at(part).at(name).get<Color>();
}

Ui::Image& NewImage(GameObject& parent, std::string name, const std::string& sprite, Color color)
{
    GameObject& object = parent.CreateChild(std::move(name));
    object.AddComponent<Ui::RectTransform>();
    auto& image = object.AddComponent<Ui::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    // The pictures lie over the game, so they must not catch the touches that the tutorial asks
    // for.
    image.SetRaycastTarget(false);
    return image;
}

/// The tutorial on its own rectangle; one with a hand is see-through until it fades in, a bubble pops in instead.
template <class T>
T& NewTutorial(GameObject& root)
{
    root.AddComponent<Ui::RectTransform>().SetSizeDelta({0, 0});
    T& tutorial = root.AddComponent<T>();
    // The choice is made at compile time from T's base class. No CanvasGroup is added here, so the
    // lookup relies on the component just added having brought one, and has to come after it.
    if constexpr (std::is_base_of_v<BaseTextTutorial, T>)
        root.GetTransform().SetLocalScale(Zero);
    else
        root.GetComponent<Ui::CanvasGroup>()->SetAlpha(0);
    return tutorial;
}

/// The hand, its shadow behind it, and what lies under both, in a container that the gestures move.
void AddHand(GameObject& root, BaseHandTutorial& tutorial, Ui::Image** circle = nullptr)
{
    // The gestures move this container and not the root, so the hand and shadow travel together
    // while the bubble, a child of the root, stays where it is.
    GameObject& container = root.CreateChild("Hand Container");
    tutorial.handContainer = container.AddComponent<Ui::RectTransform>();
    tutorial.handContainer->SetSizeDelta({0, 0});
    // Made before the shadow and the hand, so that it lies under both. It starts with no size and
    // stays unseen until something enlarges it.
    if (circle) {
        *circle = &NewImage(container, "Circle", Tuning()->at("ring").at("sprite"), TuningColor("ring", "color"));
        (*circle)->GetRectTransform().SetSizeDelta({0, 0});
    }
    const Json& hand = Tuning()->at("hand");
    tutorial.shadowImage = NewImage(container, "Shadow", hand.at("shadow"), TuningColor("hand", "shadowColor"));
    // The hand stays at the container's origin, so this offset of 10 on both axes is what lets the
    // shadow show beside it.
    tutorial.shadowImage->GetRectTransform().SetAnchoredPosition({-10, -10});
    tutorial.handImage = NewImage(container, "Hand", hand.at("sprite"), TuningColor("hand", "color"));
}

/// A rounded bubble whose label sizes itself to its text, below the hand.
void AddBubble(GameObject& root, BaseHandTutorial& tutorial, float fontSize)
{
    const Json& bubble = Tuning()->at("bubble");
    tutorial.textArea = NewImage(root, "Bubble", bubble.at("sprite"), TuningColor("bubble", "color"));
    // Slicing keeps the rounded corners in shape when the bubble is stretched to another size.
    tutorial.textArea->SetType(Ui::Image::Type::Sliced);
    tutorial.textArea->GetRectTransform().SetSizeDelta({120, 60});

    GameObject& label = tutorial.textArea->GetGameObject().CreateChild("Label");
    label.AddComponent<Ui::RectTransform>();
    tutorial.textMesh = label.AddComponent<Ui::Text>();
    tutorial.textMesh->SetFontSize(fontSize);
    tutorial.textMesh->SetColor(TuningColor("bubble", "textColor"));
    tutorial.textMesh->SetAlignment(Ui::TextAlignment::MiddleCenter);
    // The fitter below takes the label's width from its text. Without wrapping, a line grows
    // sideways and breaks only where the text itself has a break.
    tutorial.textMesh->SetWordWrapping(false);
    tutorial.textMesh->SetRaycastTarget(false);
    // The fitter sits on the label and resizes that alone; the bubble around it keeps the size set
    // above.
    auto& fitter = label.AddComponent<Ui::ContentSizeFitter>();
    fitter.horizontalFit = Ui::ContentSizeFitter::FitMode::PreferredSize;
    fitter.verticalFit = Ui::ContentSizeFitter::FitMode::PreferredSize;
}

float FontSize(const char* name)
{
    return Tuning()->at("bubble").at(name).get<float>();
}

template <class T>
Template<T> GestureTemplate(std::string name)
{
    // NewTutorial comes first because the other two steps write into the fields of the component
    // it returns.
    return {std::move(name), [](GameObject& root) -> T& {
                T& tutorial = NewTutorial<T>(root);
                AddHand(root, tutorial);
                AddBubble(root, tutorial, FontSize("fontSize"));
                return tutorial;
            }};
}

// For kinds without a hand: handContainer, handImage and shadowImage are left unset here. The
// function keeps only the pointer to the key `fontSize`, so pass a string literal or something
// else that outlives the template.
template <class T>
Template<T> BubbleTemplate(std::string name, const char* fontSize)
{
    return {std::move(name), [fontSize](GameObject& root) -> T& {
                T& tutorial = NewTutorial<T>(root);
                AddBubble(root, tutorial, FontSize(fontSize));
                return tutorial;
            }};
}

/// One pass of a figure eight through the container's place, as wide and as high as the tuning says, in a second.
std::shared_ptr<const AnimatorController> FigureEight()
{
    // Cached by name, so tutorials built while it is held share one controller and the keys are
    // not computed again.
    return Resources::Cached("FigureEightController", [] {
        const Json& size = Tuning()->at("figureEight");
        // A sine swings from -1 to 1, so half the size is the amplitude: a width of 200 gives x
        // from -100 to 100.
        const float width = size.at("width").get<float>() / 2;
        const float height = size.at("height").get<float>() / 2;
        BoneTrack track;
        // The position track is optional and starts empty; it has to exist before keys can be
        // added to its curves.
        track.position.emplace();
        constexpr int Keys = 16;
        constexpr float Turn = 2 * Pi;
        // The end is included, which makes 17 keys. The last, at t = 1, repeats the pose of the
        // first, so the loop closes without a jump.
        for (int i = 0; i <= Keys; ++i) {
            const float t = float(i) / Keys;
            const float x = width * std::sin(Turn * t);
            // Twice the frequency of x makes the two lobes. At i = 2, t is 0.125: x is 0.71 of its
            // amplitude and y is at its peak. At i = 8, t is 0.5 and both are back at 0, the
            // crossing.
            const float y = height * std::sin(2 * Turn * t);
            // The exact derivatives of x and y by t serve as the slopes on both sides of a key, so
            // the curve runs smoothly through it. Change a formula above and its derivative has to
            // change too.
            const float dx = width * Turn * std::cos(Turn * t);
            const float dy = height * 2 * Turn * std::cos(2 * Turn * t);
            track.position->x.AddKey({t, x, dx, dx});
            track.position->y.AddKey({t, y, dy, dy});
            track.position->z.AddKey({t, 0, 0, 0});
        }
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "FigureEight";
        // Matches the last key's time, t = 1. Keys and length have to be changed together.
        clip->length = 1;
        clip->isLooping = true;
        clip->bones.push_back(std::move(track));

        AnimatorController controller;
        controller.name = "FigureEight";
        controller.AddState("FigureEight", clip);
        return controller;
    });
}

} // namespace

std::shared_ptr<const Json> TutorialTuning()
{
    return Resources::Cached("TutorialTuning", [] { return ReadDataFile("tuning/tutorials.json"); });
}

Template<TapHandTutorial> TapHandTutorialTemplate()
{
    return GestureTemplate<TapHandTutorial>("TapHandTutorial");
}

Template<SlideHandTutorial> SlideHandTutorialTemplate()
{
    return GestureTemplate<SlideHandTutorial>("SlideHandTutorial");
}

Template<TapAndHoldHandTutorial> TapAndHoldHandTutorialTemplate()
{
    return {"TapAndHoldHandTutorial", [](GameObject& root) -> TapAndHoldHandTutorial& {
                auto& tutorial = NewTutorial<TapAndHoldHandTutorial>(root);
                // AddHand makes the circle only when it is given somewhere to put it, so this
                // local receives the pointer before it goes into the component.
                Ui::Image* circle = nullptr;
                AddHand(root, tutorial, &circle);
                tutorial.circleImage = circle;
                AddBubble(root, tutorial, FontSize("fontSize"));
                return tutorial;
            }};
}

Template<EightSlideHandTutorial> EightSlideHandTutorialTemplate()
{
    return {"EightSlideHandTutorial", [](GameObject& root) -> EightSlideHandTutorial& {
                auto& tutorial = NewTutorial<EightSlideHandTutorial>(root);
                AddHand(root, tutorial);
                // The animator sits on the container, so the clip carries hand and shadow along
                // the eight while the bubble stays still.
                tutorial.handContainer->GetGameObject().AddComponent<Animator>().SetController(FigureEight());
                AddBubble(root, tutorial, FontSize("fontSize"));
                return tutorial;
            }};
}

Template<TextTutorial> TextTutorialTemplate()
{
    return BubbleTemplate<TextTutorial>("TextTutorial", "fontSize");
}

Template<HeaderTextTutorial> HeaderTextTutorialTemplate()
{
    return BubbleTemplate<HeaderTextTutorial>("HeaderTextTutorial", "headerFontSize");
}

std::vector<Template<BaseHandTutorial>> TutorialTemplates()
{
    // Each entry converts to a template of the common base, the two text kinds included, so a new
    // kind must derive from BaseHandTutorial to join the list.
    return {TapHandTutorialTemplate(),        SlideHandTutorialTemplate(), TapAndHoldHandTutorialTemplate(),
            EightSlideHandTutorialTemplate(), TextTutorialTemplate(),      HeaderTextTutorialTemplate()};
}

} // namespace Orvane::Content
