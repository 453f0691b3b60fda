#pragma once

#include "engine/render/RenderingData.h"

namespace engine {

class Camera;
class ScriptableRenderer;

// The scriptable pipeline's frame: every camera renders through the default
// renderer (the one the project's renderer data gives, with its features),
// which asks each active feature for its passes for that camera and runs
// them in event order on the headless device. Nothing is drawn; the passes
// record what they would do. Engine::Reset forgets the renderer and its
// features.
class RenderPipeline {
 public:
  // The default renderer; features are added to it once, when the client
  // builds its renderer data.
  static ScriptableRenderer& DefaultRenderer();
  // Disposes the default renderer's features and drops it. The app calls it
  // when it shuts down, while the features' own registries still stand.
  static void ReleaseDefaultRenderer();
  // What the pipeline tells the passes of this camera: its object, its name
  // and its target's description (its render texture's, else its pixel size
  // scaled by the default pipeline asset's render scale).
  static RenderingData CameraData(const Camera& camera);
  // One camera through the default renderer (the camera is the current one
  // meanwhile).
  static void RenderCamera(Camera& camera);
  // The frame's cameras: every enabled camera, by depth.
  static void RenderFrame();
};

}  // namespace engine
