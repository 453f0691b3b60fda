/*
 * Draws one place of a collection card and turns a tap on it into a registration, a popup or a
 * tooltip. Build makes the child objects and wires the button; a bind through SetCollectionItem or
 * SetCollectionSummon then replaces the data, so one cell can change between the two kinds.
 * Whether _invenItem holds a value later sends a tap down the item path or the servant path.
 * Popups and tooltips can outlast the tap, so their callbacks hold Refs or copies instead of the
 * bare cell.
 */
#include "features/collections/ui/UICollectionInfoBoardCollectionItem.h"

#include "data/rows/GameActorData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/model/CollectionManager.h"
#include "features/collections/ui/UICollectionContentsList.h"
#include "features/collections/ui/UICollectionRegistPopup.h"
#include "services/CollectionsFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/ServantsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

using Define::Inventory::kCharInven;
using Define::Inventory::kHousingInven;
using Define::Inventory::kUserInven;

namespace {

// Define.Inventory.InvenType of the place's item, from its sort.
std::int32_t InvenTypeOf(const KVNFCopyClass::InvenItem& item) {
  // The tests run in order and match anywhere in the text, so money wins over housing; other
  // sorts, an empty one too, count as the character bag. The sort "weapon", for example, gives
  // kCharInven.
  const std::string& sort = item.sort();
  if (sort.find("inGameMoneyUser") != std::string::npos) return kUserInven;
  if (sort.find("housing") != std::string::npos) return kHousingInven;
  return kCharInven;
}

}  // namespace

// Makes the structure without data and returns the root; the caller fetches the component from it
// and must bind a place before an icon shows.
engine::SceneObject* UICollectionInfoBoardCollectionItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "CollectionItem", {104, 104}, {0, 0});
  auto* cell = root->AddComponent<UICollectionInfoBoardCollectionItem>();
  engine::Transform* t = root->transform();
  cell->_button =
      UiParts::CaptionButton(t, "ActionButton", {104, 104}, {0, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody);
  cell->_itemIcon = UiParts::Rect(t, "ItemIcon", {96, 96}, {0, 0});
  cell->_servantIcon = UiParts::Rect(t, "ServantIcon", {96, 96}, {0, 0});
  cell->_disabled = UiParts::Panel(t, "Disabled", {104, 104}, {0, 0}, UITheme::BlueGreyPanel(0.02f))->sceneObject();
  cell->_collected = UiParts::RichLabel(t, "Collected", {40, 30}, {30, -34}, 20)->sceneObject();
  if (auto* mark = cell->_collected->GetComponent<engine::RichTextLabel>()) mark->SetText("v");
  cell->_redDot = UiParts::Panel(t, "RedDot", {18, 18}, {40, 40}, UITheme::BlueGreyPanel(0.7f))->sceneObject();
  if (auto* dot = cell->_redDot->GetComponent<engine::Image>()) dot->SetColor(engine::Color(0.85f, 0.1f, 0.1f, 1.0f));
  cell->_servantIcon->SetActive(false);
  cell->_itemIcon->SetActive(false);
  // What the place draws over its button lets touches through to it: the
  // icons take touches of their own and the covers none, and a press that
  // stops at either never reaches the place.
  for (engine::SceneObject* over : {cell->_itemIcon.Get(), cell->_servantIcon.Get(), cell->_disabled.Get(),
                                    cell->_collected.Get(), cell->_redDot.Get()}) {
    over->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  }
  // The listener asks its Ref at the press, so a press that comes when the cell is gone does
  // nothing.
  engine::Ref<UICollectionInfoBoardCollectionItem> self(cell);
  EngineEventExtensions::AddListener(cell->_button.Get(), [self] {
    if (UICollectionInfoBoardCollectionItem* c = self.Get()) c->OnClick();
  }, UISoundType::ButtonClick);
  return root;
}

// Binds an item place. The candidate list is kept as a bare pointer that a later tap reads, so the
// caller must keep that vector alive until the next bind; with null the popup gets an empty list.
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
  UiParts::Show(_servantIcon.Get(), false);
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
  // The empty _invenItem makes OnClick treat the place as a servant's; without the reset a cell
  // bound to an item before would still open that item.
  _invenItem.reset();
  _haveRegistItemInfo = nullptr;
  _refreshEvent = std::move(refreshCallback);
  if (engine::SceneObject* icon = _itemIcon.Get()) icon->SetActive(false);
  if (engine::SceneObject* icon = _servantIcon.Get()) {
    icon->SetActive(true);
    // The slot is built at the first servant bind, and later binds change its look alone.
    // SetServantIconSelected reads the same flag to know whether there is a slot to select.
    if (!_servantIconBuilt) {
      _servantIconBuilt = true;
      ServantsFace::Get().BuildServantSlot(*icon);
    }
    ServantsFace::ServantSlotLook look;
    look.actorKey = _actorKey;
    look.useAttribute = true;
    look.useOutLine = false;
    look.useRarityBackImage = true;
    look.tierText = CompositeFormat::Format("{0}", {collectionSummonInfo.Rank});
    // Level 0 leaves levelText unset, so the slot shows its tier alone; with the text "Lv.{0}"
    // level 7 gives "Lv.7".
    if (collectionSummonInfo.Level >= 1) {
      look.levelText = UiParts::FormatKey("smUI_info_level_text02", {collectionSummonInfo.Level});
    }
    ServantsFace::Get().ShowServantSlotLook(*icon, look);
  }
  SetIconState();
}

// The cover and the collected mark are opposites, while the red dot follows its own flag without a
// look at _isCollected.
void UICollectionInfoBoardCollectionItem::SetIconState() {
  if (engine::SceneObject* o = _disabled.Get()) o->SetActive(!_isCollected);
  if (engine::SceneObject* o = _collected.Get()) o->SetActive(_isCollected);
  if (engine::SceneObject* o = _redDot.Get()) o->SetActive(_isHaveRegistItem);
}

void UICollectionInfoBoardCollectionItem::OnClick() {
  EngineEventExtensions::Play(UISoundType::Select);
  if (_invenItem) {
    OnClickItem();
  } else {
    OnClickServant();
  }
}

void UICollectionInfoBoardCollectionItem::OnClickItem() {
  if (engine::SceneObject* icon = _itemIcon.Get()) ItemsFace::Get().SetInvenItemToggle(*icon, true);
  // Past this test the place is free and has a candidate, which the steps below count on.
  if (_isCollected || !_isHaveRegistItem) {
    OpenItemTooltip();
    return;
  }
  CollectionManager* manager = CollectionManager::Get();
  if (!manager) return;
  // A skin needs no choice among owned items, so the request goes out with zeros in its last two
  // arguments, as for a servant.
  if (_invenItem->itemType() == "sm_skin") {
    manager->SendCollectionActionRegistItem(_collectionKey, _order, 0, 0);
    return;
  }
  UICollectionRegistPopup* popup = UICollectionRegistPopup::OpenAndGet();
  if (!popup) return;
  std::vector<KVNFCopyClass::InvenItem> items;
  if (_haveRegistItemInfo) {
    // The items are copied out now, because the card may bind its places again while the popup is
    // up. A candidate without item info is skipped.
    for (const CollectionSlotRule::Candidate& c : *_haveRegistItemInfo) {
      if (c.InvenItemInfo) items.push_back(*c.InvenItemInfo);
    }
  }
  std::function<void()> refresh = _refreshEvent;
  popup->Show(_collectionKey, _order, _invenItem->Key(), InvenTypeOf(*_invenItem), std::move(items),
              [refresh](bool isCancel) {
                // A confirmed registration reports false and causes no refresh here. The lambda
                // has its own copy of the callback, so a cancel still works after the cell was
                // bound anew.
                if (isCancel && refresh) refresh();
              });
}

// The slot's item in the shared twin tooltip with its exchange short-cut;
// closing it lets the icon go.
void UICollectionInfoBoardCollectionItem::OpenItemTooltip() {
  if (!_invenItem) return;
  ItemIconTooltipRequest request;
  request.item = std::make_shared<KVNFCopyClass::InvenItem>(*_invenItem);
  request.shortCutFlag = kExchangeShortCut;
  const engine::Ref<engine::SceneObject> icon = _itemIcon;
  request.onClose = [icon] {
    if (engine::SceneObject* shown = icon.Get()) ItemsFace::Get().SetInvenItemToggle(*shown, false);
  };
  TooltipsFace::Get().ShowItemIconTwinTooltip(request);
}

void UICollectionInfoBoardCollectionItem::OnClickServant() {
  SetServantIconSelected(true);
  // Free with a candidate registers; the three other combinations of the two flags go on to the
  // popup.
  if (!_isCollected && _isHaveRegistItem) {
    if (CollectionManager* manager = CollectionManager::Get()) {
      manager->SendCollectionActionRegistItem(_collectionKey, _order, 0, 0);
    }
    return;
  }
  OpenServantPopup();
}

// The servant's pictorial popup over the contents view; closing it lets the
// servant icon go.
void UICollectionInfoBoardCollectionItem::OpenServantPopup() {
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  // The contents view the slot lies in is the popup's parent. It is found
  // from the slot rather than kept in a static the view sets on its first
  // show and clears when destroyed: the same transform, without a global
  // that could outlive the view or name another view's transform.
  if (const auto* contents = GetComponentInParent<UICollectionContentsList>(true)) {
    node->SetParent(contents->transform());
  }
  CollectionsFace::Get().AddPictorialServantSection(node.get(), _actorKey, -1, -1);
  const engine::Ref<UICollectionInfoBoardCollectionItem> self(this);
  node->SetOnClose([self] {
    if (UICollectionInfoBoardCollectionItem* cell = self.Get()) cell->SetServantIconSelected(false);
  });
  // The parent, the section and the close handler go on the node first, since Execute is what puts
  // the popup up.
  node->Execute();
}

void UICollectionInfoBoardCollectionItem::SetServantIconSelected(bool selected) {
  // A cell that has shown no servant has no slot yet, so the build flag is checked along with the
  // icon.
  if (engine::SceneObject* icon = _servantIcon.Get(); icon && _servantIconBuilt) {
    ServantsFace::Get().SetServantSlotSelected(*icon, selected);
  }
}
