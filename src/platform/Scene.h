#pragma once

/// Scenes, the objects in them and the components on those.

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Tasks.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
