/*
 * Fills an engine image with a sprite that arrives later, by path. Load records the path it was
 * last asked for in a shared string, and the callback compares its own copy of the path with that
 * string before it touches the image. The callback reaches the image through a Ref and the string
 * through a weak pointer, so it can run after either has gone.
 */
#include "features/dungeons/maze/MazeIconLoader.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "services/AssetsFace.h"

void MazeIconLoader::Load(engine::Image* image, const std::string& path) {
  if (!image) return;
  if (path.empty()) {
    // Also makes a load still in flight fail its path comparison, so its sprite is released when
    // it arrives.
    _path->clear();
    image->SetEnabled(false);
    return;
  }
  // The path alone is not enough: an image still without a sprite asks again.
  if (image->sprite() && path == *_path) {
    image->sceneObject()->SetActive(true);
    image->SetEnabled(true);
    return;
  }
  *_path = path;
  engine::Ref<engine::Image> target(image);
  std::weak_ptr<std::string> asked = _path;
  AssetsFace::Get().LoadSpriteAsync(image->sceneObject()->GetInstanceID(), path,
                                    [target, asked, path](engine::Sprite* sprite) {
                                      engine::Image* shown = target.Get();
                                      if (!sprite) {
                                        if (shown) shown->SetEnabled(false);
                                        return;
                                      }
                                      const std::shared_ptr<std::string> current = asked.lock();
                                      if (!shown || !current || *current != path) {
                                        AssetsFace::Get().ReleaseAsset(sprite);
                                        return;
                                      }
                                      // The icon of an earlier path goes before the new one shows.
                                      if (engine::Sprite* old = shown->sprite(); old && old != sprite)
                                        AssetsFace::Get().ReleaseAsset(old);
                                      shown->SetSprite(sprite);
                                      shown->SetEnabled(true);
                                      shown->sceneObject()->SetActive(true);
                                    });
}
