/*
 * Swaps item icons asynchronously while keeping the sprite references balanced: a sprite taken off
 * an image, or arriving too late, is released.
 */
#include "features/quests/journal/QuestItemIcon.h"

#include "assets/MirelAddressables.h"
#include "data/rows/GameItemData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "util/ResourcePathExtensions.h"

void QuestItemIcon::Load(engine::Behaviour& owner, const engine::Ref<engine::Image>& image, int itemKey) {
  const auto row = GameItemData::Find(itemKey);
  // An unknown item leaves the current icon in place, because this return comes before the
  // release.
  if (!row) return;
  if (engine::Image* icon = image.Get(); icon && icon->sprite()) {
    MirelAddressables::ReleaseAsset(icon->sprite());
    icon->SetSprite(nullptr);
  }
  const engine::Ref<engine::Behaviour> self(&owner);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      owner.GetInstanceID(), ResourcePathExtensions::GetItemIconPath(*row), [self, image](engine::Sprite* sprite) {
        engine::Image* icon = image.Get();
        if (!self || !icon) {
          if (sprite) MirelAddressables::ReleaseAsset(sprite);
          return;
        }
        // Checked again on arrival, since two overlapping loads for one image can both deliver a
        // sprite.
        if (icon->sprite()) MirelAddressables::ReleaseAsset(icon->sprite());
        icon->SetSprite(sprite);
        if (sprite) icon->SetNativeSize();
      });
}

// Pending requests are dropped before the sprite is cleared, so a late arrival can't fill the
// image again.
void QuestItemIcon::Release(engine::Behaviour& owner, engine::Image* image) {
  MirelAddressables::OnDestroySceneObject(owner.GetInstanceID());
  if (image && image->sprite()) {
    MirelAddressables::ReleaseAsset(image->sprite());
    image->SetSprite(nullptr);
  }
}
