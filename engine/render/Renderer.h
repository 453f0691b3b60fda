#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector4.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Material;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// What draws an object: its materials, a per-renderer property block,
// bounds and the draw settings. The headless engine draws nothing; the
// renderer keeps what is set and answers about it.
//
// Materials: sharedMaterials are the ones the renderer shares with others.
// material() / materials() give the renderer's own copies, made on first
// access from the shared ones (which they then replace for this renderer)
// and destroyed with the renderer or when shared materials are set again.
class Renderer : public Behaviour {
 public:
  // The first shared material; null when there is none.
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return shared_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // This renderer's own copy of the first material; null without materials.
  Material* material();
  std::vector<Material*> materials();
  // Sets the first slot to this material as the renderer's own.
  void SetMaterial(std::shared_ptr<Material> material);
  bool HasOwnMaterials() const { return owned_; }

  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  // Copies the renderer's block into `out` (empty when none was set).
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  bool HasPropertyBlock() const { return !block_.isEmpty(); }

  // World bounds: the local bounds carried through the transform (as the
  // box around the moved corners); without local bounds, a point at the
  // object's position. SetBounds fixes world bounds until ResetBounds.
  Bounds bounds() const;
  void SetBounds(const Bounds& world) { worldOverride_ = world; }
  void ResetBounds() { worldOverride_.reset(); }
  Bounds localBounds() const { return local_.value_or(Bounds()); }
  void SetLocalBounds(const Bounds& local) { local_ = local; }

  // Enabled and the object active in the hierarchy, not forced off.
  bool isVisible() const { return isActiveAndEnabled() && !forceRenderingOff; }

  int lightmapIndex = -1;
  Vector4 lightmapScaleOffset{1, 1, 0, 0};
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  bool forceRenderingOff = false;
  bool allowOcclusionWhenDynamic = true;
  int rendererPriority = 0;

 protected:
  void OnDestroy() override { DropOwn(); }

 private:
  void MakeOwn();
  void DropOwn();

  std::vector<std::shared_ptr<Material>> shared_;
  bool owned_ = false;  // shared_ holds this renderer's own copies
  MaterialPropertyBlock block_;
  std::optional<Bounds> local_;
  std::optional<Bounds> worldOverride_;
};

}  // namespace engine
