#include "content/Content.h"

#include "content/showcase/ShowcaseScene.h"

namespace Orvane::Content {

void Register(Engine::Runtime& /*runtime*/)
{
    RegisterShowcaseScene();
}

} // namespace Orvane::Content
