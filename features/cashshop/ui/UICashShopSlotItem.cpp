/*
 * Builds a reward slot, fills it from table rows and passes a detail click back to the caller.
 * SetData goes from the fixed-reward key to its reward row and from there to the item row, which
 * decides whether the detail button shows. Awake wires the button once, and each click reads the
 * callback stored at that moment, so SetData can be called again without new wiring.
 */
#include "features/cashshop/ui/UICashShopSlotItem.h"

#include "data/rows/GameFixRewardItem.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {}  // namespace

UICashShopSlotItem* UICashShopSlotItem::Build(engine::Transform* parent, engine::Vector2 position) {
  engine::SceneObject* root = UiParts::Rect(parent, "UICashShopSlotItem", {100, 130}, position);
  const bool wasActive = root->activeSelf();
  // Off while the parts are attached, so that Awake finds icon and detailButton set. Awake wires
  // only once, and a run with empty references would leave the slot without tooltip and click.
  root->SetActive(false);
  auto* slot = root->AddComponent<UICashShopSlotItem>();
  slot->icon = UiParts::Rect(root->transform(), "Icon", {90, 90}, {0, 15});
  slot->dueDateLabel = UiParts::RichLabel(root->transform(), "DueDate", {100, 26}, {0, -48}, 14);
  slot->detailButton =
      UiParts::CaptionButton(root->transform(), "Detail", {28, 28}, {36, 50},
                             UITheme::SlatePanel(UITheme::kButtonShade), "Text", UITheme::kFontSmall);
  root->SetActive(wasActive);
  return slot;
}

void UICashShopSlotItem::Awake() {
  if (_isWired) return;
  _isWired = true;
  if (engine::SceneObject* item = icon.Get()) ItemsFace::Get().SetInvenItemUseTooltip(*item, true);
  if (!detailButton) return;
  // The listener belongs to the button and may be called after the slot is gone, so it holds a
  // checked reference instead of this.
  const engine::Ref<UICashShopSlotItem> self(this);
  EngineEventExtensions::AddListener(
      detailButton->onClick,
      [self] {
        if (self) self->OnClickDetail();
      },
      UISoundType::ButtonClick);
}

// ItemRow() gives null from here until the next successful SetData.
void UICashShopSlotItem::OnDisable() { gameItemData.reset(); }

void UICashShopSlotItem::SetData(const KVNFCopyClass::InvenItem& invenItem, DetailInfoEvent onClickDetailInfoEvent) {
  // The item's own key serves as the fixed-reward key, and the day of -1 hides the validity text.
  SetData(invenItem.Key(), static_cast<int>(invenItem.Count()), -1, invenItem, std::move(onClickDetailInfoEvent));
}

void UICashShopSlotItem::SetData(int itemKey, int /*count*/, int day, const KVNFCopyClass::InvenItem& invenItem,
                                 DetailInfoEvent onClickDetailInfoEvent) {
  // Stored before the rows are looked up, so the callback and the fallback item are the new ones
  // even when a missing row ends the call early.
  _OnClickDetailInfoEvent = std::move(onClickDetailInfoEvent);
  _invenItem = invenItem;
  const std::shared_ptr<GameFixRewardItem> reward = GameFixRewardItem::FindSingle(itemKey);
  // A reward row with item key 0 counts as having no item, the same as a missing row.
  std::shared_ptr<const GameItemData> row = reward && reward->itemkey != 0 ? GameItemData::Find(reward->itemkey) : nullptr;
  if (!row) return;
  gameItemData = row;
  UiParts::Show(detailButton ? detailButton->sceneObject() : nullptr, row->sort.str() == "box");
  if (engine::SceneObject* item = icon.Get()) {
    ItemsFace::Get().SetInvenItemData(*item, invenItem, InvenItemIconPreset::InventoryNormal, false, false);
  }
  // A day of -1 hides the label, 0 shows a fixed text, and 3 puts the number 3 into the second
  // text.
  UiParts::Show(dueDateLabel ? dueDateLabel->sceneObject() : nullptr, day >= 0);
  if (day == 0) UiParts::SetText(dueDateLabel.Get(), StringsFace::Text("cash_preList_01"));
  if (day >= 1) UiParts::SetText(dueDateLabel.Get(), UiParts::Format(StringsFace::Text("cash_preList_02"), {day}));
}

void UICashShopSlotItem::OnClickDetail() {
  if (!_OnClickDetailInfoEvent) return;
  engine::SceneObject* item = icon.Get();
  // The item the icon holds comes first, and the one from the last SetData stands in when the icon
  // is missing or holds none.
  const std::shared_ptr<KVNFCopyClass::InvenItem> shown = item ? ItemsFace::Get().InvenItemOf(*item) : nullptr;
  _OnClickDetailInfoEvent(shown ? *shown : _invenItem);
}
