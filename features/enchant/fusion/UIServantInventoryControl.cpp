/*
 * Lists the player's servants under a filter and shows the equipment of the selected one below
 * them. UpdateServantList copies the owned servants that pass the filter into _viewServantList,
 * and RedrawList lays recycled cells over it by index. A tap leads to OnSelect, which stores the
 * servant, asks the server for its details and, on the reply, fills the equipment panel and tells
 * the owner. The cells' marks and toggles are drawn from _selectServant, so a change of selection
 * needs a refresh of the rows. Show runs InitControl first, which builds the panel and the filter.
 */
#include "features/enchant/fusion/UIServantInventoryControl.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/ServantsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {
// OnUpdateCell finds the slot and the mark again by these names, so the cells must be built with
// them.
constexpr const char* kSlotName = "servantSlot";
constexpr const char* kSelectedMark = "selected";
constexpr const char* kTouchCover = "touchCover";
using Define::Inventory::kCharInven;
constexpr int kEnchantServantPreset = 6;      // UIEquipPreset.PresetType ENCHANT_SERVANT
constexpr int kServantEquipMode = 0;           // EquipmentMode NORMAL
// The choice button of an item tooltip (UIItemTooltipEventType).
constexpr int kChoiceTooltipEvent = 1;
// Half transparent, because the mark lies over the servant slot and the picture has to show
// through.
const engine::Color kSelectedLook(0.95f, 0.8f, 0.3f, 0.5f);
// The column's bands, from the top: the filter, the list, the equipment.
const engine::RectLayout kFilterBand{.anchorMin = {0, 0.8f}, .anchorMax = {1, 1}, .size = {0, -8}};
const engine::RectLayout kListBand{.anchorMin = {0, 0.52f}, .anchorMax = {1, 0.8f}, .size = {0, -8}};
// The three bands share the height without overlap: 0.2, 0.28 and 0.52. In the fusion tab's frame
// of 600 that is 120, 168 and 312, before the -8 in the size of the first two.
const engine::RectLayout kEquipmentBand{.anchorMin = {0, 0}, .anchorMax = {1, 0.52f}, .size = {0, 0}};

// A servant's equipment panel shows only its first preset, the left half
// of its frame: that half stands over the band.
void CentreFirstPreset(engine::SceneObject& panel) {
  engine::RectTransform* frame = engine::RectTransform::Of(&panel);
  if (!frame) return;
  // The middle of the left half lies a quarter of the width to the left of the frame's middle. A
  // frame 800 wide therefore moves 200 to the right, which brings that half over the centre of the
  // band.
  frame->SetAnchoredPosition({frame->sizeDelta().x * 0.25f, 0});
}

// A cell: the servant slot, the selected mark, the touch over them, and
// the toggle in the list's group that the selection sets (a touch selects
// through the list, never flips the toggle itself).
engine::SceneObject* BuildServantCell(engine::Transform* parent, engine::ToggleGroup* group) {
  engine::SceneObject* cell = UiParts::Rect(parent, "uiServantEquipItem", {120, 120});
  engine::SceneObject* slot = UiParts::Rect(cell->transform(), kSlotName, {110, 110});
  ServantsFace::Get().BuildServantSlot(*slot);
  UiParts::Panel(cell->transform(), kSelectedMark, {120, 120}, {0, 0}, kSelectedLook)->sceneObject()->SetActive(false);
  // The servant slot takes touches of its own (its toggle): a clear cover
  // over it hands every tap on the cell to the cell's button.
  UiParts::Panel(cell->transform(), kTouchCover, {120, 120}, {0, 0}, engine::Color(0, 0, 0, 0));
  cell->AddComponent<engine::Button>();
  auto* toggle = cell->AddComponent<engine::Toggle>();
  toggle->SetInteractable(false);
  // Without a group the cell still works, since its toggle is set from the selection in
  // OnUpdateCell.
  if (group) toggle->SetGroup(group);
  return cell;
}
}  // namespace

UIServantInventoryControl* UIServantInventoryControl::BuildTemplate(engine::SceneObject& root) {
  auto* control = root.AddComponent<UIServantInventoryControl>();
  // One column in the frame the owner gives: the filter on top, the
  // servants below it and the selected servant's equipment at the bottom,
  // each a share of the frame's height so that none lies over another.
  engine::Transform* t = root.transform();
  control->uiServantFilter = kFilterBand.Place(UiParts::Rect(t, "UIServantFilter"));
  control->listRoot = kListBand.Place(UiParts::Rect(t, "listRoot"));
  control->_servantToggleGroup = control->listRoot->AddComponent<engine::ToggleGroup>();
  // Lets the group stand with no toggle on, which is the state before the first choice and after
  // ClearSelectedServant.
  control->_servantToggleGroup->SetAllowSwitchOff(true);
  engine::Transform* content = nullptr;
  control->uiServantListScrollVew =
      engine::RectLayout::Fill().Place(UiParts::ListArea(control->listRoot->transform(), "uiServantListScrollVew",
                                                          {260, 560}, {0, 0}, UiParts::Flow::Down, &content,
                                                          UiParts::ViewportFit::Stretched));
  control->uiServantEquipItem = BuildServantCell(content, control->_servantToggleGroup.Get());
  // This cell is the pattern handed to the recycling rows and is not a servant itself, so it stays
  // hidden.
  control->uiServantEquipItem->SetActive(false);
  control->uiEquipItemPanelRoot = kEquipmentBand.Place(UiParts::Rect(t, "uiEquipItemPanel"));
  return control;
}

void UIServantInventoryControl::InitControl() {
  // Show calls this each time, but the panel, its handlers and the filter must be built once.
  if (isInit) return;
  // From now on UpdateServantList asks the filter; before that it lists the owned servants
  // unfiltered.
  isInit = true;
  if (engine::SceneObject* place = uiEquipItemPanelRoot.Get()) {
    uiEquipItemPanel = ItemsFace::Get().BuildEquipPresetPanel(place->transform(), _preSetType);
    engine::SceneObject* panel = uiEquipItemPanel.Get();
    // The shift fits the preset type whose panel shows its left half; a panel of another type
    // keeps its position.
    if (panel && _preSetType == kEnchantServantPreset) CentreFirstPreset(*panel);
  }
  if (engine::SceneObject* panel = uiEquipItemPanel.Get()) {
    // A worn item's tooltip buttons go to the owner's handler (the enchant
    // window's list: choose and take back); without one the choice hands
    // the item to the attach callback (the fusion tab sets none). A lock
    // change is told to the owner.
    const engine::Ref<UIServantInventoryControl> self(this);
    ItemsFace& items = ItemsFace::Get();
    items.SetEquipPresetTooltipEvent(*panel, [self](int eventType, std::int64_t itemId) {
      UIServantInventoryControl* control = self.Get();
      if (!control) return;
      if (control->_onEventItemTooltip) {
        control->_onEventItemTooltip(eventType, itemId);
      } else if (eventType == kChoiceTooltipEvent) {
        control->OnEventItemTooltip(eventType, itemId);
      }
    });
    items.SetEquipPresetItemLockCallback(*panel, [self](std::int64_t itemId, int lockState) {
      UIServantInventoryControl* control = self.Get();
      if (control && control->_onItemLockCallback) control->_onItemLockCallback(itemId, lockState);
    });
    // Gives the panel the same group that the servant cells join, so switching that group on or
    // off, as the fusion tab does, reaches both.
    if (_servantToggleGroup) items.SetEquipPresetToggleGroup(*panel, _servantToggleGroup.Get());
  }
  if (engine::SceneObject* filter = uiServantFilter.Get()) {
    const engine::Ref<UIServantInventoryControl> self(this);
    // A change of the filter rebuilds the list from the owned servants, without a request to the
    // server.
    ServantsFace::Get().BuildServantFilter(*filter, [self] {
      if (UIServantInventoryControl* control = self.Get()) control->UpdateServantList();
    });
  }
}

// Opens the control afresh. The old selection is dropped before the list is filled, because
// UpdateServantList picks the first servant only when none is selected. The object is activated
// last, after the list has been filled.
void UIServantInventoryControl::Show() {
  InitControl();
  _selectServant.reset();
  lstMonsterEquipItems.clear();
  UpdateServantList();
  sceneObject()->SetActive(true);
}

void UIServantInventoryControl::Hide() { sceneObject()->SetActive(false); }

// The list keeps its old content until the reply comes, and is then rebuilt from the fresh data.
void UIServantInventoryControl::RequestServerDataAndUpdate() {
  engine::Ref<UIServantInventoryControl> self(this);
  ServantsFace::Get().SendServantListOwned([self] {
    if (UIServantInventoryControl* control = self.Get()) control->UpdateServantList();
  });
}

// Rebuilds the shown servants from the owned ones. A selected servant that the filter leaves out
// stays selected, although it then has no cell to carry the mark.
void UIServantInventoryControl::UpdateServantList() {
  _viewServantList.clear();
  ServantsFace& servants = ServantsFace::Get();
  engine::SceneObject* filter = isInit ? uiServantFilter.Get() : nullptr;
  for (const ServantsFace::OwnedServant& owned : servants.OwnedServants()) {
    if (filter && !servants.ServantFilterContains(*filter, owned.actorKey)) continue;
    Servant servant;
    // A servant is known by the key of its kind, which is its actor row.
    servant.actorKey = owned.actorKey;
    servant.actorDataKey = owned.actorKey;
    servant.rank = owned.rank;
    servant.level = owned.level;
    servant.rarity = owned.rarity;
    servant.soulStoneItemKey = owned.soulStoneItemKey;
    _viewServantList.push_back(std::move(servant));
  }
  // Comes before the redraw, because OnSelect stores the selection at once and the cells drawn
  // next can then show the mark.
  if (IsUpdateSelectedItem && !_selectServant && !_viewServantList.empty()) OnSelect(_viewServantList.front());
  RedrawList();
}

void UIServantInventoryControl::RedrawList() {
  // The rows are made on the first redraw that finds both the scroll view and the pattern cell;
  // later redraws reuse them.
  if (!_uiServantList && uiServantListScrollVew && uiServantEquipItem) {
    const engine::Ref<UIServantInventoryControl> self(this);
    _uiServantList = RecyclingRows::Vertical<engine::Button>(
        uiServantListScrollVew.Get(), uiServantEquipItem.Get(),
        [self](int index, engine::Button* cell) {
          if (self) self->OnUpdateCell(index, cell);
        },
        {.clone = [self](engine::Transform* parent) {
          // Further cells are built anew by the same function as the pattern, so that each joins
          // the toggle group.
          return BuildServantCell(parent, self ? self->_servantToggleGroup.Get() : nullptr);
        }});
  }
  // Only the count is passed; the rows ask OnUpdateCell for the content of an index. With 0
  // servants the list is made empty.
  if (_uiServantList) _uiServantList->MakeList(static_cast<int>(_viewServantList.size()));
}

void UIServantInventoryControl::OnUpdateCell(int index, engine::Button* cell) {
  // The rows know indexes only, so an index is checked against the current list before it is used.
  if (!cell || index < 0 || index >= static_cast<int>(_viewServantList.size())) return;
  const Servant& servant = _viewServantList[static_cast<std::size_t>(index)];
  engine::Transform* root = cell->transform();
  if (engine::Transform* slot = root->Find(kSlotName)) ServantsFace::Get().ShowServantSlotOfActor(*slot->sceneObject(), servant.actorKey);
  const bool selected = _selectServant && _selectServant->actorKey == servant.actorKey;
  if (engine::Transform* mark = root->Find(kSelectedMark)) mark->sceneObject()->SetActive(selected);
  // Set without notice, so that drawing a cell does not count as a change made by the player.
  if (auto* toggle = cell->sceneObject()->GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(selected);
  // Cells are recycled: one that showed servant 3 may now show servant 7. Without the clearing, a
  // tap would still run the handler for servant 3 as well.
  cell->onClick.Clear();
  const engine::Ref<UIServantInventoryControl> self(this);
  // The handler keeps the servant's key and not the index, because the list may be filtered or
  // rebuilt between the drawing and the tap.
  const int actorKey = servant.actorKey;
  EngineEventExtensions::AddListener(cell->onClick, [self, actorKey] {
    UIServantInventoryControl* control = self.Get();
    // A tap on the servant already selected does nothing, which saves a second request for the
    // same details.
    if (!control || (control->_selectServant && control->_selectServant->actorKey == actorKey)) return;
    // The servant chosen before leaves its cell: the tooltips of its
    // equipment close with it.
    if (control->_selectServant) control->OnClickServantItem(false);
    // Looks the servant up again in the current list; if it is no longer there, the selection
    // stays as it was.
    for (const Servant& listed : control->_viewServantList) {
      if (listed.actorKey != actorKey) continue;
      control->OnSelect(listed);
      // Redraws the cells, so that the mark leaves the old servant and appears on the new one.
      if (control->_uiServantList) control->_uiServantList->Refresh();
      return;
    }
  }, UISoundType::ButtonClick);
}

// Gives null before the rows are made and for an index outside the shown servants.
engine::Button* UIServantInventoryControl::Cell(int index) const {
  return _uiServantList && index >= 0 && index < static_cast<int>(_viewServantList.size()) ? _uiServantList->Get(index)
                                                                                          : nullptr;
}

// Agrees with IsCellSelected after a redraw, since OnUpdateCell sets the toggle and the mark from
// the same value.
bool UIServantInventoryControl::IsCellToggleOn(const engine::Button& cell) {
  const auto* toggle = cell.sceneObject()->GetComponent<engine::Toggle>();
  return toggle && toggle->isOn();
}

// Clears the selection and the marks, but leaves the equipment panel filled and does not call
// OnSelectServantItem. Afterwards a tap on the same servant counts as a new choice.
void UIServantInventoryControl::ClearSelectedServant() {
  _selectServant.reset();
  if (_uiServantList) _uiServantList->Refresh();
}

bool UIServantInventoryControl::IsCellSelected(const engine::Button& cell) {
  const engine::Transform* mark = cell.transform()->Find(kSelectedMark);
  return mark && mark->sceneObject()->activeSelf();
}

void UIServantInventoryControl::UpdateServantEquipments() {
  // Selecting the same servant again fetches its details anew and refills the panel; the owner's
  // OnSelectServantItem is called again as well.
  if (_selectServant) OnSelect(*_selectServant);
}

void UIServantInventoryControl::OnSelect(const Servant& servant) {
  _selectServant = servant;
  const engine::Ref<UIServantInventoryControl> self(this);
  const int actorKey = static_cast<int>(servant.actorKey);
  // The servant is captured by value: the parameter may refer to an entry of _viewServantList,
  // which can be rebuilt before the reply comes.
  ServantsFace::Get().SendServantDetails(actorKey, [self, servant, actorKey] {
    UIServantInventoryControl* control = self.Get();
    if (!control) return;
    // The panel is filled before the owner is told, so the owner's handler finds
    // lstMonsterEquipItems already set for this servant.
    control->SetMonsterEquipPanel(ServantsFace::Get().ServantEquippedItemIds(actorKey));
    if (control->OnSelectServantItem) control->OnSelectServantItem(servant);
  });
}

void UIServantInventoryControl::SetMonsterEquipPanel(const std::vector<std::int64_t>& itemIds) {
  ItemsFace& items = ItemsFace::Get();
  lstMonsterEquipItems.clear();
  for (const std::int64_t id : itemIds) {
    const std::shared_ptr<KVNF::InvenItem> record = items.GetItem(kCharInven, id);
    // An id without a record in the character bag is skipped: three ids with one unknown give two
    // items, with no gap between them.
    if (!record) continue;
    auto item = std::make_shared<KVNFCopyClass::InvenItem>();
    item->CopyEx(*record);
    lstMonsterEquipItems.push_back(std::move(item));
  }
  // The list above is kept even when there is no panel to show it.
  if (engine::SceneObject* panel = uiEquipItemPanel.Get()) items.SetUserInfoEquipItems(*panel, kServantEquipMode, lstMonsterEquipItems);
}

// Hands a worn item to the attach callback. The event type is not needed, because the handler in
// InitControl passes on the choice event alone, and only when the owner has set no tooltip handler
// of its own.
void UIServantInventoryControl::OnEventItemTooltip(int /*tooltipEventType*/, std::int64_t itemId) {
  if (!_onAttachItemCallback || !ItemsFace::Get().HasItemQueryManager()) return;
  const std::shared_ptr<KVNF::InvenItem> record = ItemsFace::Get().GetItem(kCharInven, itemId);
  if (!record) return;
  // The callback gets an item filled from the record, not the inventory's record itself.
  KVNFCopyClass::InvenItem item;
  item.CopyEx(*record);
  _onAttachItemCallback(item);
}

void UIServantInventoryControl::OnClickServantItem(bool isOn) {
  // Only leaving a servant has an effect; the tap handler calls this with false before it selects
  // another one.
  if (!isOn) TooltipsFace::Get().HideAllTooltip();
}

void UIServantInventoryControl::HideTooltip() { TooltipsFace::Get().HideAllTooltip(); }
