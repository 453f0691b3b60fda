#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

// A ring mesh on the ground: its radius (the object's scale), the share of
// its radius that is hole, and its colour, written to the renderer's own
// property block.
class DrawRingProjector final : public engine::Behaviour {
 public:
  void SetRadius(float r);
  void SetHoleRate(float rate);
  void SetColor(const engine::Color& color);

  const engine::MaterialPropertyBlock& Block() const { return _mpb; }

 private:
  void Prepare();
  void Write();

  bool _prepared = false;
  engine::MaterialPropertyBlock _mpb;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
};
