/*
 * Builds and runs the book page for an object placed on the private land, where an entry has one
 * point cell and the candidates come from the housing inventory. A context supplies the entry's
 * ids; Refresh then reads the book and the inventory and redraws the list, the state text, the
 * cell and the button from them. The pick is kept in _owned and decides whether the button works,
 * and a successful registration plays an effect over the cell. BuildTemplate must fill the widget
 * references before Awake connects them, and the inventory is watched only while the page is
 * enabled.
 */
#include "features/collections/book/UIViewPictorialPrivateLandObject.h"

#include <string>
#include <utility>

#include "core/MirelHelper.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/collections/book/PictorialBookMain.h"
#include "features/collections/book/PictorialCollectionIcon.h"
#include "features/collections/book/PictorialOwnedCopies.h"
#include "features/collections/book/PictorialOwnedItemRule.h"
#include "features/collections/book/PictorialRegistActions.h"
#include "features/collections/book/TargetPictorialItem.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/PrivateLandFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

using Define::Inventory::kHousingInven;

namespace UI::Common::PopupWindow {

namespace {
using Data::PictorialBook::TargetPictorialItem;
}  // namespace

// The root is switched off while the parts are made, so Awake cannot run before the references it
// reads are set. The earlier active state is put back at the end, so a root that came in inactive
// stays inactive.
void UIViewPictorialPrivateLandObject::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* view = root.AddComponent<UIViewPictorialPrivateLandObject>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "Background", {1120, 520}, {0, 0}, UITheme::BlueGreyPanel(0.1f));
  view->_previewRoot = UiParts::Rect(t, "ObjectView", {300, 440}, {-400, 0});
  view->_previewScreen = view->_previewRoot->AddComponent<engine::RawImage>();
  view->_nameText = UiParts::RichLabel(t, "NameText", {760, 40}, {150, 230}, 28);
  view->_descriptionText = UiParts::RichLabel(t, "DescriptionText", {760, 40}, {150, 180}, 20);
  view->_pointTitle = UiParts::RichLabel(t, "PointTitle", {760, 30}, {150, 120}, 22);
  view->_pointCell =
      PictorialCollectionIcon::Build(UiParts::Rect(t, "PointList", {760, 96}, {150, 60})->transform(), 0);
  // Takes the same spot as the list area below; MakeOwnedItems shows one or the other, never both.
  // The label's own object doubles as the state group, so hiding the group hides the text.
  view->_stateText = UiParts::RichLabel(t, "StateGroup", {760, 110}, {150, -60}, 22);
  view->_stateGroup = view->_stateText->sceneObject();
  engine::Transform* content = nullptr;
  view->_ownedScroll = UiParts::ListArea(t, "OwnedItemList", {760, 120}, {150, -60}, UiParts::Flow::Right, &content,
                                         UiParts::ViewportFit::Stretched);
  view->_ownedTemplate = UICollectionRegistItem::Build(content)->GetComponent<UICollectionRegistItem>();
  engine::RichTextLabel* label = nullptr;
  view->_registButton = UiParts::CaptionButton(t, "RegistButton", {240, 60}, {150, -200},
                                               UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                               UITheme::kFontBody, &label);
  view->_registText = label;
  view->_effect = UiParts::Panel(t, "Effect", {96, 96}, {0, 0}, UITheme::BlueGreyPanel(0.9f))->sceneObject();
  view->_effect->SetActive(false);
  view->_tooltipPosition = UiParts::Rect(t, "TooltipPosition", {10, 10}, {430, 0})->transform();
  root.SetActive(wasActive);
}

UIViewPictorialPrivateLandObject::UIViewPictorialPrivateLandObject() = default;
UIViewPictorialPrivateLandObject::~UIViewPictorialPrivateLandObject() = default;

// Connects the widgets once. If the preview's place is missing, _uiViewModel is left unset and the
// rest of the page is still connected.
void UIViewPictorialPrivateLandObject::Awake() {
  if (engine::SceneObject* place = _previewRoot.Get()) {
    _uiViewModel = PrivateLandFace::Get().AddObjectPreview(place->transform(), _previewScreen.Get());
  }
  UiParts::Write(_descriptionText.Get(), "pictorialUI_config_10");
  UiParts::Write(_registText.Get(), "pictorialUI_config_4");
  UiParts::Write(_pointTitle.Get(), "pictorialUI_info_01");
  // The listeners hold a Ref instead of `this` and test it on each call, so a click or callback
  // that arrives after the view is destroyed does nothing.
  engine::Ref<UIViewPictorialPrivateLandObject> self(this);
  EngineEventExtensions::AddListener(_registButton.Get(), [self] {
    if (UIViewPictorialPrivateLandObject* view = self.Get()) view->OnClickRegist();
  }, UISoundType::ButtonClick);
  if (PictorialCollectionIcon* cell = _pointCell.Get()) {
    cell->SetOnClick([self] {
      if (UIViewPictorialPrivateLandObject* view = self.Get()) view->ClickPoint();
    });
  }
  _owned.Init(_ownedScroll.Get(), _ownedTemplate.Get(), [self](int index) {
    if (UIViewPictorialPrivateLandObject* view = self.Get()) view->ClickOwned(index);
  });
}

// Paired with the Unwatch in OnDisable. While the page is shown, a change in the housing inventory
// runs a full Refresh.
void UIViewPictorialPrivateLandObject::OnEnable() {
  engine::Ref<UIViewPictorialPrivateLandObject> self(this);
  _owned.Watch(kHousingInven, [self] {
    if (UIViewPictorialPrivateLandObject* view = self.Get()) view->Refresh();
  });
}

void UIViewPictorialPrivateLandObject::OnDisable() {
  _owned.Unwatch();
  // The tooltip is not part of this page's object, so it would stay on screen if it were not
  // closed here.
  TooltipsFace::Get().HideTwinTooltip();
}

// A null context is ignored and the page keeps its last entry. The preview is set here and not in
// Refresh, so inventory changes redraw the lists without loading the object again.
void UIViewPictorialPrivateLandObject::OnSetContext(
    const std::shared_ptr<ContextPopupPictorialPrivateLandObject>& context) {
  if (!context) return;
  _group = context->Group;
  _collectionNumber = context->CollectionNumber;
  _itemKey = context->ItemKey;
  PrivateLandFace::Get().SetObjectPreviewItem(_uiViewModel.Get(), _itemKey);
  Refresh();
}

// Copes with a missing book or entry: the page then counts as unregistered, with no server copy
// for the cell, and still lists owned copies.
void UIViewPictorialPrivateLandObject::Refresh() {
  const TargetPictorialItem* book = Data::PictorialBook::Main::Item();
  const auto entry = book ? book->GetPictorial(_group, _collectionNumber) : nullptr;
  _registered = entry ? entry->Registered() : 0;
  // Cleared first so that the previous entry's copy cannot remain when the new one has none. There
  // is only one cell, so just the first registrable item is kept.
  _rarityItem = nullptr;
  if (const TargetPictorialItem::ItemList* items = book ? book->GetRegistrableItems(entry.get()) : nullptr) {
    if (!items->empty()) _rarityItem = items->front();
  }
  if (const auto row = GameItemData::Find(_itemKey)) UiParts::SetText(_nameText.Get(), row->GetItemName());
  MakeOwnedItems();
  DrawPoint();
}

// Filters the inventory down to the copies this entry can take, then sets everything that depends
// on whether there are any. A missing inventory list is treated like an empty one.
void UIViewPictorialPrivateLandObject::MakeOwnedItems() {
  PictorialOwnedCopies::Items owned;
  if (const auto* records = ItemsFace::Get().GetInvenItemList(kHousingInven)) {
    for (const auto& record : *records) {
      if (!record || !PictorialOwnedItemRule::IsHousingRegistrable(*record, _itemKey, _registered)) continue;
      // The page keeps its own copies, so a later click does not depend on the inventory's records
      // still being there.
      KVNFCopyClass::InvenItem item;
      item.CopyEx(*record);
      owned.push_back(std::move(item));
    }
  }
  // Must be worked out before the move into _owned below, after which `owned` can no longer be
  // relied on.
  const bool any = !owned.empty();
  if (engine::ScrollRect* list = _ownedScroll.Get()) list->sceneObject()->SetActive(any);
  if (engine::SceneObject* state = _stateGroup.Get()) state->SetActive(!any);
  // Matters only when the list is empty, as the text is hidden otherwise. A registered entry reads
  // as complete even though it also has no copies; an unregistered one reads as having no item.
  if (_registered > 0) {
    UiParts::Write(_stateText.Get(), "pictorialUI_complete");
  } else if (!any) {
    UiParts::Write(_stateText.Get(), "pictorialUI_no_item");
  }
  if (engine::Button* regist = _registButton.Get()) regist->sceneObject()->SetActive(any);
  _owned.Set(std::move(owned));
  // Comes after Set, because the button follows the pick in the new list, not in the one just
  // replaced.
  SetRegistButton();
}

// Rank and tier come from the item's table row, not from an owned copy. Without a row the rarity
// text is empty and the tier 0. The check mark needs only some registered bit, with no look at
// which rarity it is.
void UIViewPictorialPrivateLandObject::DrawPoint() {
  PictorialCollectionIcon* cell = _pointCell.Get();
  if (!cell) return;
  const auto row = GameItemData::Find(_itemKey);
  // Kept in a local because the helper below takes a pointer to the string, which has to stay
  // alive during that call.
  const std::string rarityText = row ? row->rarity.str() : std::string();
  cell->ItemKey = _itemKey;
  cell->Rank = MirelHelper::GetRarityNumByRarityStr(&rarityText);
  cell->SetItem(_itemKey, row ? row->tier : 0, cell->Rank);
  cell->SetLabel("1");
  cell->SetCheck(_registered > 0);
  // The choice lives in the view, so a redraw after an inventory change shows the cell as it was.
  cell->SetOn(_pointOn);
}

void UIViewPictorialPrivateLandObject::ClickOwned(int index) {
  engine::Ref<UIViewPictorialPrivateLandObject> self(this);
  // The callback reads the pick again instead of assuming the click selected something.
  _owned.Click(index, TwinAt(true), [self] {
    if (UIViewPictorialPrivateLandObject* view = self.Get()) view->SetRegistButton();
  });
}

// Works as a switch: the first tap shows the server's copy, the second closes it. With no server
// copy the cell stays off.
void UIViewPictorialPrivateLandObject::ClickPoint() {
  if (_pointOn || !_rarityItem) {
    _pointOn = false;
    TooltipsFace::Get().HideTwinTooltip();
  } else {
    _pointOn = true;
    engine::Ref<UIViewPictorialPrivateLandObject> self(this);
    // The tooltip can also close without a tap on the cell, so its close callback switches the
    // cell off and redraws it. Without that the cell would stay lit with nothing open.
    PictorialRegistActions::ShowTwin(*_rarityItem, TwinAt(false), [self] {
      UIViewPictorialPrivateLandObject* view = self.Get();
      if (!view) return;
      view->_pointOn = false;
      view->DrawPoint();
    });
  }
  DrawPoint();
}

// Sets only whether the button can be used; whether it is visible is decided in MakeOwnedItems.
void UIViewPictorialPrivateLandObject::SetRegistButton() {
  if (engine::Button* regist = _registButton.Get()) regist->SetInteractable(_owned.SelectedItem() != nullptr);
}

void UIViewPictorialPrivateLandObject::OnClickRegist() {
  const KVNFCopyClass::InvenItem* picked = _owned.SelectedItem();
  if (!picked) return;
  // Taken by value because `picked` points into the list held by _owned, which a Refresh replaces.
  const KVNFCopyClass::InvenItem item = *picked;
  // Every piece placed on the land: nothing is left to give.
  if (item.record().equipped_count() >= item.Count()) return;
  engine::Ref<UIViewPictorialPrivateLandObject> self(this);
  PictorialRegistActions::Regist(_group, _collectionNumber, item, [self] {
    UIViewPictorialPrivateLandObject* view = self.Get();
    if (!view) return;
    engine::SceneObject* effect = view->_effect.Get();
    PictorialCollectionIcon* cell = view->_pointCell.Get();
    if (!effect || !cell) return;
    // The effect is built at the page's centre, so it is moved onto the cell each time before it
    // shows.
    effect->transform()->SetPosition(cell->transform()->position());
    // Switching on an object that is already active would change nothing; going off first makes
    // the effect start over when it is still showing.
    effect->SetActive(false);
    effect->SetActive(true);
    view->StartRoutine(view->HideEffectAfter(kEffectLifeTime));
  });
}

engine::Routine UIViewPictorialPrivateLandObject::HideEffectAfter(float seconds) {
  co_await engine::Seconds(seconds);
  // The reference is looked up after the wait, since the effect object may have gone in the
  // meantime.
  if (engine::SceneObject* effect = _effect.Get()) effect->SetActive(false);
}

// ClickOwned passes true, which counts the registration button as inside the tooltip, so the
// player can press it with the tooltip open. ClickPoint passes false and leaves that list empty.
PictorialRegistActions::TwinAnchor UIViewPictorialPrivateLandObject::TwinAt(bool overRegistButton) {
  PictorialRegistActions::TwinAnchor anchor{transform(), _tooltipPosition.Get(), {}};
  if (engine::Button* regist = _registButton.Get(); regist && overRegistButton) anchor.inside.emplace_back(regist->sceneObject());
  return anchor;
}

}  // namespace UI::Common::PopupWindow
