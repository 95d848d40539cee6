/*
 * Queues what the host reports and turns the queue into one frame's touches and keys. The press,
 * move and release calls only append to `reports`; ApplyInput later replays them in order onto the
 * touch list and key arrays that the queries read. RaiseFingers then tells listeners of the
 * touches nobody claimed, so it has to run after ApplyInput and after the ClaimFinger calls meant
 * to count in that frame.
 */
#include "platform/Input.h"

#include "platform/runtime/Global.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

struct Report {
    enum class Kind { Press, Move, Release, KeyDown, KeyUp } kind;
    int fingerId;
    Vector2 position;
    Key key;
};

struct InputState {
    std::vector<Report> reports;
    /// The reports being applied; the two lists trade places every frame, so that neither is made anew.
    std::vector<Report> applying;
    std::vector<Touch> touches;
    std::array<bool, std::size_t(Key::Count)> held{};
    std::array<bool, std::size_t(Key::Count)> pressed{};
    Event<const Finger&> onFingerUpdate;
};

InputState& State()
{
    return Global<InputState>();
}

// Null when no touch has this id. The pointer goes stale once ApplyInput adds or erases touches.
Touch* Find(std::vector<Touch>& touches, int fingerId)
{
    const auto found =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& touch) { return touch.fingerId == fingerId; });
    return found == touches.end() ? nullptr : &*found;
}

} // namespace

namespace Input {

void PressFinger(int fingerId, Vector2 position)
{
    State().reports.push_back({Report::Kind::Press, fingerId, position, {}});
}

void MoveFinger(int fingerId, Vector2 position)
{
    State().reports.push_back({Report::Kind::Move, fingerId, position, {}});
}

void ReleaseFinger(int fingerId, Vector2 position)
{
    State().reports.push_back({Report::Kind::Release, fingerId, position, {}});
}

void PressKey(Key key)
{
    State().reports.push_back({Report::Kind::KeyDown, 0, {}, key});
}

void ReleaseKey(Key key)
{
    State().reports.push_back({Report::Kind::KeyUp, 0, {}, key});
}

const std::vector<Touch>& Touches()
{
    return State().touches;
}

const Touch* FindTouch(int fingerId)
{
    return Find(State().touches, fingerId);
}

// The claim lives in the touch, so it lasts until the finger is lifted and its touch erased; a
// later press with the same id starts unclaimed. An unknown id is ignored.
void ClaimFinger(int fingerId)
{
    if (Touch* touch = Find(State().touches, fingerId))
        touch->isClaimed = true;
}

bool GetKey(Key key)
{
    return State().held[std::size_t(key)];
}

bool GetKeyDown(Key key)
{
    return State().pressed[std::size_t(key)];
}

} // namespace Input

namespace Fingers {

Event<const Finger&>& OnFingerUpdate()
{
    return State().onFingerUpdate;
}

} // namespace Fingers

namespace Detail {

void ApplyInput()
{
    InputState& state = State();
    // Lifted touches stayed for one frame so that readers could see `Ended`. They must go before
    // the loop below, which would turn them back into `Stationary`.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    state.pressed.fill(false);

    // A finger that goes down and up within one frame is still seen, for that frame, as it went down.
    std::vector<Report>& reports = state.applying;
    // Cleared before the swap, so that `state.reports` comes out empty and can take releases put
    // off to the next frame while this list is being walked.
    reports.clear();
    std::swap(reports, state.reports);
    for (const Report& report : reports) {
        // Looked up again for each report, because a press may have moved the vector's storage.
        // Key reports carry finger 0 and may find its touch, but their cases never use it.
        Touch* touch = Find(state.touches, report.fingerId);
        switch (report.kind) {
        case Report::Kind::Press:
            if (!touch) {
                state.touches.push_back({report.fingerId, report.position, {}, report.position, TouchPhase::Began});
            }
            break;
        case Report::Kind::Move:
            if (touch && touch->phase != TouchPhase::Ended) {
                // Moves add up within a frame: from x 10 to 15 and then to 12 gives 5 - 3 = 2.
                touch->delta += report.position - touch->position;
                touch->position = report.position;
                // A finger that lands and moves in one frame stays `Began`, or listeners would
                // miss `isDown`.
                if (touch->phase != TouchPhase::Began)
                    touch->phase = TouchPhase::Moved;
            }
            break;
        case Report::Kind::Release:
            if (touch && touch->phase == TouchPhase::Began) {
                // Pressed at x 10 and released at x 30 in one frame, a finger shows `Began` with a
                // delta of 20, then `Ended` with a delta of 0 in the next.
                touch->delta += report.position - touch->position;
                touch->position = report.position;
                // Lifted next frame, so that the press is seen.
                state.reports.push_back(report);
            } else if (touch) {
                touch->delta += report.position - touch->position;
                touch->position = report.position;
                touch->phase = TouchPhase::Ended;
            }
            break;
        case Report::Kind::KeyDown:
            // A repeated key down while the key is held does not count as a new press. A tap
            // within one frame leaves the key pressed but not held.
            if (!state.held[std::size_t(report.key)])
                state.pressed[std::size_t(report.key)] = true;
            state.held[std::size_t(report.key)] = true;
            break;
        case Report::Kind::KeyUp: state.held[std::size_t(report.key)] = false; break;
        }
    }
}

void RaiseFingers()
{
    InputState& state = State();
    if (!state.onFingerUpdate.HasListeners())
        return;
    for (std::size_t i = 0; i < state.touches.size(); ++i) {
        // A copy and an index, not a reference and an iterator, so that a listener that changes
        // the touches cannot pull them away mid-call.
        const Touch touch = state.touches[i];
        if (touch.isClaimed)
            continue;
        const Finger finger{touch.fingerId,
                            touch.position,
                            touch.delta,
                            touch.delta,
                            touch.phase == TouchPhase::Began,
                            touch.phase == TouchPhase::Ended};
        state.onFingerUpdate.Raise(finger);
    }
}

} // namespace Detail

} // namespace Engine
