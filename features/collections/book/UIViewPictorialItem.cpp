#include "features/collections/book/UIViewPictorialItem.h"

#include <string>
#include <utility>

#include "data/rows/GameItemData.h"
#include "data/rows/GamePictorialItemRegistRarityData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/collections/book/PictorialBookMain.h"
#include "features/collections/book/PictorialCollectionIcon.h"
#include "features/collections/book/PictorialManager.h"
#include "features/collections/book/PictorialOwnedItemRule.h"
#include "features/collections/book/ReturnPictorialBookAction.h"
#include "features/collections/book/TargetPictorialItem.h"
#include "features/collections/book/UIPictorialBookPanel.h"
#include "features/collections/ui/CollectionUiParts.h"
#include "net/connector/records/collection_book.pb.h"
#include "services/ActorsFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/ContextPopupItemIcon.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UIPopupWindow.h"
#include "util/ResourcePathExtensions.h"

namespace UI::Common::PopupWindow {

namespace {
using P = CollectionUiParts;
using Data::PictorialBook::TargetPictorialItem;
constexpr int kCharInven = 2;
constexpr int kEmptyListCells = 5;
constexpr int kExchangeShortcut = 2;
constexpr const char* kClick = "event:/es2d/ui/UI_common_click";
constexpr const char* kRegistSound = "event:/se2d/ui/ui_popup_pet_skillup";
}  // namespace

void UIViewPictorialItem::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* view = root.AddComponent<UIViewPictorialItem>();
  engine::Transform* t = root.transform();
  P::Panel(t, "Background", {820, 520}, {0, 0}, 0.1f);
  view->_nameText = P::Label(t, "NameText", {760, 40}, {0, 230}, 28);
  view->_equipableText = P::Label(t, "SceneObjectEquipable", {760, 30}, {0, 195}, 20);
  view->_sceneObjectEquipable = view->_equipableText->sceneObject();
  view->_descriptionText = P::Label(t, "DescriptionText", {760, 40}, {0, 160}, 20);
  view->_pointTitle = P::Label(t, "PointTitle", {760, 30}, {0, 120}, 22);
  engine::Transform* points = P::Rect(t, "PointList", {760, 96}, {0, 60})->transform();
  for (int i = 0; i < kPointCells; ++i) {
    PictorialCollectionIcon* cell = PictorialCollectionIcon::Build(points, i);
    cell->transform()->SetLocalPosition({-300.0f + 120.0f * static_cast<float>(i), 0, 0});
    view->_pointCells.emplace_back(cell);
  }
  view->_stateText = P::Label(t, "StateGroup", {760, 110}, {0, -60}, 22);
  view->_stateGroup = view->_stateText->sceneObject();
  engine::Transform* content = nullptr;
  view->_ownedScroll = P::ScrollArea(t, "OwnedItemList", {760, 120}, {0, -60}, true, &content);
  view->_ownedTemplate = UICollectionRegistItem::Build(content)->GetComponent<UICollectionRegistItem>();
  engine::RichTextLabel* label = nullptr;
  view->_registButton = P::Button(t, "RegistButton", {240, 60}, {0, -200}, &label);
  view->_registText = label;
  view->_effect = P::Panel(t, "Effect", {96, 96}, {0, 0}, 0.9f)->sceneObject();
  view->_effect->SetActive(false);
  root.SetActive(wasActive);
}

UIViewPictorialItem::UIViewPictorialItem() = default;
UIViewPictorialItem::~UIViewPictorialItem() = default;

void UIViewPictorialItem::Awake() {
  P::Write(_equipableText.Get(), "pictorialUI_no_equip");
  P::Write(_descriptionText.Get(), "pictorialUI_config_8");
  P::Write(_registText.Get(), "pictorialUI_config_4");
  P::Write(_pointTitle.Get(), "pictorialUI_info_01");
  engine::Ref<UIViewPictorialItem> self(this);
  Core::UI::ExtensionButton::AddOnClick(_registButton.Get(), [self] {
    PlatformFace::PlayIfPresent(kClick);
    if (UIViewPictorialItem* view = self.Get()) view->OnClickRegist();
  });
  for (std::size_t i = 0; i < _pointCells.size(); ++i) {
    if (PictorialCollectionIcon* cell = _pointCells[i].Get()) {
      cell->SetOnClick([self, i] {
        if (UIViewPictorialItem* view = self.Get()) view->ClickPoint(static_cast<int>(i));
      });
    }
  }
  if (_ownedScroll && _ownedTemplate) {
    _ownedTemplate->sceneObject()->SetActive(false);
    _ownedList = std::make_unique<UICommonScrollView<UICollectionRegistItem>>(
        UICommonScrollView<UICollectionRegistItem>::Direction::HORIZONTAL, _ownedScroll.Get(),
        _ownedTemplate->sceneObject(),
        [this](int index, UICollectionRegistItem* cell) {
          if (!cell || index < 0 || index >= static_cast<int>(_ownedItems.size())) return;
          cell->SetItem(index, index == _selectOwned, _ownedItems[static_cast<std::size_t>(index)],
                        [this](int i) { ClickOwned(i); });
        },
        [](engine::Transform* parent) { return UICollectionRegistItem::Build(parent); });
  }
}

void UIViewPictorialItem::OnEnable() {
  if (subscribed_) return;
  subscribed_ = true;
  engine::Ref<UIViewPictorialItem> self(this);
  itemToken_ = TargetPictorialItem::Subscribe(
      [self](TargetPictorialItem&) {
        if (UIViewPictorialItem* view = self.Get()) view->Refresh();
      },
      false);
  // The owned copies come from the bag: a copy that leaves it leaves the list.
  _bagWatch = ItemsFace::Get().AddChangedItemEvent(kCharInven, [self] {
    if (UIViewPictorialItem* view = self.Get()) view->Refresh();
  });
}

void UIViewPictorialItem::OnDisable() {
  if (subscribed_) {
    subscribed_ = false;
    TargetPictorialItem::Unsubscribe(itemToken_);
  }
  if (_bagWatch != 0) ItemsFace::Get().RemoveChangedItemEvent(_bagWatch);
  _bagWatch = 0;
  TooltipsFace::Get().HideTwinTooltip();
}

void UIViewPictorialItem::OnSetContext(const std::shared_ptr<ContextPopupPictorialItem>& context) {
  if (!context) return;
  _group = context->Group;
  _collectionNumber = context->CollectionNumber;
  _itemKey = context->ItemKey;
  _registableRarityList.clear();
  GamePictorialItemRegistRarityData::Ptr rarityRow;
  if (GamePictorialItemRegistRarityData::Find(_itemKey, rarityRow) && rarityRow) {
    const auto& list = rarityRow->RegistableRarityList();
    if (list) _registableRarityList.assign(list->begin(), list->end());
  }
  Refresh();
}

bool UIViewPictorialItem::CheckValidRegistableItem(int rarity) const {
  return PictorialOwnedItemRule::RarityAllowed(_registableRarityList, rarity);
}

void UIViewPictorialItem::Refresh() {
  const TargetPictorialItem* book = Data::PictorialBook::Main::Item();
  const auto entry = book ? book->GetPictorial(_group, _collectionNumber) : nullptr;
  _registered = entry ? entry->Registered() : 0;
  _rarityItems.clear();
  if (const TargetPictorialItem::ItemList* items = book ? book->GetRegistrableItems(entry.get()) : nullptr) {
    _rarityItems = *items;
  }
  const auto row = GameItemData::Find(_itemKey);
  if (row) P::SetText(_nameText.Get(), row->GetItemName());
  if (engine::SceneObject* equipable = _sceneObjectEquipable.Get()) {
    const std::string klasses = row ? row->klasses.str() : std::string();
    const std::optional<std::string> klass = ActorsFace::Get().ControlActorKlass();
    equipable->SetActive(klasses == "All" || (klass && *klass == klasses));
  }
  MakeOwnedItems();
  DrawPoints();
}

void UIViewPictorialItem::MakeOwnedItems() {
  _ownedItems.clear();
  const auto allows = [this](int rarity) { return CheckValidRegistableItem(rarity); };
  if (const auto* owned = ItemsFace::Get().GetInvenItemList(kCharInven)) {
    for (const auto& record : *owned) {
      if (!record || !PictorialOwnedItemRule::IsRegistrable(*record, _itemKey, _registered, allows)) continue;
      KVNFCopyClass::InvenItem item;
      item.CopyEx(*record);
      _ownedItems.push_back(std::move(item));
    }
  }
  const bool any = !_ownedItems.empty();
  if (engine::ScrollRect* list = _ownedScroll.Get()) list->sceneObject()->SetActive(any);
  if (engine::SceneObject* state = _stateGroup.Get()) state->SetActive(!any);
  if (!any) P::Write(_stateText.Get(), "pictorialUI_no_item");
  if (engine::Button* regist = _registButton.Get()) regist->sceneObject()->SetActive(any);
  _selectOwned = -1;
  if (_ownedList) _ownedList->MakeList(static_cast<int>(_ownedItems.size()));
  SetRegistButton();
}

int UIViewPictorialItem::PointRarity(int index) const {
  if (index >= 0 && index < static_cast<int>(_registableRarityList.size())) {
    return _registableRarityList[static_cast<std::size_t>(index)];
  }
  return index + 1;
}

void UIViewPictorialItem::DrawPoints() {
  const int wanted = _registableRarityList.empty() ? kEmptyListCells : static_cast<int>(_registableRarityList.size());
  _pointCount = std::min(wanted, static_cast<int>(_pointCells.size()));
  const auto row = GameItemData::Find(_itemKey);
  for (int i = 0; i < static_cast<int>(_pointCells.size()); ++i) {
    PictorialCollectionIcon* cell = _pointCells[static_cast<std::size_t>(i)].Get();
    if (!cell) continue;
    cell->sceneObject()->SetActive(i < _pointCount);
    if (i >= _pointCount) continue;
    const int rarity = PointRarity(i);
    cell->ItemKey = _itemKey;
    cell->Rank = rarity;
    cell->SetPicture(row ? ResourcePathExtensions::GetItemIconPath(*row) : std::string());
    cell->SetLabel(std::to_string(rarity));
    cell->SetCheck(rarity >= 0 && rarity < 31 && (_registered & (1 << rarity)) != 0);
    cell->SetRedDot(_selectRarity != 0 && _selectRarity == (1 << rarity));
  }
}

void UIViewPictorialItem::ShowTwin(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) {
  TooltipsFace& tooltips = TooltipsFace::Get();
  tooltips.HideTwinTooltip();
  ItemIconTooltipRequest request;
  request.item = std::make_shared<KVNFCopyClass::InvenItem>(item);
  request.parent = transform();
  request.shortCutFlag = kExchangeShortcut;
  request.shortCutEvent = [] {
    UIPopupWindow::CloseAll(true);
    if (UIPictorialBookPanel* book = UIPictorialBookPanel::GetDefault()) book->OnClickTopBarBackBtn();
  };
  request.onClose = std::move(onClose);
  tooltips.ShowItemIconTwinTooltip(request);
}

void UIViewPictorialItem::ClickOwned(int index) {
  if (index < 0 || index >= static_cast<int>(_ownedItems.size())) return;
  if (index == _selectOwned) {
    _selectOwned = -1;
    TooltipsFace::Get().HideTwinTooltip();
  } else {
    _selectOwned = index;
    engine::Ref<UIViewPictorialItem> self(this);
    ShowTwin(_ownedItems[static_cast<std::size_t>(index)], [self, index] {
      UIViewPictorialItem* view = self.Get();
      if (!view || view->_selectOwned != index) return;
      view->_selectOwned = -1;
      if (view->_ownedList) view->_ownedList->Refresh();
      view->SetRegistButton();
    });
  }
  if (_ownedList) _ownedList->Refresh();
  SetRegistButton();
}

void UIViewPictorialItem::ClickPoint(int index) {
  if (index < 0 || index >= _pointCount) return;
  const int bit = 1 << PointRarity(index);
  if (_selectRarity == bit) {
    _selectRarity = 0;
    TooltipsFace::Get().HideTwinTooltip();
  } else if (index < static_cast<int>(_rarityItems.size()) && _rarityItems[static_cast<std::size_t>(index)]) {
    _selectRarity = bit;
    engine::Ref<UIViewPictorialItem> self(this);
    ShowTwin(*_rarityItems[static_cast<std::size_t>(index)], [self, bit] {
      UIViewPictorialItem* view = self.Get();
      if (!view || view->_selectRarity != bit) return;
      view->_selectRarity = 0;
      view->DrawPoints();
    });
  } else {
    _selectRarity = 0;
    TooltipsFace::Get().HideTwinTooltip();
  }
  DrawPoints();
}

void UIViewPictorialItem::SetRegistButton() {
  if (engine::Button* regist = _registButton.Get()) regist->SetInteractable(_selectOwned >= 0);
}

void UIViewPictorialItem::OnClickRegist() {
  if (_selectOwned < 0 || _selectOwned >= static_cast<int>(_ownedItems.size())) return;
  const KVNFCopyClass::InvenItem item = _ownedItems[static_cast<std::size_t>(_selectOwned)];
  if (item.elv() < 1) {
    Regist(item);
    return;
  }
  AskBeforeRegist(item);
}

void UIViewPictorialItem::AskBeforeRegist(const KVNFCopyClass::InvenItem& item) {
  // The tooltip goes without its close callback: the pick stays for the
  // confirmation.
  TooltipsFace::Get().HideTwinTooltip();
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<ContextPopupItemIcon>()->Set(std::vector<KVNF::InvenItem>{item.record()});
  node->AddContens<ContextPopupText>()->SetMiddleSizeByKey("pictorialUI_config_enchant_warning");
  node->AddButton(Shortcut::Popup::UIPopupOpen::ButtonType::Cancel);
  engine::Ref<UIViewPictorialItem> self(this);
  node->AddButton(Shortcut::Popup::UIPopupOpen::ButtonType::Confirm)->SetOnClick([self, item] {
    if (UIViewPictorialItem* view = self.Get()) view->Regist(item);
  });
  node->Execute();
}

void UIViewPictorialItem::Regist(const KVNFCopyClass::InvenItem& item) {
  const int rarity = item.rarity();
  KVNF::cs_collection_book_action_req req;
  req.set_action(PictorialManager::kActionRegist);
  req.set_group_key(_group);
  req.set_slot_num(_collectionNumber);
  req.set_itemid(item.Id());
  engine::Ref<UIViewPictorialItem> self(this);
  Network::Pictorial::ReturnPictorialBookAction::Send(&req, [self, rarity](const KVNF::sc_collection_book_action_res& res) {
    if (res.result() != 0) return;
    PlatformFace::PlayIfPresent(kRegistSound);
    TooltipsFace::Get().HideTwinTooltip();
    if (UIViewPictorialItem* view = self.Get()) view->OnRegisted(rarity);
  });
}

// The effect stands over the point cell of the rarity registered, wherever
// the list puts it.
void UIViewPictorialItem::OnRegisted(int rarity) {
  engine::SceneObject* effect = _effect.Get();
  if (!effect) return;
  for (int i = 0; i < _pointCount; ++i) {
    PictorialCollectionIcon* cell = _pointCells[static_cast<std::size_t>(i)].Get();
    if (!cell || PointRarity(i) != rarity) continue;
    effect->transform()->SetPosition(cell->transform()->position());
    effect->SetActive(false);
    effect->SetActive(true);
    StartRoutine(HideEffectAfter(kEffectLifeTime));
    return;
  }
}

engine::Routine UIViewPictorialItem::HideEffectAfter(float seconds) {
  co_await engine::Seconds(seconds);
  if (engine::SceneObject* effect = _effect.Get()) effect->SetActive(false);
}

}  // namespace UI::Common::PopupWindow
