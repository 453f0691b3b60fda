#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class VirtualCamera;

// Drives the camera on its object from the live virtual camera: the enabled
// one of highest priority (on a tie the one enabled last). Each update it
// copies that camera's pose and lens to the camera. A change of live camera
// records a blend from the previous one over the default blend time (a cut
// without a previous camera or with the Cut style); the pose is not
// interpolated headless, the blend only answers IsBlending and its record.
// It updates in LateUpdate, or only through ManualUpdate.
class CameraBrain : public Behaviour {
 public:
  enum class UpdateMethod { LateUpdate, Manual };
  enum class BlendStyle { Cut, EaseInOut, Linear };
  struct BlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.0f;
  };
  struct Blend {
    Ref<VirtualCamera> from;
    Ref<VirtualCamera> to;
    BlendStyle style = BlendStyle::Cut;
    float duration = 0.0f;
    float elapsed = 0.0f;
  };

  UpdateMethod updateMethod() const { return updateMethod_; }
  void SetUpdateMethod(UpdateMethod value) { updateMethod_ = value; }
  const BlendDefinition& defaultBlend() const { return defaultBlend_; }
  void SetDefaultBlend(const BlendDefinition& value) { defaultBlend_ = value; }
  // Blends advance on unscaled time when set.
  bool ignoreTimeScale() const { return ignoreTimeScale_; }
  void SetIgnoreTimeScale(bool value) { ignoreTimeScale_ = value; }

  // Picks the live virtual camera, advances the blend by this frame's delta
  // and places the camera.
  void ManualUpdate();

  VirtualCamera* ActiveVirtualCamera() const { return live_.Get(); }
  bool IsLive(const VirtualCamera* camera) const { return camera && camera == live_.Get(); }
  bool IsBlending() const { return blend_.duration > 0.0f && blend_.elapsed < blend_.duration; }
  // The last change of live camera (empty before the first).
  const Blend& ActiveBlend() const { return blend_; }
  Camera* OutputCamera() const;

  // (new live camera, previous one or none).
  Event<VirtualCamera*, VirtualCamera*>& cameraActivated() { return cameraActivated_; }

 private:
  void LateUpdate() override;

  static VirtualCamera* PickLive();
  void Activate(VirtualCamera* next);

  UpdateMethod updateMethod_ = UpdateMethod::LateUpdate;
  BlendDefinition defaultBlend_;
  bool ignoreTimeScale_ = false;
  Ref<VirtualCamera> live_;
  Blend blend_;
  Event<VirtualCamera*, VirtualCamera*> cameraActivated_;
};

}  // namespace engine
