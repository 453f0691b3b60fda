#pragma once

#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class Object;
class Renderer;
}  // namespace engine

namespace PrivateLand {

// One changeable wall or floor renderer of a house: the texture it started
// with under "Base_Tex" and the one applied since.
class ObjectViewTextureRanderer {
 public:
  static constexpr const char* kBaseTexture = "Base_Tex";

  explicit ObjectViewTextureRanderer(engine::Renderer* renderer);

  void SetTexture(engine::Object* texture);
  // Back to the starting texture.
  void Remove();
  engine::Object* Applied() const { return applied_.Get(); }
  engine::Object* Starting() const { return starting_.Get(); }

 private:
  void Write(engine::Object* texture);

  engine::Ref<engine::Renderer> renderer_;
  engine::Ref<engine::Object> starting_;
  engine::Ref<engine::Object> applied_;
  engine::MaterialPropertyBlock block_;
};

}  // namespace PrivateLand
