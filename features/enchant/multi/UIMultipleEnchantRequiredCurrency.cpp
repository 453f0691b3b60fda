#include "features/enchant/multi/UIMultipleEnchantRequiredCurrency.h"

#include <memory>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

namespace {

constexpr const char* kCountText = "countText";
const engine::Vector2 kCellSize(80, 80);
const engine::Color kEnough{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kShort{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

engine::SceneObject* UIMultipleEnchantRequiredCurrency::BuildCell(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UIInvenItem", kCellSize);
  UIInvenItem::GetOrBuild(*cell);
  // The icon's own template lays the cell out; the list's cell keeps its size.
  if (engine::RectTransform* rect = engine::RectTransform::Of(cell)) rect->SetSizeDelta(kCellSize);
  UiParts::RichLabel(cell->transform(), kCountText, {80, 24}, {0, -28});
  return cell;
}

UIMultipleEnchantRequiredCurrency* UIMultipleEnchantRequiredCurrency::BuildTemplate(engine::SceneObject& root) {
  auto* widget = root.AddComponent<UIMultipleEnchantRequiredCurrency>();
  widget->_itemScrollViewRect =
      UiParts::ListArea(root.transform(), "itemScrollView", {420, 90}, {0, 0}, UiParts::Flow::Right);
  widget->_uiItemScrollViewItem = BuildCell(widget->_itemScrollViewRect->content()->transform())->GetComponent<UIInvenItem>();
  widget->_uiItemScrollViewItem->sceneObject()->SetActive(false);
  return widget;
}

void UIMultipleEnchantRequiredCurrency::OnEnable() { MakeList(); }

void UIMultipleEnchantRequiredCurrency::MakeList() {
  if (_scrollView || !_itemScrollViewRect || !_uiItemScrollViewItem) return;
  const engine::Ref<UIMultipleEnchantRequiredCurrency> self(this);
  _scrollView = RecyclingRows::Horizontal<UIInvenItem>(
      _itemScrollViewRect.Get(), _uiItemScrollViewItem->sceneObject(),
      [self](int index, UIInvenItem* cell) {
        if (self) self->OnUpdateCell(index, cell);
      },
      {.clone = BuildCell});
  if (_scrollView) _scrollView->MakeList(static_cast<int>(entries_.size()));
}

void UIMultipleEnchantRequiredCurrency::Refresh(const std::vector<Cell>& cells) {
  entries_ = cells;
  if (_scrollView) {
    _scrollView->MakeList(static_cast<int>(entries_.size()));
  } else if (sceneObject()->activeInHierarchy()) {
    MakeList();  // active since it was made: the list comes now
  }
}

void UIMultipleEnchantRequiredCurrency::OnUpdateCell(int index, UIInvenItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(entries_.size())) return;
  const Cell& need = entries_[static_cast<std::size_t>(index)];
  engine::SceneObject& object = *cell->sceneObject();
  ItemsFace& items = ItemsFace::Get();
  KVNF::InvenItem record;
  record.mutable_item()->set_key(need.itemKey);
  KVNFCopyClass::InvenItem icon;
  icon.CopyEx(record);
  items.SetInvenItemData(object, icon, InvenItemIconPreset::InvnetoryEquipment, false, false);
  if (engine::Transform* count = object.transform()->Find(kCountText)) {
    if (auto* amount = count->sceneObject()->GetComponent<engine::RichTextLabel>()) {
      amount->SetText(std::to_string(need.amount));
      amount->SetColor(need.enough ? kEnough : kShort);
    }
  }
  // The cell has no tooltip of its own: a touch asks for the item's record
  // and shows it in the twin tooltip.
  const engine::Ref<engine::SceneObject> ref(&object);
  const std::int32_t key = need.itemKey;
  items.SetInvenItemClickListener(object, [ref, key](bool isOn) {
    if (isOn && ref) OpenItemTooltip(ref, key);
    return false;
  });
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

UIInvenItem* UIMultipleEnchantRequiredCurrency::ShownCell(int index) const {
  return _scrollView && index >= 0 && index < static_cast<int>(entries_.size()) ? _scrollView->Get(index) : nullptr;
}

std::vector<std::string> UIMultipleEnchantRequiredCurrency::AmountTexts() const {
  std::vector<std::string> texts;
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
    UIInvenItem* cell = ShownCell(i);
    engine::Transform* count = cell ? cell->transform()->Find(kCountText) : nullptr;
    auto* label = count ? count->sceneObject()->GetComponent<engine::RichTextLabel>() : nullptr;
    if (label) texts.push_back(label->text());
  }
  return texts;
}
