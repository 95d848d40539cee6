#pragma once

#include "ApplicationTest.h"

#include <functional>
#include <string>

namespace Testing {

/// The whole application on a screen of the test's size, taken through every screen a player meets: home, gameplay,
/// the popups, the framework's update popup, pause, won and failed.
class ScreenTour : public ApplicationTest {
protected:
    explicit ScreenTour(Vector2Int screen) { settings.device.screenSize = screen; }

    /// Called with the screen's name once it has settled; for a popup, with the popup's object, which lies over the
    /// rest.
    using Visit = std::function<void(const std::string& screen, const Transform* popup)>;

    void Tour(const Visit& visit);

private:
    template <class T>
    void VisitPopup(const std::string& screen, const Visit& visit);
    template <class T>
    [[nodiscard]] bool RunUntilMenuSettles();
    [[nodiscard]] bool RunUntilPlaying();
};

} // namespace Testing
