/*
 * Declares a behaviour whose Update does nothing but call SetMask. Because SetMask is public too,
 * a caller can run the same pass at once instead of waiting for the next frame.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMaterial.h"

// Keeps the soft-mask overlay material's parameters in step with the mask
// area every frame.
class OverlayBlendWithSoftMaskScript : public engine::Behaviour {
 public:
  engine::Ref<engine::UiMaterial> mat;
  engine::Ref<engine::RectTransform> MaskArea;
  engine::Ref<engine::RectTransform> maskScalingRect;
  engine::Ref<engine::Object> AlphaMask;
  float CutOff = 0.0f;
  bool HardBlend = false;
  bool FlipAlphaMask = false;
  bool DontClipMaskScalingRect = false;
  engine::Vector2 tp{0.5f, 0.5f};
  engine::Vector2 max{1.0f, 1.0f};

  void SetMask();
  bool MaterialNotSupported() const { return _materialNotSupported; }

 protected:
  void Start() override;
  void Update() override { SetMask(); }

 private:
  engine::Ref<engine::RectTransform> _myRect;
  // Starts out false, so MaterialNotSupported() answers false until something sets this flag.
  bool _materialNotSupported = false;
};
