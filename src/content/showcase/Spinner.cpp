/*
 * Turns its object about the up axis, scaled by frame time so that the speed doesn't depend on the
 * frame rate.
 */
#include "content/showcase/Spinner.h"

#include "platform/Time.h"

namespace Orvane::Content {

void Spinner::Update()
{
    GetTransform().Rotate(Engine::Up, degreesPerSecond * Engine::Time::Delta());
}

} // namespace Orvane::Content
