/*
 * Ties a handle and a running number to an object's construction, and the handle's release to its
 * end.
 */
#include "platform/object/Object.h"

#include "platform/object/Ref.h"

namespace Engine {

namespace {

int NextInstanceId()
{
    static int next = 0;
    return ++next;
}

} // namespace

Object::Object() : _handle(Handle::Acquire()), _instanceId(NextInstanceId())
{}

Object::~Object()
{
    // Harmless after an earlier `Expire`: `Release` ignores a handle whose generation has passed.
    Expire();
}

void Object::Expire()
{
    _handle.Release();
}

void MissingReference::Throw(bool wasDestroyed)
{
    throw MissingReference(wasDestroyed ? "The object of this reference has been destroyed"
                                        : "The reference has not been set");
}

} // namespace Engine
