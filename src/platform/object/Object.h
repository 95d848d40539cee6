#pragma once

#include "platform/object/Handle.h"

namespace Engine {

/// Anything that a `Ref` can point at and that can own tasks, tweens and subscriptions. Main thread only.
class Object {
public:
    Object();
    /// A copy is an object of its own, and assignment leaves identity alone.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Handle GetHandle() const { return _handle; }
    bool IsAlive() const { return _handle.IsAlive(); }

    /// Unique, and rising in order of creation.
    int InstanceID() const { return _instanceId; }

protected:
    /// Ends the object's life ahead of its memory: every reference to it turns false, and all that it owns stops.
    void Expire();

private:
    Handle _handle;
    int _instanceId;
};

} // namespace Engine
