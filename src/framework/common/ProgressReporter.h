#pragma once

/// How far a long piece of work has come, as a fraction from 0 to 1, with an event for those who follow it.

#include "platform/object/Event.h"

namespace Orvane::Framework::Common {

class ProgressReporter : public Engine::Object {
public:
    void Report(float value)
    {
        _value = value;
        _onProgress.Raise(value);
    }

    float Value() const { return _value; }
    Engine::Event<float>& OnProgress() { return _onProgress; }

private:
    float _value = 0;
    Engine::Event<float> _onProgress;
};

} // namespace Orvane::Framework::Common
