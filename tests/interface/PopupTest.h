/*
 * Sets up one interface object with a scaled canvas and the panel, popup and feedback services,
 * and offers a simulated tap. Derived fixtures call SetUp first and then fill the services with
 * their templates.
 */
#pragma once

#include "interface/feedback/FeedbackService.h"
#include "interface/panels/PanelService.h"
#include "interface/popups/PopupService.h"
#include "platform/Input.h"
#include "platform/Ui.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace Engine::Ui;

/// A portrait screen whose interface canvas carries the panel registry and the popup and feedback services.
class PopupTest : public EngineTest {
protected:
    // Done in the constructor, which runs before SetUp, so the screen size is in place when the
    // engine and the canvas are set up.
    PopupTest() { settings.device.screenSize = {540, 960}; }

    void SetUp() override
    {
        EngineTest::SetUp();
        GameObject& root = NewObject("Interface");
        root.AddComponent<CanvasScaler>();
        canvas = &root.AddComponent<Canvas>();
        canvas->Fit();
        panels = &root.AddComponent<Orvane::PanelSystem::PanelService>();
        popups = &root.AddComponent<Orvane::PopupSystem::PopupService>();
        feedbacks = &root.AddComponent<Orvane::FeedbackSystem::FeedbackService>();
    }

    // Press and release each get a frame of their own, so one tap takes 1/30 s. The default point
    // is in the middle of the 540 wide screen.
    static void Tap(Vector2 at = {270, 100})
    {
        Input::PressFinger(0, at);
        Runtime::Current().Frame(1.0 / 60);
        Input::ReleaseFinger(0, at);
        Runtime::Current().Frame(1.0 / 60);
    }

    // These point to components of the interface object, which the fixture does not own. They are
    // null until SetUp has run.
    Canvas* canvas = nullptr;
    Orvane::PanelSystem::PanelService* panels = nullptr;
    Orvane::PopupSystem::PopupService* popups = nullptr;
    Orvane::FeedbackSystem::FeedbackService* feedbacks = nullptr;
};

} // namespace Testing
