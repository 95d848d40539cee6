#pragma once

/// Virtual cameras, and the brain on the main camera that follows the live one and blends between them.
///
///     auto& run = rig.CreateChild("Run").AddComponent<VirtualCamera>();
///     run.follow = runner;
///     run.followOffset = {0, 6, -9};
///     mainCamera.AddComponent<CameraBrain>().defaultBlend = {Ease::InOutSine, 1};

#include "platform/cameras/CameraBrain.h"
#include "platform/cameras/CameraLens.h"
#include "platform/cameras/CameraNoise.h"
#include "platform/cameras/CameraState.h"
#include "platform/cameras/NoiseProfile.h"
#include "platform/cameras/VirtualCamera.h"
