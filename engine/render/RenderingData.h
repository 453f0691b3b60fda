#pragma once

#include <string>

#include "engine/render/RenderTextureDescriptor.h"

namespace engine {

class SceneObject;

// What the pipeline knows of the camera it renders now.
struct RenderingData {
  SceneObject* cameraObject = nullptr;
  std::string cameraName;
  RenderTextureDescriptor cameraTargetDescriptor;
};

}  // namespace engine
