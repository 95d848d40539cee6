/*
 * Drains a column while a runner stays in it, then breaks it. `Init` ties the column to its group
 * and sets the full value; `TriggerStay` puts the runner into the column state and lowers the
 * value by the frame time. That ends either with the runner's level at 0 and the game finished, or
 * with the column empty and the runner back in its old state. Both endings set the group's shared
 * `breakControl`, which shuts out the group's other columns too.
 */
#include "gameplay/columns/Column.h"

#include "gameplay/GameManager.h"
#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/columns/ColumnSetValue.h"
#include "gameplay/columns/ColumnState.h"
#include "gameplay/columns/DegreeOfDifficultForColumn.h"
#include "platform/Scene.h"
#include "platform/Tasks.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

#include <string>

namespace Orvane {

using namespace Engine;

namespace {

constexpr const char* FillAmount = "_FillAmount";

bool IsInColumnState(const CharacterBase& runner)
{
    // A runner with no current state gives null, which counts as not being in the column state.
    return dynamic_cast<const ColumnState*>(runner.CurrentState().get()) != nullptr;
}

} // namespace

void Column::Init(ColumnSetValue& group, const ColumnValue& value)
{
    columnSetValue = group;
    impactValue = value.impactValue;
    if (countText)
        countText->SetText(std::to_string(impactValue));
    if (liquidMesh)
        liquidMesh->GetMaterial().SetColor(value.wallColor);
    remainingValue = float(impactValue);
}

void Column::TriggerStay(CharacterBase& runner)
{
    // A column that was given no value stands apart from its group.
    if (!columnSetValue || columnSetValue->breakControl)
        return;

    if (!character) {
        character = runner;
        progressBarController = runner.progressBarBase();
        // A runner that arrives in the column state already leaves no old state here, so the break
        // below does not change its state.
        if (!IsInColumnState(runner)) {
            characterOldState = runner.CurrentState();
            runner.ChangeState("ColumnState");
        }
    }

    if (remainingValue != 0) {
        const int level = progressBarController ? progressBarController->currentProgressBarValue() : 0;
        if (level <= 0 && remainingValue > 0) {
            runner.ChangeState("ColumnState");
            if (const Ref<GameManager> manager = Vyra::GetService<GameManager>())
                manager->FinishGameAsync(true);
            columnSetValue->breakControl = true;
        } else {
            remainingValue -= extractionSpeed * Time::Delta();
            if (countText)
                countText->SetText(std::to_string(Saturate(remainingValue)));
            // An empty column of value 0 shows an empty tank.
            const float drained = impactValue != 0 ? 1 - remainingValue / float(impactValue) : 1.f;
            // With 7.5 left of 10, a quarter is drained, and the fill heads for a quarter of
            // `fillAmountNullValue`.
            if (liquidMesh) {
                MeshRenderer& liquid = *liquidMesh;
                Tweens::To(
                    liquid, [&liquid] { return liquid.GetMaterial().GetFloat(FillAmount); },
                    [&liquid](float fill) { liquid.GetMaterial().SetFloat(FillAmount, fill); },
                    fillAmountNullValue * drained, 0.1f);
            }
            // The equality test below needs an exact 0: a step of 0.5 from 0.2 would otherwise
            // leave -0.3, and the column would not break.
            remainingValue = Clamp(remainingValue, 0.f, float(impactValue));
        }
    }

    if (!columnSetValue->breakControl && remainingValue == 0) {
        if (countText)
            countText->GetGameObject().SetActive(false);
        StartRoutine(BreakRoutine());
        // Set in the same call that starts the routine, so a later contact cannot start it again.
        columnSetValue->breakControl = true;
        if (characterOldState)
            runner.ChangeState(*characterOldState);
    }
}

Task Column::BreakRoutine()
{
    // The liquid stays visible for 0.2 seconds before it is swapped for the breakable object.
    co_await Seconds(0.2);
    if (liquidParent)
        liquidParent->GetGameObject().SetActive(false);
    if (breakableObjectParent)
        breakableObjectParent->GetGameObject().SetActive(true);
}

} // namespace Orvane
