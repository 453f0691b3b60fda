/*
 * Builds one icon slot and turns a change of its toggle into two things: a call to the listener
 * when it goes on, and the piece's tooltip. The change runs through OnChangeToggle to OpenTooltip,
 * which opens at once if the icon holds a record and otherwise sends a request. The answer arrives
 * in OnItemInfo, which stores the matching record in the icon and calls OpenTooltip again. The
 * shared state is _itemData: while it is null the slot is empty and ignores toggle changes.
 * SetSlot has to come before SetSelectedSlot, which does nothing without a row.
 */
#include "features/collections/book/UIViewPictorialCostumeSlot.h"

#include <utility>

#include "core/MirelHelper.h"
#include "data/rows/GameItemData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "net/connector/records/items.pb.h"
#include "services/ExchangeFace.h"
#include "services/HudFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

namespace UI::Common::PopupWindow {

namespace {
using Core::UI::View::Element::ElementToggle;
constexpr const char* kTag = "UIViewPictorialCostumeSlot";
constexpr const char* kRedo = "comn_FailMsg_redo";
}  // namespace

UIViewPictorialCostumeSlot* UIViewPictorialCostumeSlot::Build(engine::Transform* parent, const char* name, float x,
                                                              float y) {
  engine::SceneObject* root = UiParts::Rect(parent, name, {96, 96}, {x, y});
  auto* slot = root->AddComponent<UIViewPictorialCostumeSlot>();
  auto* toggle = root->AddComponent<ElementToggle>();
  toggle->on =
      UiParts::Panel(root->transform(), "Selected", {96, 96}, {0, 0}, UITheme::BlueGreyPanel(0.8f))->sceneObject();
  toggle->off =
      UiParts::Panel(root->transform(), "Frame", {96, 96}, {0, 0}, UITheme::BlueGreyPanel(0.25f))->sceneObject();
  slot->_elementToggleSelect = toggle;
  // The slot's toggle takes the touches; the icon only draws and holds the
  // piece, and lets touches through to the slot.
  engine::SceneObject* iconObject = UiParts::Rect(root->transform(), "UIInvenItem", {84, 84}, {0, 0});
  iconObject->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  UIInvenItem* icon = UIInvenItem::GetOrBuild(*iconObject);
  icon->SetOnlyViewIcon(true);
  slot->_uiViewUiInvenItem = icon;
  return slot;
}

// The toggle is looked up once, here. A slot whose toggle isn't assigned by the time this runs
// gets no listener, as nothing adds it later.
void UIViewPictorialCostumeSlot::Awake() {
  ElementToggle* toggle = _elementToggleSelect.Get();
  if (!toggle) return;
  // The listener holds a Ref instead of this, so a change that arrives after the slot is gone is
  // dropped.
  toggle->OnToggleChange.Add([self = engine::Ref<UIViewPictorialCostumeSlot>(this)](bool isOn) {
    if (UIViewPictorialCostumeSlot* slot = self.Get()) slot->OnChangeToggle(isOn);
  });
}

int UIViewPictorialCostumeSlot::ItemKey() const { return _itemData ? _itemData->Key : 0; }

bool UIViewPictorialCostumeSlot::HasInvenItem() const {
  const UIInvenItem* icon = _uiViewUiInvenItem.Get();
  return icon && icon->InvenItem() != nullptr;
}

void UIViewPictorialCostumeSlot::SetSlot(int itemKey) {
  if (itemKey < 1) {
    SetEmpty();
    return;
  }
  const auto row = GameItemData::Find(itemKey);
  if (!row) {
    engine::Log::Error(kTag, "[UIViewPictorialCostumeSlot] Can't find itemData : {}", itemKey);
    SetEmpty();
    return;
  }
  // The helper takes a pointer to the string, so the text is kept in a local that outlives the
  // call.
  const std::string rarity = row->rarity.str();
  const int rarityNum = MirelHelper::GetRarityNumByRarityStr(&rarity);
  if (UIInvenItem* icon = _uiViewUiInvenItem.Get()) {
    // Another piece drops the record fetched for the one before.
    if (_itemData != row) icon->InitSlot(false);
    icon->SetItemData(itemKey, row->tier, rarityNum);
  }
  // The new row is stored only after the comparison above. Stored earlier, it would equal itself
  // and the icon would keep the former piece's record.
  _itemData = row;
  _itemRarityNum = rarityNum;
  if (ElementToggle* toggle = _elementToggleSelect.Get()) toggle->Interactable = true;
}

void UIViewPictorialCostumeSlot::SetEmpty() {
  _itemData = nullptr;
  _itemRarityNum = 0;
  _isSelected = false;
  if (UIInvenItem* icon = _uiViewUiInvenItem.Get()) icon->InitSlot(true);
  if (ElementToggle* toggle = _elementToggleSelect.Get()) {
    // The second argument false keeps the change silent, so emptying a slot neither calls the
    // listener nor opens a tooltip.
    toggle->SetToggle(false, false);
    toggle->Interactable = false;
  }
}

// The match is made by item type and not by key. An empty type, or an empty slot, returns early
// and leaves the selection as it was instead of clearing it.
void UIViewPictorialCostumeSlot::SetSelectedSlot(const std::string& itemType) {
  if (!_itemData || itemType.empty()) return;
  const std::string own = _itemData->itemtype.str();
  _isSelected = MirelHelper::CheckSameEquipmentItemType(&own, &itemType);
  if (ElementToggle* toggle = _elementToggleSelect.Get()) toggle->SetToggle(_isSelected, false);
}

void UIViewPictorialCostumeSlot::OnChangeToggle(bool isOn) {
  if (!_itemData) return;
  if (isOn) {
    if (_toggleEvent) _toggleEvent(_itemData->Key, _itemData->itemtype.str());
  } else if (_isSelected) {
    // The weapon on the model stays chosen.
    if (ElementToggle* toggle = _elementToggleSelect.Get()) toggle->SetToggle(true, false);
  }
  OpenTooltip();
}

void UIViewPictorialCostumeSlot::OpenTooltip() {
  if (UIInvenItem* icon = _uiViewUiInvenItem.Get(); icon && icon->InvenItem()) {
    icon->SetIsOnWithoutNotify(true);
    OpenIconTooltip();
    return;
  }
  engine::Ref<UIViewPictorialCostumeSlot> self(this);
  // A failed answer stores no record, so the next touch comes here again and asks anew. For a
  // piece with key 3201 and rarity "unique" the request carries 3201 and 3.
  ExchangeFace::Get().SendRequestCustomInvenItemInfo(ItemKey(), _itemRarityNum, 0,
                                                     [self](const KVNF::sc_management_item_info_res& res) {
                                                       if (UIViewPictorialCostumeSlot* slot = self.Get())
                                                         slot->OnItemInfo(res);
                                                     });
}

void UIViewPictorialCostumeSlot::OpenIconTooltip() {
  UIInvenItem* icon = _uiViewUiInvenItem.Get();
  if (!icon) return;
  if (!icon->InvenItem()) {
    engine::Log::Error(kTag, "[OpenTooltip] InvenItem is Null");
    icon->SetIsOnWithoutNotify(false);
    return;
  }
  icon->OpenTooltip(true);
}

void UIViewPictorialCostumeSlot::OnItemInfo(const KVNF::sc_management_item_info_res& res) {
  if (res.error_code() != 0) {
    HudFace::Get().OpenTopMessageByKey(kRedo);
    return;
  }
  // The key is read when the answer arrives, not when the request left, so the records are
  // compared with the piece the slot shows now.
  const int key = ItemKey();
  // The sizes are tested from left to right, so result(0) is read only once a first result exists.
  const bool anyItem = res.result_size() > 0 && res.result(0).item_size() > 0;
  if (!anyItem) {
    engine::Log::Error(kTag, "[SetInvenItem] InvenItem List is Empty / request item key: {}", key);
    HudFace::Get().OpenTopMessageByKey(kRedo);
    if (UIInvenItem* icon = _uiViewUiInvenItem.Get()) icon->SetIsOnWithoutNotify(false);
    return;
  }
  for (const KVNF::InvenItem& record : res.result(0).item()) {
    // The answer may list other items as well, in any order, so the first record isn't simply
    // taken.
    if (record.item().key() != key) continue;
    if (UIInvenItem* icon = _uiViewUiInvenItem.Get()) icon->SetInvenitemData(record);
    // The icon now holds the record, so this second call takes the branch that opens the tooltip
    // without a request.
    OpenTooltip();
    return;
  }
  engine::Log::Error(kTag, "[OnClickedInvenItem] Not found InvenItem in InvenItem List / key:{}, rarity:{}", key,
                     _itemRarityNum);
}

}  // namespace UI::Common::PopupWindow
