#pragma once

/// What the world looks like: meshes and materials, the renderers that draw them, cameras, lights, the sky and fog,
/// shadows, particles, text in the world and the quality levels. None of it needs a graphics library; the host's
/// renderer reads it every frame.

#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Gradient.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Quality.h"
#include "platform/render/SceneLook.h"
#include "platform/render/ShadowCaster.h"
#include "platform/render/Shapes.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextMesh.h"
