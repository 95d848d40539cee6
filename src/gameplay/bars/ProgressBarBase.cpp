#include "gameplay/bars/ProgressBarBase.h"

#include "platform/Scene.h"
#include "platform/math/Scalar.h"
#include "platform/render/TextMesh.h"

#include <algorithm>

namespace Orvane {

using namespace Engine;

void ProgressBarBase::SetCurrentProgressBarValue(int value)
{
    _currentProgressBarValue = Clamp(value, 0, std::max(maxProgressBarValue, 0));
}

void ProgressBarBase::SetLevelText(int level)
{
    if (levelText)
        levelText->SetText("Lv." + std::to_string(level));
}

void ProgressBarBase::Start()
{
    if (const Ref<GameObject> camera = FindWithTag("MainCamera"))
        _camTrans = camera->GetTransform();
}

void ProgressBarBase::LateUpdate()
{
    if (!_camTrans)
        return;
    // Along the camera's own axes, not toward its position: the bar stays parallel to the screen.
    Transform& transform = GetTransform();
    transform.LookAt(transform.Position() + _camTrans->Forward(), _camTrans->Up());
}

} // namespace Orvane
