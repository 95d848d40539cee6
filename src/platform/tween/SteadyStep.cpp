/*
 * Turns a steady step's run-time kind into the compile-time channel and axis that ShowVector
 * needs. Advance comes here after it has moved the position and eased the fraction, for the kinds
 * that it does not write itself.
 */
#include "platform/tween/SteadyStep.h"

namespace Engine {

void SteadyStep::ShowOther(float along) const
{
    switch (kind) {
    // A step that CoolSlowly has emptied keeps its target pointer, so the kind alone stops it from
    // writing.
    case Kind::None: break;
    case Kind::Position: ShowVector<Channel::Position, AllAxes>(*target, start, change, along, isSnapping); break;
    case Kind::PositionX: ShowVector<Channel::Position, 0>(*target, start, change, along, isSnapping); break;
    case Kind::PositionY: ShowVector<Channel::Position, 1>(*target, start, change, along, isSnapping); break;
    case Kind::PositionZ: ShowVector<Channel::Position, 2>(*target, start, change, along, isSnapping); break;
    case Kind::LocalPosition:
        ShowVector<Channel::LocalPosition, AllAxes>(*target, start, change, along, isSnapping);
        break;
    case Kind::LocalPositionX: ShowVector<Channel::LocalPosition, 0>(*target, start, change, along, isSnapping); break;
    case Kind::LocalPositionY: ShowVector<Channel::LocalPosition, 1>(*target, start, change, along, isSnapping); break;
    case Kind::LocalPositionZ: ShowVector<Channel::LocalPosition, 2>(*target, start, change, along, isSnapping); break;
    case Kind::LocalScale: ShowVector<Channel::LocalScale, AllAxes>(*target, start, change, along, isSnapping); break;
    case Kind::LocalScaleX: ShowVector<Channel::LocalScale, 0>(*target, start, change, along, isSnapping); break;
    case Kind::LocalScaleY: ShowVector<Channel::LocalScale, 1>(*target, start, change, along, isSnapping); break;
    // KindOf relies on the enum's order: LocalScale with axis 2 gives 1 + 2 * 4 + 2 + 1 = 12, this
    // kind.
    case Kind::LocalScaleZ: ShowVector<Channel::LocalScale, 2>(*target, start, change, along, isSnapping); break;
    }
}

} // namespace Engine
