/*
 * Keeps a graphic's mesh between frames and refills it when it is marked dirty, its rectangle
 * changes or the subclass calls it stale.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Engine::Ui {

void Graphic::OnAttach()
{
    _rect = GetGameObject().GetOrAddComponent<RectTransform>();
}

void Graphic::SetColor(Color color)
{
    if (color == _color)
        return;
    _color = color;
    _isDirty = true;
}

Canvas* Graphic::GetCanvas() const
{
    return CanvasAbove(GetGameObject());
}

const Mesh& Graphic::GetMesh(const MeshContext& context)
{
    const Rect area = _rect->GetRect();
    if (_isDirty || area != _meshRect || IsStale(context)) {
        _mesh.Clear();
        _meshRect = area;
        Populate(_mesh, context);
        // Cleared last, so marking the graphic dirty from within `Populate` has no effect.
        _isDirty = false;
        ++_meshVersion;
    }
    return _mesh;
}

} // namespace Engine::Ui
