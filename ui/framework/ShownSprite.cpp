/*
 * Shows an asynchronously loaded sprite on an image and keeps track of the one to give back. Load
 * records the wanted path and image in a shared State, and the load's callback checks against that
 * State when the sprite arrives. Release undoes the last one that was shown.
 */
#include "ui/framework/ShownSprite.h"

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "services/AssetsFace.h"

ShownSprite::ShownSprite() : state_(std::make_shared<State>()) {}

ShownSprite::~ShownSprite() = default;

void ShownSprite::Load(int ownerId, const engine::Ref<engine::Image>& image, const std::string& path) {
  state_->wanted = path;
  state_->image = image;
  // The wanted path is already empty here, so loads still pending are turned away when they
  // arrive, while the sprite now shown stays.
  if (path.empty()) return;
  // Held weakly, so a pending load does not keep the state alive after the holder has gone.
  const std::weak_ptr<State> weak = state_;
  AssetsFace::Get().LoadSpriteAsync(ownerId, path, [weak, path](engine::Sprite* sprite) {
    if (!sprite) return;
    const std::shared_ptr<State> state = weak.lock();
    engine::Image* shown = state ? state->image.Get() : nullptr;
    if (!shown || state->wanted != path) {
      AssetsFace::Get().ReleaseAsset(sprite);
      return;
    }
    if (engine::Sprite* before = state->sprite.Get()) AssetsFace::Get().ReleaseAsset(before);
    state->sprite = sprite;
    shown->SetSprite(sprite);
  });
}

void ShownSprite::Release() {
  engine::Sprite* sprite = state_->sprite.Get();
  if (!sprite) return;
  // An image that has since been given a different sprite keeps it.
  if (engine::Image* image = state_->image.Get(); image && image->sprite() == sprite) image->SetSprite(nullptr);
  AssetsFace::Get().ReleaseAsset(sprite);
  state_->sprite = nullptr;
}

engine::Sprite* ShownSprite::Sprite() const { return state_->sprite.Get(); }

const std::string& ShownSprite::Path() const { return state_->wanted; }
