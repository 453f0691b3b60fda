/*
 * Makes the book's notice dot and handles the sprites its images borrow from AssetsFace.
 * LoadSpriteInto gives an arriving sprite either to the image or straight back, and also gives
 * back the one it replaces; ReleaseSprite returns the last one when the owner is done with it.
 */
#include "features/collections/book/PictorialBookParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "services/AssetsFace.h"
#include "ui/framework/UiParts.h"

engine::SceneObject* PictorialBookParts::RedDot(engine::Transform* parent, const char* name, engine::Vector2 size,
                                                engine::Vector2 position) {
  engine::Image* dot = UiParts::Panel(parent, name, size, position, engine::Color(0.85f, 0.1f, 0.1f, 1.0f));
  dot->sceneObject()->SetActive(false);
  return dot->sceneObject();
}

void PictorialBookParts::LoadSpriteInto(int requester, const std::string& path, engine::Ref<engine::Image> image,
                                        std::function<bool()> stillWanted) {
  if (path.empty()) return;
  AssetsFace::Get().LoadSpriteAsync(requester, path, [image, stillWanted](engine::Sprite* sprite) {
    engine::Image* target = image.Get();
    // The image can be destroyed while the load runs, hence the Ref looked up on arrival. An empty
    // stillWanted counts as yes.
    if (!target || (stillWanted && !stillWanted())) {
      if (sprite) AssetsFace::Get().ReleaseAsset(sprite);
      return;
    }
    if (engine::Sprite* previous = target->sprite(); previous && previous != sprite) {
      AssetsFace::Get().ReleaseAsset(previous);
    }
    target->SetSprite(sprite);
  });
}

void PictorialBookParts::ReleaseSprite(const engine::Ref<engine::Image>& image) {
  engine::Image* target = image.Get();
  engine::Sprite* shown = target ? target->sprite() : nullptr;
  if (!shown) return;
  // The image lets go of the sprite first, so it does not point at an asset already given back.
  target->SetSprite(nullptr);
  AssetsFace::Get().ReleaseAsset(shown);
}
