#pragma once

#include "platform/Tween.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace Testing {

/// Ten frames a second, so that times in tests fall on whole frames.
class TweenTest : public EngineTest {
protected:
    TweenTest() { framesPerSecond = 10; }

    /// A tween of a plain number, owned by `owner`.
    static Tween FloatTo(const Object& owner, float& value, float end, float seconds)
    {
        return Tweens::To(
            owner, [&value] { return value; }, [&value](float v) { value = v; }, end, seconds);
    }

    /// A callback that writes `entry` into the journal.
    Tween::Callback Note(std::string entry)
    {
        return [this, entry = std::move(entry)] { journal.push_back(entry); };
    }

    std::vector<std::string> journal;
};

} // namespace Testing
