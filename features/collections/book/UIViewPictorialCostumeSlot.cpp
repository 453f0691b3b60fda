#include "features/collections/book/UIViewPictorialCostumeSlot.h"

#include <utility>

#include "core/MirelHelper.h"
#include "data/rows/GameItemData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "features/collections/book/PictorialBookParts.h"
#include "features/collections/ui/CollectionLook.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ExchangeFace.h"
#include "services/HudFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UiParts.h"
#include "util/ResourcePathExtensions.h"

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
      UiParts::Panel(root->transform(), "Selected", {96, 96}, {0, 0}, CollectionLook::Panel(0.8f))->sceneObject();
  toggle->off =
      UiParts::Panel(root->transform(), "Frame", {96, 96}, {0, 0}, CollectionLook::Panel(0.25f))->sceneObject();
  slot->_elementToggleSelect = toggle;
  slot->_icon = UiParts::Panel(root->transform(), "Icon", {84, 84}, {0, 0}, CollectionLook::Panel(0.35f));
  slot->_lock = UiParts::Panel(root->transform(), "Lock", {40, 40}, {0, 0}, CollectionLook::Panel(0.6f))->sceneObject();
  return slot;
}

void UIViewPictorialCostumeSlot::Awake() {
  ElementToggle* toggle = _elementToggleSelect.Get();
  if (!toggle) return;
  toggle->OnToggleChange.Add([self = engine::Ref<UIViewPictorialCostumeSlot>(this)](bool isOn) {
    if (UIViewPictorialCostumeSlot* slot = self.Get()) slot->OnChangeToggle(isOn);
  });
}

int UIViewPictorialCostumeSlot::ItemKey() const { return _itemData ? _itemData->Key : 0; }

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
  if (_itemData != row) _invenItem = nullptr;
  _itemData = row;
  const std::string rarity = row->rarity.str();
  _itemRarityNum = MirelHelper::GetRarityNumByRarityStr(&rarity);
  if (engine::SceneObject* lock = _lock.Get()) lock->SetActive(false);
  if (engine::Image* icon = _icon.Get()) icon->sceneObject()->SetActive(true);
  PictorialBookParts::LoadSpriteInto(GetInstanceID(), ResourcePathExtensions::GetItemIconPath(*row), _icon);
  if (ElementToggle* toggle = _elementToggleSelect.Get()) toggle->Interactable = true;
}

void UIViewPictorialCostumeSlot::SetEmpty() {
  _itemData = nullptr;
  _invenItem = nullptr;
  _itemRarityNum = 0;
  _isSelected = false;
  if (engine::Image* icon = _icon.Get()) icon->sceneObject()->SetActive(false);
  if (engine::SceneObject* lock = _lock.Get()) lock->SetActive(true);
  if (ElementToggle* toggle = _elementToggleSelect.Get()) {
    toggle->SetToggle(false, false);
    toggle->Interactable = false;
  }
}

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
  if (_invenItem) {
    ItemIconTooltipRequest request;
    request.item = _invenItem;
    request.parent = transform();
    TooltipsFace::Get().ShowItemIconSingleTooltip(request);
    return;
  }
  engine::Ref<UIViewPictorialCostumeSlot> self(this);
  ExchangeFace::Get().SendRequestCustomInvenItemInfo(ItemKey(), _itemRarityNum, 0,
                                                     [self](const KVNF::sc_management_item_info_res& res) {
                                                       if (UIViewPictorialCostumeSlot* slot = self.Get())
                                                         slot->OnItemInfo(res);
                                                     });
}

void UIViewPictorialCostumeSlot::OnItemInfo(const KVNF::sc_management_item_info_res& res) {
  if (res.error_code() != 0) {
    HudFace::Get().OpenTopMessageByKey(kRedo);
    return;
  }
  const int key = ItemKey();
  const bool anyItem = res.result_size() > 0 && res.result(0).item_size() > 0;
  if (!anyItem) {
    engine::Log::Error(kTag, "[SetInvenItem] InvenItem List is Empty / request item key: {}", key);
    HudFace::Get().OpenTopMessageByKey(kRedo);
    return;
  }
  for (const KVNF::InvenItem& record : res.result(0).item()) {
    if (record.item().key() != key) continue;
    auto item = std::make_shared<KVNFCopyClass::InvenItem>();
    item->CopyEx(record);
    _invenItem = std::move(item);
    OpenTooltip();
    return;
  }
  engine::Log::Error(kTag, "[OnClickedInvenItem] Not found InvenItem in InvenItem List / key:{}, rarity:{}", key,
                     _itemRarityNum);
}

}  // namespace UI::Common::PopupWindow
