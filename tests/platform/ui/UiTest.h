/*
 * Gives the interface tests a portrait screen, builders for canvases and elements, and a simulated
 * finger. The helpers act on the current runtime, so the engine must have been launched before
 * they are called.
 */
#pragma once

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Ui.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace Engine::Ui;

/// An engine with a portrait screen and helpers to build interface trees.
class UiTest : public EngineTest {
public:
    // The size goes into the settings here because the runtime is built from them at launch; later
    // changes go through SetScreen.
    UiTest() { settings.device.screenSize = {540, 960}; }

    static void SetScreen(Vector2Int size, Vector4 insets = {})
    {
        Runtime::Current().Device().screenSize = size;
        Runtime::Current().Device().screenInsets = insets;
    }

    /// An overlay canvas scaled for 540 by 960.
    static Canvas& NewCanvas(float matchWidthOrHeight = 0, int sortingOrder = 0)
    {
        GameObject& object = NewObject("Canvas");
        CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
        scaler.matchWidthOrHeight = matchWidthOrHeight;
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.sortingOrder = sortingOrder;
        // Fitting at once gives the canvas its size and scale before the first frame, so tests can
        // measure straight away.
        canvas.Fit();
        return canvas;
    }

    template <class T = RectTransform>
    static T& NewElement(Component& parent, std::string name, Vector2 size, Vector2 anchoredPosition = {})
    {
        GameObject& object = parent.GetGameObject().CreateChild(std::move(name));
        // The rectangle is added and sized first, so a graphic of type T joins an object that
        // already has its place.
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(anchoredPosition);
        if constexpr (std::is_same_v<T, RectTransform>)
            return rect;
        else
            return object.GetOrAddComponent<T>();
    }

    static void Tap(Vector2 at, Vector2 releaseAt)
    {
        // Press, move and release each get their own frame, so the pointer pass sees them one
        // after another.
        Input::PressFinger(0, at);
        Runtime::Current().Frame(1.0 / 60);
        if (releaseAt != at) {
            Input::MoveFinger(0, releaseAt);
            Runtime::Current().Frame(1.0 / 60);
        }
        Input::ReleaseFinger(0, releaseAt);
        Runtime::Current().Frame(1.0 / 60);
    }

    static void Tap(Vector2 at) { Tap(at, at); }
};

} // namespace Testing
