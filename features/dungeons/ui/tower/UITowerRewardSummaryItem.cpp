/*
 * Builds one icon-and-count cell and keeps its icon's sprite in step with the asset service. The
 * count is written at once, while the icon arrives later through an asynchronous load. Sprite
 * changes go through SetIcon, which gives the previous sprite back, and OnDestroy uses it to
 * return the last one.
 */
#include "features/dungeons/ui/tower/UITowerRewardSummaryItem.h"

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/AssetsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/MirelUtil.h"
#include "util/ResourcePathExtensions.h"

UITowerRewardSummaryItem* UITowerRewardSummaryItem::Build(engine::Transform* parent, const char* name, float x) {
  engine::SceneObject* object = UiParts::Rect(parent, name, {40, 48}, {x, 0});
  auto* item = object->AddComponent<UITowerRewardSummaryItem>();
  item->_imageIcon = UiParts::Panel(object->transform(), "_imageIcon", {32, 32}, {0, 8}, UITheme::kNavyPanel);
  item->_richTextLabelRewardCount =
      UiParts::RichLabel(object->transform(), "_richTextLabelRewardCount", {40, 16}, {0, -18}, 12);
  return item;
}

void UITowerRewardSummaryItem::OnDestroy() {
  // At shutdown the asset service may already be gone, and then there is nothing to return the
  // sprite to.
  if (FaceSlot<AssetsFace>::IsProvided()) SetIcon(nullptr);
}

void UITowerRewardSummaryItem::SetItem(int itemKey, std::int64_t itemCount) {
  // The count comes before the row lookup, so an unknown item key still shows its number.
  SetItem(itemCount);
  const auto row = GameItemData::Find(itemKey);
  if (!row) return;
  // The load can finish after this item is destroyed, so the callback holds a Ref and not a bare
  // this.
  engine::Ref<UITowerRewardSummaryItem> self(this);
  AssetsFace::Get().LoadSpriteAsync(sceneObject()->GetInstanceID(), ResourcePathExtensions::GetItemIconPath(*row),
                                    [self](engine::Sprite* sprite) {
                                      if (UITowerRewardSummaryItem* item = self.Get()) {
                                        item->SetIcon(sprite);
                                      } else if (sprite) {
                                        // Nobody is left to show the sprite, so it is returned
                                        // here instead of staying loaded.
                                        AssetsFace::Get().ReleaseAsset(sprite);
                                      }
                                    });
}

void UITowerRewardSummaryItem::SetItem(std::int64_t count) {
  if (_richTextLabelRewardCount) _richTextLabelRewardCount->SetText(MirelUtil::GetShortScore(static_cast<double>(count)));
}

void UITowerRewardSummaryItem::SetIcon(engine::Sprite* sprite) {
  engine::Image* icon = _imageIcon.Get();
  if (!icon) return;
  // The old sprite is returned only when it is replaced by a different one; otherwise the image
  // would keep showing a sprite it had given back.
  if (engine::Sprite* old = icon->sprite(); old && old != sprite) AssetsFace::Get().ReleaseAsset(old);
  icon->SetSprite(sprite);
}
