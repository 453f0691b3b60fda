#include "features/collections/ui/UICollectionInfoBoardCollectionItem.h"

#include "data/rows/GameActorData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/model/CollectionManager.h"
#include "features/collections/ui/CollectionLook.h"
#include "features/collections/ui/UICollectionRegistPopup.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"

namespace {
constexpr const char* kUICollectionInfoBoardCollectionItemClick = "event:/es2d/ui/UI_common_click";
constexpr const char* kUICollectionInfoBoardCollectionItemSelect = "event:/se2d/ui/ui_select";

// Define.Inventory.InvenType of the place's item, from its sort.
std::int32_t InvenTypeOf(const KVNFCopyClass::InvenItem& item) {
  const std::string& sort = item.sort();
  if (sort.find("inGameMoneyUser") != std::string::npos) return CollectionSlotRule::kUserInven;
  if (sort.find("housing") != std::string::npos) return CollectionSlotRule::kHousing;
  return CollectionSlotRule::kCharInven;
}

}  // namespace

engine::SceneObject* UICollectionInfoBoardCollectionItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "CollectionItem", {104, 104}, {0, 0});
  auto* cell = root->AddComponent<UICollectionInfoBoardCollectionItem>();
  engine::Transform* t = root->transform();
  cell->_button =
      UiParts::CaptionButton(t, "ActionButton", {104, 104}, {0, 0}, CollectionLook::Panel(CollectionLook::kButtonShade),
                             "Text", CollectionLook::kLabelFont);
  cell->_itemIcon = UiParts::Rect(t, "ItemIcon", {96, 96}, {0, 0});
  cell->_servantName = UiParts::RichLabel(t, "ServantName", {100, 60}, {0, 0}, 18);
  cell->_disabled = UiParts::Panel(t, "Disabled", {104, 104}, {0, 0}, CollectionLook::Panel(0.02f))->sceneObject();
  cell->_collected = UiParts::RichLabel(t, "Collected", {40, 30}, {30, -34}, 20)->sceneObject();
  if (auto* mark = cell->_collected->GetComponent<engine::RichTextLabel>()) mark->SetText("v");
  cell->_redDot = UiParts::Panel(t, "RedDot", {18, 18}, {40, 40}, CollectionLook::Panel(0.7f))->sceneObject();
  if (auto* dot = cell->_redDot->GetComponent<engine::Image>()) dot->SetColor(engine::Color(0.85f, 0.1f, 0.1f, 1.0f));
  cell->_servantName->sceneObject()->SetActive(false);
  cell->_itemIcon->SetActive(false);
  engine::Ref<UICollectionInfoBoardCollectionItem> self(cell);
  cell->_button->onClick.Add([self] {
    PlatformFace::PlayIfPresent(kUICollectionInfoBoardCollectionItemClick);
    if (UICollectionInfoBoardCollectionItem* c = self.Get()) c->OnClick();
  });
  return root;
}

void UICollectionInfoBoardCollectionItem::SetCollectionItem(std::int32_t collectionKey, std::int32_t order,
                                                            bool isCollected, bool isHaveRegistItem,
                                                            const KVNFCopyClass::InvenItem& collectionInvenItem,
                                                            const Candidates* haveRegistItemInfo,
                                                            std::function<void()> refreshCallback) {
  _collectionKey = collectionKey;
  _order = order;
  _isCollected = isCollected;
  _isHaveRegistItem = isHaveRegistItem;
  _actorKey = 0;
  _invenItem.emplace();
  _invenItem->CopyEx(collectionInvenItem.record());
  _haveRegistItemInfo = haveRegistItemInfo;
  _refreshEvent = std::move(refreshCallback);
  if (engine::SceneObject* icon = _itemIcon.Get()) {
    icon->SetActive(true);
    ItemsFace::Get().SetInvenItemData(*icon, *_invenItem, InvenItemIconPreset::CollectionItem, false, false);
  }
  if (engine::RichTextLabel* name = _servantName.Get()) name->sceneObject()->SetActive(false);
  SetIconState();
}

void UICollectionInfoBoardCollectionItem::SetCollectionSummon(std::int32_t collectionKey, std::int32_t order,
                                                              bool isCollected, bool isHaveRegistItem,
                                                              const CollectionSummonInfo& collectionSummonInfo,
                                                              std::function<void()> refreshCallback) {
  _collectionKey = collectionKey;
  _order = order;
  _isCollected = isCollected;
  _isHaveRegistItem = isHaveRegistItem;
  _actorKey = collectionSummonInfo.ActorKey;
  _invenItem.reset();
  _haveRegistItemInfo = nullptr;
  _refreshEvent = std::move(refreshCallback);
  if (engine::SceneObject* icon = _itemIcon.Get()) icon->SetActive(false);
  if (engine::RichTextLabel* name = _servantName.Get()) {
    name->sceneObject()->SetActive(true);
    const auto row = GameActorData::Find(_actorKey);
    name->SetText(row ? row->Name() : std::to_string(_actorKey));
  }
  SetIconState();
}

void UICollectionInfoBoardCollectionItem::SetIconState() {
  if (engine::SceneObject* o = _disabled.Get()) o->SetActive(!_isCollected);
  if (engine::SceneObject* o = _collected.Get()) o->SetActive(_isCollected);
  if (engine::SceneObject* o = _redDot.Get()) o->SetActive(_isHaveRegistItem);
}

void UICollectionInfoBoardCollectionItem::OnClick() {
  PlatformFace::PlayIfPresent(kUICollectionInfoBoardCollectionItemSelect);
  if (_invenItem) {
    OnClickItem();
  } else {
    OnClickServant();
  }
}

void UICollectionInfoBoardCollectionItem::OnClickItem() {
  CollectionManager* manager = CollectionManager::Get();
  if (_isCollected || !_isHaveRegistItem || !manager) return;
  if (_invenItem->itemType() == "sm_skin") {
    manager->SendCollectionActionRegistItem(_collectionKey, _order, 0, 0);
    return;
  }
  UICollectionRegistPopup* popup = UICollectionRegistPopup::OpenAndGet();
  if (!popup) return;
  std::vector<KVNFCopyClass::InvenItem> items;
  if (_haveRegistItemInfo) {
    for (const CollectionSlotRule::Candidate& c : *_haveRegistItemInfo) {
      if (c.InvenItemInfo) items.push_back(*c.InvenItemInfo);
    }
  }
  std::function<void()> refresh = _refreshEvent;
  popup->Show(_collectionKey, _order, _invenItem->Key(), InvenTypeOf(*_invenItem), std::move(items),
              [refresh](bool isCancel) {
                if (isCancel && refresh) refresh();
              });
}

void UICollectionInfoBoardCollectionItem::OnClickServant() {
  if (_isCollected || !_isHaveRegistItem) return;
  if (CollectionManager* manager = CollectionManager::Get()) {
    manager->SendCollectionActionRegistItem(_collectionKey, _order, 0, 0);
  }
}
