/*
 * Builds and fills one material row of a recipe. Build() makes the object and its press listener
 * once, Set() can then be called again for another item or make count, and a press opens the
 * summary of the item set last.
 */
#include "features/enchant/crafting/UIMakingMaterialItem.h"

#include <algorithm>
#include <cstdint>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/ItemIconCell.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {
const engine::Vector2 kMaterialRowSize(440, 64);
const engine::Color kMaterialRowLook(0.12f, 0.16f, 0.24f, 1.0f);
}  // namespace

engine::SceneObject* UIMakingMaterialItem::Build(engine::Transform* parent) {
  engine::Image* back = UiParts::Panel(parent, "meterialItemSlot", kMaterialRowSize, {0, 0}, kMaterialRowLook);
  engine::SceneObject* object = back->sceneObject();
  auto* row = object->AddComponent<UIMakingMaterialItem>();
  row->iconSlot_ = UiParts::Rect(object->transform(), "itemIcon", {56, 56}, {-184, 0});
  // The icon only shows (its own toggle is view-only): a tap on it reaches
  // the row, whose press opens the item's summary.
  row->iconSlot_->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  row->nameLabel_ = UiParts::Label(object->transform(), "nameText", {220, 30}, {-20, 12});
  row->countLabel_ = UiParts::MarkupLabel(object->transform(), "countText", {220, 26}, {-20, -16});
  auto* button = object->AddComponent<engine::Button>();
  // A press can only reach the row while it lives: the listener holds a Ref, which turns null once
  // the row is gone.
  const engine::Ref<UIMakingMaterialItem> self(row);
  EngineEventExtensions::AddListener(button->onClick, [self] { if (self) self->OnClick(); }, UISoundType::ButtonClick);
  return object;
}

// A make count of 0 or less counts as 1, so a need of 3 reads 3 at 0 and 12 at 4. The product is
// taken in 64 bits, as a need of 100000 times 100000 would overflow an int.
std::string UIMakingMaterialItem::FormatCount(int curCnt, int needCnt, int makeCnt) {
  return CompositeFormat::Format("<color={0}>{1}</color> / {2}",
                                 {curCnt < needCnt ? kShortColor : kEnoughColor, curCnt,
                                  static_cast<std::int64_t>(needCnt) * std::max(makeCnt, 1)});
}

void UIMakingMaterialItem::Set(int itemKey, int curCnt, int needCnt, int makeCnt) {
  itemKey_ = itemKey;
  const auto data = GameItemData::Find(itemKey);
  hasItem_ = data != nullptr;
  if (engine::SceneObject* slot = iconSlot_.Get()) {
    ItemIconCell cell(*slot);
    // Cleared first, so that a row set again to a key without item data doesn't keep the former
    // item's icon.
    cell.Hide();
    cell.SetTouchTooltip(false);
    if (data) cell.Show(itemKey, 0);
  }
  countText_ = FormatCount(curCnt, needCnt, makeCnt);
  nameText_ = data ? data->GetItemName() : std::string();
  UiParts::SetText(countLabel_.Get(), countText_);
  UiParts::SetText(nameLabel_.Get(), nameText_);
}

// Does nothing before the first Set() or for a key without item data, though ItemKey() still gives
// that key.
void UIMakingMaterialItem::OnClick() {
  if (hasItem_) TooltipsFace::Get().ShowItemSummary(itemKey_);
}
