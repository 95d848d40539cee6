#pragma once

#include "platform/scene/GameObject.h"

namespace Engine {

/// A loaded set of objects that goes as one.
class Scene final : public Object {
public:
    Scene(std::string path, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Path() const { return _path; }
    /// The path's file name without its extension.
    const std::string& Name() const { return _name; }
    /// Its place among the registered scenes; -1 for the persistent scene.
    int BuildIndex() const { return _buildIndex; }

    const std::vector<Transform*>& Roots() const { return _roots; }
    GameObject& CreateObject(std::string name, Vector3 position = Zero);

    /// Calls `visit(GameObject&)` for the active objects until it returns true, and says whether it did.
    template <class Visit>
    bool Search(Visit&& visit) const
    {
        for (const Transform* root : _roots) {
            if (root->GetGameObject().IsActiveSelf() && root->GetGameObject().Search(Inactive::Skip, visit))
                return true;
        }
        return false;
    }

private:
    friend class GameObject;
    friend class Transform;
    friend class World;

    std::string _path;
    std::string _name;
    int _buildIndex;
    std::vector<Transform*> _roots;
};

} // namespace Engine
