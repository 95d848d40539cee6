/*
 * Gathers the components in one search, then calls them in turn, skipping references that test
 * empty.
 */
#include "core/utilities/FastlaneRepositioner.h"

#include "core/utilities/IRepositionable.h"
#include "platform/scene/Scenes.h"

namespace Orvane::Utilities::FastlaneRepositioner {

void RepositionForSS()
{
    for (const Engine::Ref<IRepositionable>& repositionable : Engine::FindComponents<IRepositionable>()) {
        if (repositionable)
            repositionable->Reposition();
    }
}

} // namespace Orvane::Utilities::FastlaneRepositioner
