/*
 * Puts a buff's picture on an image through an asynchronous load, giving the previous sprite back
 * first, and drops a result that a later showing on the same counter has overtaken.
 */
#include "features/rankings/ui/RankingBuffIcon.h"

#include <string>

#include "assets/MirelAddressables.h"
#include "data/rows/GamebuffActData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/framework/UiParts.h"

void RankingBuffIcon::Show(engine::Image* icon, int ownerId, const GamebuffActData& act,
                           const std::shared_ptr<int>& loads) {
  if (!icon) return;
  // Counted before the path check, so a showing that only hides the icon outdates earlier loads
  // too.
  const int load = loads ? ++*loads : 0;
  Release(icon);
  std::string path;
  if (!act.GetIconPath(path)) {
    UiParts::Show(icon->sceneObject(), false);
    return;
  }
  UiParts::Show(icon->sceneObject(), true);
  const engine::Ref<engine::Image> target(icon);
  const std::weak_ptr<int> counter = loads;
  MirelAddressables::LoadAssetAsync<engine::Sprite>(ownerId, path, [target, counter, load](engine::Sprite* sprite) {
    const std::shared_ptr<int> latest = counter.lock();
    // Load 1 ending after the counter reached 2 returns here; with no counter, or an expired one,
    // the check is skipped.
    if (latest && *latest != load) return;
    if (engine::Image* shown = target.Get(); shown && sprite) shown->SetSprite(sprite);
  });
}

void RankingBuffIcon::Release(engine::Image* icon) {
  if (!icon) return;
  MirelAddressables::ReleaseAsset(icon->sprite());
  icon->SetSprite(nullptr);
}
