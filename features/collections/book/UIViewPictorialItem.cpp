/*
 * Shows one entry of the book with a cell for each rarity, the bag's copies that can be
 * registered, and a preview model, and sends the registration. BuildTemplate lays out the parts,
 * Awake connects them, and OnSetContext stores which entry is meant and calls Refresh. Refresh
 * reads the book's state first, because the list of copies and the cells are both drawn from
 * _registered; the bag watch set in OnEnable calls it again. A registration runs from
 * OnClickRegist, through a confirmation for some copies, to Regist and then OnRegisted, which
 * plays the effect.
 */
#include "features/collections/book/UIViewPictorialItem.h"

#include <string>
#include <utility>

#include "data/rows/GameItemData.h"
#include "data/rows/GamePictorialItemRegistRarityData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/collections/book/PictorialBookMain.h"
#include "features/collections/book/PictorialCollectionIcon.h"
#include "features/collections/book/PictorialOwnedCopies.h"
#include "features/collections/book/PictorialOwnedItemRule.h"
#include "features/collections/book/PictorialPlayerModel.h"
#include "features/collections/book/PictorialRegistActions.h"
#include "features/collections/book/TargetPictorialItem.h"
#include "services/ActorsFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/ContextPopupItemIcon.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/ExtensionsElementToggle.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "util/EngineEventExtensions.h"

namespace UI::Common::PopupWindow {

namespace {
using Data::PictorialBook::TargetPictorialItem;
using Define::Inventory::kCharInven;
// Number of cells shown for an item without a rarity list. Together with PointRarity they stand
// for rarities 1 to 5.
constexpr int kEmptyListCells = 5;
}  // namespace

void UIViewPictorialItem::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root stays inactive while the parts are made, so Awake doesn't run before the references
  // it reads are assigned. The former state is restored at the end.
  root.SetActive(false);
  auto* view = root.AddComponent<UIViewPictorialItem>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "Background", {820, 520}, {0, 0}, UITheme::BlueGreyPanel(0.1f));
  view->_nameText = UiParts::RichLabel(t, "NameText", {760, 40}, {0, 230}, 28);
  view->_equipableText = UiParts::RichLabel(t, "SceneObjectEquipable", {760, 30}, {0, 195}, 20);
  view->_sceneObjectEquipable = view->_equipableText->sceneObject();
  view->_descriptionText = UiParts::RichLabel(t, "DescriptionText", {760, 40}, {0, 160}, 20);
  view->_pointTitle = UiParts::RichLabel(t, "PointTitle", {760, 30}, {0, 120}, 22);
  engine::Transform* points = UiParts::Rect(t, "PointList", {760, 96}, {0, 60})->transform();
  for (int i = 0; i < kPointCells; ++i) {
    PictorialCollectionIcon* cell = PictorialCollectionIcon::Build(points, i);
    // The cells stand 120 apart from -300 on: cell 0 at -300, cell 1 at -180, cell 3 at 60.
    cell->transform()->SetLocalPosition({-300.0f + 120.0f * static_cast<float>(i), 0, 0});
    view->_pointCells.emplace_back(cell);
  }
  // This text takes the same place as the owned list below. MakeOwnedItems shows one and hides the
  // other, so they don't overlap.
  view->_stateText = UiParts::RichLabel(t, "StateGroup", {760, 110}, {0, -60}, 22);
  view->_stateGroup = view->_stateText->sceneObject();
  engine::Transform* content = nullptr;
  view->_ownedScroll = UiParts::ListArea(t, "OwnedItemList", {760, 120}, {0, -60}, UiParts::Flow::Right, &content,
                                         UiParts::ViewportFit::Stretched);
  view->_ownedTemplate = UICollectionRegistItem::Build(content)->GetComponent<UICollectionRegistItem>();
  engine::RichTextLabel* label = nullptr;
  view->_registButton = UiParts::CaptionButton(t, "RegistButton", {240, 60}, {0, -200},
                                               UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                               UITheme::kFontBody, &label);
  view->_registText = label;
  view->_effect = UiParts::Panel(t, "Effect", {96, 96}, {0, 0}, UITheme::BlueGreyPanel(0.9f))->sceneObject();
  view->_effect->SetActive(false);
  // The background is 820 wide and ends at 430 - 20 = 410, so the tooltip's anchor lies 20 units
  // outside its right edge.
  view->_tooltipPosition = UiParts::Rect(t, "TooltipPosition", {10, 10}, {430, 0})->transform();
  UiParts::Panel(t, "ModelBackground", {300, 520}, {-570, 0}, UITheme::BlueGreyPanel(0.12f));
  view->_uiViewModel = PictorialPlayerModel::BuildView(t, {280, 420}, {-570, 30});
  view->_elementToggleOriginalItem = PictorialPlayerModel::BuildToggle(t, "ToggleOriginalItem", {-640, -220});
  view->_elementToggleBattle = PictorialPlayerModel::BuildToggle(t, "ToggleBattle", {-500, -220});
  root.SetActive(wasActive);
}

UIViewPictorialItem::UIViewPictorialItem() = default;
UIViewPictorialItem::~UIViewPictorialItem() = default;

void UIViewPictorialItem::Awake() {
  UiParts::Write(_equipableText.Get(), "pictorialUI_no_equip");
  UiParts::Write(_descriptionText.Get(), "pictorialUI_config_8");
  UiParts::Write(_registText.Get(), "pictorialUI_config_4");
  UiParts::Write(_pointTitle.Get(), "pictorialUI_info_01");
  // The callbacks below capture this Ref and test it when they run, so a click or a change that
  // comes after the view is gone does nothing.
  engine::Ref<UIViewPictorialItem> self(this);
  EngineEventExtensions::AddListener(_registButton.Get(), [self] {
    if (UIViewPictorialItem* view = self.Get()) view->OnClickRegist();
  }, UISoundType::ButtonClick);
  Core::UI::ExtensionsElementToggle::AddOnChange(
      _elementToggleOriginalItem.Get(),
      [self](bool) {
        if (UIViewPictorialItem* view = self.Get()) view->SetModel();
      },
      {EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick)});
  Core::UI::ExtensionsElementToggle::AddOnChange(
      _elementToggleBattle.Get(),
      [self](bool) {
        if (UIViewPictorialItem* view = self.Get()) view->SetPose();
      },
      {EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick)});
  for (std::size_t i = 0; i < _pointCells.size(); ++i) {
    if (PictorialCollectionIcon* cell = _pointCells[i].Get()) {
      // The index is captured by value, so each cell reports its own place. ClickPoint turns it
      // into a rarity at the time of the click, since the list changes with the item.
      cell->SetOnClick([self, i] {
        if (UIViewPictorialItem* view = self.Get()) view->ClickPoint(static_cast<int>(i));
      });
    }
  }
  _owned.Init(_ownedScroll.Get(), _ownedTemplate.Get(), [self](int index) {
    if (UIViewPictorialItem* view = self.Get()) view->ClickOwned(index);
  });
}

void UIViewPictorialItem::OnEnable() {
  // The owned copies come from the bag: a copy that leaves it leaves the list.
  engine::Ref<UIViewPictorialItem> self(this);
  _owned.Watch(kCharInven, [self] {
    if (UIViewPictorialItem* view = self.Get()) view->Refresh();
  });
}

void UIViewPictorialItem::OnDisable() {
  // Ends the watch begun in OnEnable, so a hidden page isn't refreshed by changes in the bag.
  // Showing it again starts a new one.
  _owned.Unwatch();
  // The tooltip is opened through a service and would otherwise stay on screen after the page is
  // hidden.
  TooltipsFace::Get().HideTwinTooltip();
}

// Takes the entry to show. A null context is ignored and the page keeps what it had.
void UIViewPictorialItem::OnSetContext(const std::shared_ptr<ContextPopupPictorialItem>& context) {
  if (!context) return;
  _group = context->Group;
  _collectionNumber = context->CollectionNumber;
  _itemKey = context->ItemKey;
  // Cleared before the lookup, so an item without a row doesn't inherit the rarities of the one
  // before. An empty list is a valid state and makes DrawPoints use its default cells.
  _registableRarityList.clear();
  GamePictorialItemRegistRarityData::Ptr rarityRow;
  if (GamePictorialItemRegistRarityData::Find(_itemKey, rarityRow) && rarityRow) {
    const auto& list = rarityRow->RegistableRarityList();
    if (list) _registableRarityList.assign(list->begin(), list->end());
  }
  ActorsFace& actors = ActorsFace::Get();
  // The value -1 stands for no controlled actor, and SetModel then leaves the preview empty. It is
  // read here only, not on each Refresh.
  _pcActor = actors.HasControlActor() ? actors.ControlActorId() : -1;
  Refresh();
}

bool UIViewPictorialItem::CheckValidRegistableItem(int rarity) const {
  return PictorialOwnedItemRule::RarityAllowed(_registableRarityList, rarity);
}

// Rereads the book and redraws the page. It also runs on a bag change, so it must work from the
// stored entry alone and can't rely on a context being passed.
void UIViewPictorialItem::Refresh() {
  const TargetPictorialItem* book = Data::PictorialBook::Main::Item();
  const auto entry = book ? book->GetPictorial(_group, _collectionNumber) : nullptr;
  // With no book or no entry the mask is 0, which draws the cells as unregistered.
  _registered = entry ? entry->Registered() : 0;
  _rarityItems.clear();
  if (const TargetPictorialItem::ItemList* items = book ? book->GetRegistrableItems(entry.get()) : nullptr) {
    // The list is copied into the view, so later clicks index this copy until the next Refresh
    // replaces it.
    _rarityItems = *items;
  }
  SetModel();
  const auto row = GameItemData::Find(_itemKey);
  if (row) UiParts::SetText(_nameText.Get(), row->GetItemName());
  if (engine::SceneObject* equipable = _sceneObjectEquipable.Get()) {
    const std::string klasses = row ? row->klasses.str() : std::string();
    const std::optional<std::string> klass = ActorsFace::Get().ControlActorKlass();
    equipable->SetActive(klasses == "All" || (klass && *klass == klasses));
  }
  MakeOwnedItems();
  DrawPoints();
}

void UIViewPictorialItem::SetModel() {
  UIActorModelViewPanel* model = _uiViewModel.Get();
  if (!model) return;
  // The former model is unloaded before anything is decided, so the early return below leaves an
  // empty panel and not an outdated actor.
  model->UnloadActorModel();
  if (_pcActor < 0) return;
  const Core::UI::View::Element::ElementToggle* own = _elementToggleOriginalItem.Get();
  // With the toggle on, the model wears the player's own items; with it off, or missing, it wears
  // the keys for the entry's item.
  const std::vector<int> keys = own && own->IsToggle() ? PictorialPlayerModel::WornItemKeys()
                                                       : ItemsFace::Get().GetPictorialModelItemKeys(_itemKey);
  engine::Ref<UIViewPictorialItem> self(this);
  // The pose is applied from the callback, so a model changed by the other toggle still takes the
  // pose its toggle shows.
  PictorialPlayerModel::Show(model, keys, [self] {
    if (UIViewPictorialItem* view = self.Get()) view->SetPose();
  });
}

void UIViewPictorialItem::SetPose() {
  const Core::UI::View::Element::ElementToggle* battle = _elementToggleBattle.Get();
  PictorialPlayerModel::ApplyPose(_uiViewModel.Get(), battle && battle->IsToggle());
}

// Collects the bag's copies that can be registered for this item. The rule gets the key, the
// rarities already registered and the allowed ones, so both _registered and the rarity list must
// be up to date.
void UIViewPictorialItem::MakeOwnedItems() {
  PictorialOwnedCopies::Items owned;
  const auto allows = [this](int rarity) { return CheckValidRegistableItem(rarity); };
  if (const auto* records = ItemsFace::Get().GetInvenItemList(kCharInven)) {
    for (const auto& record : *records) {
      if (!record || !PictorialOwnedItemRule::IsRegistrable(*record, _itemKey, _registered, allows)) continue;
      // Each record is copied, so the list doesn't depend on the bag's own records staying in
      // place.
      KVNFCopyClass::InvenItem item;
      item.CopyEx(*record);
      owned.push_back(std::move(item));
    }
  }
  // Taken before owned is moved into _owned further down; asked afterwards, the moved-from list
  // could no longer tell.
  const bool any = !owned.empty();
  if (engine::ScrollRect* list = _ownedScroll.Get()) list->sceneObject()->SetActive(any);
  if (engine::SceneObject* state = _stateGroup.Get()) state->SetActive(!any);
  if (!any) UiParts::Write(_stateText.Get(), "pictorialUI_no_item");
  if (engine::Button* regist = _registButton.Get()) regist->sceneObject()->SetActive(any);
  _owned.Set(std::move(owned));
  // Comes after the new list is set, because the button follows the pick that list holds.
  SetRegistButton();
}

// Turns a cell's place into its rarity. With the list {3, 5}, index 0 gives 3 and index 1 gives 5.
// With an empty list index 0 gives 1 and index 4 gives 5.
int UIViewPictorialItem::PointRarity(int index) const {
  if (index >= 0 && index < static_cast<int>(_registableRarityList.size())) {
    return _registableRarityList[static_cast<std::size_t>(index)];
  }
  return index + 1;
}

void UIViewPictorialItem::DrawPoints() {
  const int wanted = _registableRarityList.empty() ? kEmptyListCells : static_cast<int>(_registableRarityList.size());
  // A list longer than the cells that were built is cut to their number. The count is kept because
  // ClickPoint and OnRegisted go by it too.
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
    cell->SetItem(_itemKey, row ? row->tier : 0, rarity);
    cell->SetLabel(std::to_string(rarity));
    // Bit n of the mask stands for rarity n: a mask of 10, binary 1010, ticks rarities 1 and 3.
    // The range test keeps the shift within the positive bits of an int.
    cell->SetCheck(rarity >= 0 && rarity < 31 && (_registered & (1 << rarity)) != 0);
    // The selection is held as a bit as well, not as a rarity, and 0 means that no cell is
    // selected.
    cell->SetOn(_selectRarity != 0 && _selectRarity == (1 << rarity));
  }
}

void UIViewPictorialItem::ShowTwin(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) {
  PictorialRegistActions::ShowTwin(item, TwinAt(false), std::move(onClose));
}

void UIViewPictorialItem::ClickOwned(int index) {
  engine::Ref<UIViewPictorialItem> self(this);
  // The callback lets the register button follow the pick whenever the list reports a change.
  _owned.Click(index, TwinAt(true), [self] {
    if (UIViewPictorialItem* view = self.Get()) view->SetRegistButton();
  });
}

void UIViewPictorialItem::ClickPoint(int index) {
  // Cells from _pointCount on are hidden and stand for no rarity of this item.
  if (index < 0 || index >= _pointCount) return;
  // With the list {3, 5}, a click on cell 1 means rarity 5 and gives the bit 32.
  const int bit = 1 << PointRarity(index);
  if (_selectRarity == bit) {
    // A second click on the selected cell closes its tooltip. Hiding it this way runs no close
    // callback, so the selection has to be cleared here.
    _selectRarity = 0;
    TooltipsFace::Get().HideTwinTooltip();
  } else if (index < static_cast<int>(_rarityItems.size()) && _rarityItems[static_cast<std::size_t>(index)]) {
    // The items are looked up by cell index and not by rarity, so the book's list has to follow
    // the same order as the cells.
    _selectRarity = bit;
    engine::Ref<UIViewPictorialItem> self(this);
    ShowTwin(*_rarityItems[static_cast<std::size_t>(index)], [self, bit] {
      UIViewPictorialItem* view = self.Get();
      // If another cell was selected meanwhile, a late close of the first tooltip must not clear
      // it: the callback for rarity 3 holds 8, finds 32 and returns.
      if (!view || view->_selectRarity != bit) return;
      view->_selectRarity = 0;
      view->DrawPoints();
    });
  } else {
    _selectRarity = 0;
    TooltipsFace::Get().HideTwinTooltip();
  }
  // All three cases may change the selection, so the marks are redrawn once here.
  DrawPoints();
}

void UIViewPictorialItem::SetRegistButton() {
  // This only enables or disables the button. Whether it is shown at all is decided in
  // MakeOwnedItems.
  if (engine::Button* regist = _registButton.Get()) regist->SetInteractable(_owned.SelectedItem() != nullptr);
}

void UIViewPictorialItem::OnClickRegist() {
  const KVNFCopyClass::InvenItem* picked = _owned.SelectedItem();
  if (!picked) return;
  // The pick is copied because the pointer leads into the owned list, which a bag change can
  // replace while the confirmation is open.
  const KVNFCopyClass::InvenItem item = *picked;
  // A copy with elv 0 is registered straight away; from 1 on the player is asked first.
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
  // The item is captured by value, since the popup's button is pressed after this call has
  // returned. Cancel gets no handler, so it registers nothing.
  node->AddButton(Shortcut::Popup::UIPopupOpen::ButtonType::Confirm)->SetOnClick([self, item] {
    if (UIViewPictorialItem* view = self.Get()) view->Regist(item);
  });
  node->Execute();
}

void UIViewPictorialItem::Regist(const KVNFCopyClass::InvenItem& item) {
  // Only the rarity goes along into the callback, as that is all OnRegisted needs to find the
  // cell.
  const int rarity = item.rarity();
  engine::Ref<UIViewPictorialItem> self(this);
  PictorialRegistActions::Regist(_group, _collectionNumber, item, [self, rarity] {
    if (UIViewPictorialItem* view = self.Get()) view->OnRegisted(rarity);
  });
}

// The effect stands over the point cell of the rarity registered, wherever
// the list puts it.
void UIViewPictorialItem::OnRegisted(int rarity) {
  engine::SceneObject* effect = _effect.Get();
  if (!effect) return;
  // Only the cells in use are searched. With the list {3, 5} a registered 5 is found at cell 1; a
  // rarity without a cell plays no effect.
  for (int i = 0; i < _pointCount; ++i) {
    PictorialCollectionIcon* cell = _pointCells[static_cast<std::size_t>(i)].Get();
    if (!cell || PointRarity(i) != rarity) continue;
    effect->transform()->SetPosition(cell->transform()->position());
    // Switching it off and on again makes an effect that is still showing start afresh.
    effect->SetActive(false);
    effect->SetActive(true);
    StartRoutine(HideEffectAfter(kEffectLifeTime));
    return;
  }
}

engine::Routine UIViewPictorialItem::HideEffectAfter(float seconds) {
  co_await engine::Seconds(seconds);
  // The effect is fetched after the wait and not before, since it may have been destroyed in the
  // meantime.
  if (engine::SceneObject* effect = _effect.Get()) effect->SetActive(false);
}

// Gives the place for a tooltip. An owned copy's tooltip passes true and takes the register button
// along in inside; a point cell's passes false and leaves that list empty.
PictorialRegistActions::TwinAnchor UIViewPictorialItem::TwinAt(bool overRegistButton) {
  PictorialRegistActions::TwinAnchor anchor{transform(), _tooltipPosition.Get(), {}};
  if (engine::Button* regist = _registButton.Get(); regist && overRegistButton) anchor.inside.emplace_back(regist->sceneObject());
  return anchor;
}

}  // namespace UI::Common::PopupWindow
