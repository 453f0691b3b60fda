/*
 * Draw loads the sprite and puts it on the mark's image, and Release hands it back to the assets.
 */
#include "features/enchant/crafting/MakingMarkSprite.h"

#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "services/AssetsFace.h"
#include "services/FaceSlot.h"

void MakingMarkSprite::Draw(engine::SceneObject* mark, const char* path) {
  if (loaded_ || !FaceSlot<AssetsFace>::IsProvided()) return;
  // Set before the load, so a path without a sprite is not tried again at each draw.
  loaded_ = true;
  engine::Image* image = mark ? mark->GetComponent<engine::Image>() : nullptr;
  engine::Sprite* sprite = AssetsFace::Get().LoadSprite(path);
  if (!sprite) return;
  // Kept even when the mark has no image, so that Release can still return it.
  sprite_ = sprite;
  if (!image) return;
  image->SetSprite(sprite);
  image->SetColor(engine::Color::White());
}

void MakingMarkSprite::Release() {
  if (engine::Sprite* sprite = sprite_.Get(); sprite && FaceSlot<AssetsFace>::IsProvided()) {
    AssetsFace::Get().ReleaseAsset(sprite);
  }
  sprite_ = nullptr;
}
