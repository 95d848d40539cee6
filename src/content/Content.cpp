/*
 * Fills a runtime before it starts. The start hooks go on the runtime passed in, while currencies,
 * settings assets and scenes are registered through calls that do not take it.
 */
#include "content/Content.h"

#include "content/currency/CurrencyTemplates.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/MetaScene.h"
#include "content/settings/SettingsAssets.h"
#include "core/application/CoreStartHooks.h"
#include "platform/scene/Scenes.h"

namespace Orvane::Content {

void Register(Engine::Runtime& runtime, const ContentOptions& options)
{
    AddCoreStartHooks(runtime);
    RegisterCurrencies();
    RegisterSettingsAssets(options.onlyLevelFile);
    // Keep the main scene first, or the game opens in another one.
    Engine::Scenes::Register(MainScenePath, &BuildMainScene);
    Engine::Scenes::Register(GameScenePath, &BuildGameScene);
    Engine::Scenes::Register(MetaScenePath, &BuildMetaScene);
}

} // namespace Orvane::Content
