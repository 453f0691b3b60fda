/*
 * Swaps the base texture of one renderer through its property block and remembers the one found at
 * construction, so that it can be put back.
 */
#include "features/privateland/scene/view/ObjectViewTextureRanderer.h"

#include "engine/assets/Texture2D.h"
#include "engine/render/Renderer.h"

namespace PrivateLand {

ObjectViewTextureRanderer::ObjectViewTextureRanderer(engine::Renderer* renderer) : renderer_(renderer) {
  if (renderer == nullptr) return;
  engine::MaterialPropertyBlock current;
  renderer->GetPropertyBlock(current);
  engine::Object* texture = current.GetTexture(kBaseTexture);
  // Without a Texture2D in the block starting_ stays empty, and Remove then does nothing.
  if (dynamic_cast<engine::Texture2D*>(texture) != nullptr) starting_ = texture;
}

void ObjectViewTextureRanderer::SetTexture(engine::Object* texture) {
  if (renderer_.Get() == nullptr || texture == nullptr) return;
  applied_ = texture;
  Write(texture);
}

void ObjectViewTextureRanderer::Remove() {
  if (renderer_.Get() == nullptr || starting_.Get() == nullptr) return;
  Write(starting_.Get());
}

void ObjectViewTextureRanderer::Write(engine::Object* texture) {
  engine::Renderer* renderer = renderer_.Get();
  // Reading the current block first carries the renderer's other properties along in the write.
  renderer->GetPropertyBlock(block_);
  block_.SetTexture(kBaseTexture, texture);
  renderer->SetPropertyBlock(block_);
}

}  // namespace PrivateLand
