#pragma once

/// Fingers, the pointer and keys. A host reports what happened; the engine applies it at the start of the next frame,
/// so a frame sees one consistent state.

#include "platform/math/Vector.h"
#include "platform/object/Event.h"

#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, in pixels from the lower left corner. The mouse's left button is finger 0.
struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 delta{}; ///< Since the last frame.
    Vector2 start{}; ///< Where it went down.
    TouchPhase phase = TouchPhase::Began;
    bool isClaimed = false; ///< Went down on the interface, which keeps it.
};

enum class Key { A, D, F1, Escape, Space, Back, Count };

namespace Input {

/// For hosts and tests. Several reports in one frame are applied in order.
void PressFinger(int fingerId, Vector2 position);
void MoveFinger(int fingerId, Vector2 position);
void ReleaseFinger(int fingerId, Vector2 position);
void PressKey(Key key);
void ReleaseKey(Key key);

/// The fingers of this frame; a finger lifted in it is still here, as `Ended`.
const std::vector<Touch>& Touches();
const Touch* FindTouch(int fingerId);

/// The interface keeps a finger that went down on it from the game.
void ClaimFinger(int fingerId);

bool GetKey(Key key);
bool GetKeyDown(Key key);

} // namespace Input

/// What the game's touch handling hears of a finger: every frame while it is on the screen, and once as it lifts.
struct Finger {
    int index = 0;
    Vector2 screenPosition{};
    Vector2 screenDelta{}; ///< Pixels since the last frame.
    /// The same, as the game reads it: pixels at the screen's own density.
    Vector2 scaledDelta{};
    bool isDown = false; ///< Put down in this frame.
    bool isUp = false;   ///< Lifted in this frame.
};

namespace Fingers {

/// Raised after the interface has seen the frame's pointer events, for each finger it did not claim.
Event<const Finger&>& OnFingerUpdate();

} // namespace Fingers

namespace Detail {

/// The frame loop's part: the reports become this frame's state, and after the pointer events the fingers are told.
void ApplyInput();
void RaiseFingers();

} // namespace Detail

} // namespace Engine
