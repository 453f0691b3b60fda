#include "features/enchant/multi/UIMultipleEnchantRequiredCurrency.h"

#include <memory>
#include <utility>

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"

namespace {

const engine::Color kEnough{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kShort{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

UIMultipleEnchantRequiredCurrency* UIMultipleEnchantRequiredCurrency::BuildTemplate(engine::SceneObject& root) {
  return root.AddComponent<UIMultipleEnchantRequiredCurrency>();
}

void UIMultipleEnchantRequiredCurrency::Refresh(const std::vector<Cell>& cells) {
  for (auto& cell : cells_) {
    if (engine::SceneObject* object = cell.Get()) engine::Lifecycle::Destroy(*object);
  }
  cells_.clear();
  ItemsFace& items = ItemsFace::Get();
  for (const Cell& need : cells) {
    engine::SceneObject* cell = UiParts::Rect(transform(), "need" + std::to_string(need.itemKey));
    KVNF::InvenItem record;
    record.mutable_item()->set_key(need.itemKey);
    KVNFCopyClass::InvenItem icon;
    icon.CopyEx(record);
    items.SetInvenItemData(*cell, icon, InvenItemIconPreset::InvnetoryEquipment, false, false);
    engine::RichTextLabel* amount = UiParts::RichLabel(cell->transform(), "countText");
    amount->SetText(std::to_string(need.amount));
    amount->SetColor(need.enough ? kEnough : kShort);
    // The cell has no tooltip of its own: a touch asks for the item's
    // record and shows it in the twin tooltip.
    const engine::Ref<engine::SceneObject> ref(cell);
    const std::int32_t key = need.itemKey;
    items.SetInvenItemClickListener(*cell, [ref, key](bool isOn) {
      if (isOn && ref) OpenItemTooltip(ref, key);
      return false;
    });
    cells_.emplace_back(cell);
  }
}

void UIMultipleEnchantRequiredCurrency::OpenItemTooltip(const engine::Ref<engine::SceneObject>& cell, std::int32_t itemKey) {
  ItemsFace::Get().GetCurrencyItemInfo(itemKey, [cell](std::shared_ptr<KVNFCopyClass::InvenItem> record) {
    if (!record || !cell) return;
    ItemIconTooltipRequest request;
    request.item = std::move(record);
    request.onClose = [cell] {
      if (engine::SceneObject* object = cell.Get()) ItemsFace::Get().SetInvenItemToggle(*object, false);
    };
    TooltipsFace::Get().ShowItemIconTwinTooltip(request);
  });
}

std::vector<std::string> UIMultipleEnchantRequiredCurrency::AmountTexts() const {
  std::vector<std::string> texts;
  for (const auto& cell : cells_) {
    engine::SceneObject* object = cell.Get();
    engine::RichTextLabel* label = object ? object->GetComponentInChildren<engine::RichTextLabel>() : nullptr;
    texts.push_back(label ? label->text() : std::string());
  }
  return texts;
}
