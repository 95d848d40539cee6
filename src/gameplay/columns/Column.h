#pragma once

/// A glass tank of coloured liquid with a number on it. A runner that stays inside stops and may only move sideways
/// while the column drains its count; the empty tank breaks and the runner runs on, and a runner of level 0 inside a
/// tank that still holds liquid fails the level.

#include "gameplay/objects/ITriggerable.h"
#include "platform/scene/Component.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace Engine {
class MeshRenderer;
class TextMesh;
} // namespace Engine

namespace Orvane {

class CharacterStateBase;
class ColumnSetValue;
class ProgressBarBase;
struct ColumnValue;

class Column final : public Engine::Component, public ITriggerable {
public:
    Engine::Ref<ColumnSetValue> columnSetValue;
    /// Value drained a second.
    float extractionSpeed = 20;
    Engine::Ref<Engine::TextMesh> countText;
    /// Its material's "_FillAmount" is 0 for a full tank and `fillAmountNullValue` for an empty one.
    Engine::Ref<Engine::MeshRenderer> liquidMesh;
    Engine::Ref<Engine::Transform> liquidParent;
    Engine::Ref<Engine::Transform> breakableObjectParent;
    Engine::Ref<ProgressBarBase> progressBarController;
    Engine::Ref<CharacterBase> character;
    int impactValue = 0;
    float fillAmountNullValue = 5.25f;
    float remainingValue = 0;
    std::shared_ptr<CharacterStateBase> characterOldState;

    void Init(ColumnSetValue& group, const ColumnValue& value);

    int ImpactValue() const override { return impactValue; }
    void TriggerEnter(CharacterBase& /*character*/) override {}
    void TriggerExit(CharacterBase& /*character*/) override {}
    /// Every physics step while the runner is inside.
    void TriggerStay(CharacterBase& runner) override;

private:
    Engine::Task BreakRoutine();
};

} // namespace Orvane
