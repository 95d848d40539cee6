/*
 * Holds the settings as public members, offers read access through getters, and lists the members
 * under their names in Fields.
 */
#pragma once

/// The template's settings: the look of the loading screen, the four scenes, and the currencies.

#include "core/scenes/SceneReference.h"
#include "platform/Assets.h"
#include "platform/Fields.h"
#include "platform/math/Color.h"

#include <memory>
#include <tuple>
#include <vector>

namespace Engine::Ui {
// A declaration is enough, since the class holds the sprite only through a shared pointer.
struct Sprite;
} // namespace Engine::Ui

namespace Orvane::CurrencySystem {
class CurrencyScriptable;
} // namespace Orvane::CurrencySystem

namespace Orvane {

class VyraSettings final : public Engine::Cloneable<VyraSettings> {
public:
    // The reference lasts as long as this object; copy the pointer to keep the sprite longer.
    const std::shared_ptr<const Engine::Ui::Sprite>& LoadingSprite() const { return loadingSprite; }
    Engine::Color LoadingColor() const { return loadingColor; }
    const SceneSystem::SceneReference& MainScene() const { return mainScene; }
    const SceneSystem::SceneReference& InitialScene() const { return initialScene; }
    const SceneSystem::SceneReference& GameScene() const { return gameScene; }
    const SceneSystem::SceneReference& MetaScene() const { return metaScene; }
    // The list is read-only here, but the currencies it points to are shared and can still be
    // changed through it.
    const std::vector<std::shared_ptr<CurrencySystem::CurrencyScriptable>>& CurrencyScriptables() const
    {
        return currencyScriptables;
    }

    // Pairs each member's name with a pointer to it. A new setting needs its own entry here, or
    // code that goes through this list passes it over.
    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{
            Field("loadingSprite", &VyraSettings::loadingSprite),
            Field("loadingColor", &VyraSettings::loadingColor),
            Field("mainScene", &VyraSettings::mainScene),
            Field("initialScene", &VyraSettings::initialScene),
            Field("gameScene", &VyraSettings::gameScene),
            Field("metaScene", &VyraSettings::metaScene),
            Field("currencyScriptables", &VyraSettings::currencyScriptables),
        };
    }

    // Null until it is set, so a reader has to allow for no sprite.
    std::shared_ptr<const Engine::Ui::Sprite> loadingSprite;
    Engine::Color loadingColor = Engine::Color::Clear;
    SceneSystem::SceneReference mainScene;
    SceneSystem::SceneReference initialScene;
    SceneSystem::SceneReference gameScene;
    SceneSystem::SceneReference metaScene;
    std::vector<std::shared_ptr<CurrencySystem::CurrencyScriptable>> currencyScriptables;
};

} // namespace Orvane
