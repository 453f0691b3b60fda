/*
 * Fills a shop category row's name and red dot; both setters return the row so calls can be
 * chained, and a missing label or dot is skipped.
 */
#include "features/cashshop/ui/UIViewShopCategoryItem.h"

#include "data/rows/GameCashCategoryData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"

namespace UI::Purchaser {

UIViewShopCategoryItem* UIViewShopCategoryItem::Set(std::shared_ptr<GameCashCategoryData> category) {
  _category = std::move(category);
  if (nameLabel && _category) nameLabel->SetText(StringsFace::Text(_category->title.str()));
  return this;
}

UIViewShopCategoryItem* UIViewShopCategoryItem::SetReddot(bool isActive) {
  if (reddot) reddot->SetActive(isActive);
  return this;
}

}  // namespace UI::Purchaser
