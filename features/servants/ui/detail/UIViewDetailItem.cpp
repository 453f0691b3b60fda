/*
 * Shows the unworn gear a servant can wear as a tabbed grid and sends the request to equip a
 * chosen piece. Set, a tab change and an inventory change all lead to Refresh, which rebuilds the
 * list and worn items and forgets the choice. Choosing a cell opens a tooltip; its equip event and
 * the cell's second tap meet in OnTooltipEvent, which goes on through Equip to SendEquip, with a
 * question in between for binding gear. Callbacks hold a Ref to the view and do nothing once it is
 * gone.
 */
#include "features/servants/ui/detail/UIViewDetailItem.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ReturnServantItem.h"
#include "ui/framework/UiParts.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ITutorialDynamicItem.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "util/EngineEventExtensions.h"

using Define::Inventory::kCharInven;

namespace {

constexpr float kCell = 96.0f;
// Event types shared by the tooltip and the second tap; any other type just hides the tooltip.
constexpr int kEventClose = 0, kEventEquip = 2;
constexpr int kActionEquip = 1, kActionChange = 2;

// The item grid on its field, its cells made from the cell template.
engine::RecyclingGridView* Grid(engine::SceneObject& root) {
  engine::SceneObject* area = UiParts::Panel(root.transform(), "GridView", UITheme::kField)->sceneObject();
  engine::RecyclingGridView* grid = RecyclingRows::Grid(
      *area, UIViewDetailItem::kCellTemplate,
      [](engine::Transform* parent) { return UiParts::Rect(parent, UIViewDetailItem::kCellTemplate, {kCell, kCell}); },
      {kCell, kCell}, {4, 4});
  // The cells fill rows from the top left corner down.
  if (engine::ScrollRect* scroll = grid->scrollRect())
    engine::RectLayout{{0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0}, std::nullopt}.Place(scroll->content());
  return grid;
}

}  // namespace

UIViewDetailItem* UIViewDetailItem::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIViewDetailItem>();
  engine::SceneObject* strip = UiParts::Rect(root.transform(), "CategoryTab");
  std::vector<std::string> names;
  for (int i = 0; i < ServantEquipment::kTabs; ++i) names.push_back(std::string("Tab_") + _inventoryTabNames[i]);
  const std::vector<engine::SceneObject*> tabs = UICatagoryTabStrip::Build(*strip, names, {});
  // The tabs share the strip's width equally.
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    // With four tabs, tab 2 is anchored from 0.5 to 0.75 of the strip's width.
    const float left = static_cast<float>(i) / ServantEquipment::kTabs;
    engine::RectLayout{{left, 0}, {left + 1.0f / ServantEquipment::kTabs, 1}, {0.5f, 0.5f}, {0, 0}, {-4, 0},
        std::nullopt}.Place(engine::RectTransform::Of(tabs[i]));
  }
  view->_categoryTab = strip->AddComponent<UICatagoryTab>();
  engine::RecyclingGridView* grid = Grid(root);
  view->_gridView = grid;
  view->_tooltipPosition = engine::RectTransform::Of(UiParts::Rect(root.transform(), "TooltipPosition"));
  // The tutorials face is optional: without it the view works but no tutorial step can find its
  // grid.
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterScrollTarget(root, *view, *view, kTutorialScrollTag);
  }
  return view;
}

void UIViewDetailItem::Awake() {
  UICatagoryTab* tabs = _categoryTab.Get();
  if (!tabs) return;
  engine::Ref<UIViewDetailItem> self(this);
  constexpr float kGrey = 130.0f / 255.0f;
  // The first tab goes on without its event, so opening the view plays no click and triggers no
  // refresh; the list is filled by Set.
  tabs->SetSpriteColor(engine::Color(kGrey, kGrey, kGrey, 1))
      ->SetTabNamesKey({_inventoryTabNames.begin(), _inventoryTabNames.end()})
      ->SetValueChangedEvent([self](int index) {
        UIViewDetailItem* v = self.Get();
        if (!v) return;
        v->OnSelectTab(index);
        EngineEventExtensions::Play(UISoundType::ButtonClick);
      })
      ->SetStartToggleOnWithoutNotify(true)
      ->Apply();
}

void UIViewDetailItem::OnEnable() {
  engine::Ref<UIViewDetailItem> self(this);
  // Kept so that OnDisable can unregister; 0 means nothing is registered.
  _itemEventHandle = ItemsFace::Get().AddChangedItemEvent(kCharInven, [self] {
    if (UIViewDetailItem* v = self.Get()) v->Refresh();
  });
}

void UIViewDetailItem::OnDisable() {
  if (_itemEventHandle) ItemsFace::Get().RemoveChangedItemEvent(_itemEventHandle);
  _itemEventHandle = 0;
}

void UIViewDetailItem::Set(const std::shared_ptr<Data::Servant::DataInformation>& servant) {
  _servant = servant;
  Refresh();
}

void UIViewDetailItem::OnSelectTab(int index) {
  // Stored even before a servant is set, so the first Refresh with a servant uses it.
  _selectTab = index;
  Refresh();
}

void UIViewDetailItem::Refresh() {
  if (!_servant) return;
  _viewInvenItemList = ServantEquipment::Listed(*_servant, _selectTab);
  _equipedItems = ServantEquipment::Worn(_servant->EquippedItemIds());
  // The index pointed into the old list and could now name another item.
  _currentSelectItemIndex = -1;
  engine::RecyclingGridView* grid = _gridView.Get();
  if (!grid) return;
  const int count = static_cast<int>(_viewInvenItemList.size());
  // The first filling hands the grid its bind callback; later ones only change the count or redraw
  // the cells in view.
  if (!grid->isInitialized()) {
    engine::Ref<UIViewDetailItem> self(this);
    RecyclingRows::Show(grid, kCellTemplate, count, [self](engine::RecyclingListItem* cell, int index) {
      if (UIViewDetailItem* v = self.Get()) v->BindCell(*cell, index);
    });
    return;
  }
  if (count != grid->itemCount()) {
    grid->SetItemCount(count, true);
    grid->RefreshAllShownItems();
    return;
  }
  // With an equal count the cells are gone through in place, and SetUpCell skips those that
  // already show the right item.
  for (engine::RecyclingListItem* cell : grid->shownItems()) {
    if (cell) SetUpCell(cell->itemIndex(), *cell->sceneObject());
  }
}

void UIViewDetailItem::BindCell(engine::RecyclingListItem& cell, int index) {
  // Clearing the stored id forces a full set-up, because a reused cell's listeners carry the index
  // of its former place.
  cell.userStringData.clear();
  SetUpCell(index, *cell.sceneObject());
}

void UIViewDetailItem::SetUpCell(int index, engine::SceneObject& cell) {
  if (index < 0 || index >= static_cast<int>(_viewInvenItemList.size())) return;
  const ServantEquipment::Item& item = _viewInvenItemList[static_cast<std::size_t>(index)];
  auto* holder = cell.GetComponent<engine::RecyclingListItem>();
  const std::string id = std::to_string(item->GetID());
  // The cell remembers the id it was last set up with, so an unchanged item is not drawn again.
  if (holder && holder->userStringData == id) return;
  if (holder) holder->userStringData = id;
  ItemsFace& items = ItemsFace::Get();
  items.SetInvenItemData(cell, *item, InvenItemIconPreset::InvnetoryEquipment, false, false);
  auto* target = cell.GetComponent<ITutorialDynamicItem>();
  // The interface itself is no component, so the cast looks for the component behind it; it gives
  // null when the cell has no such item.
  auto* owner = dynamic_cast<engine::Component*>(target);
  if (owner && FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(cell, *target, *owner, kTutorialItemTag);
  }
  engine::Ref<UIViewDetailItem> self(this);
  items.SetInvenItemClickListener(cell, [self, index](bool isOn) {
    // The index is the one from set-up time; OnSelectItem checks its range against the current
    // list.
    if (UIViewDetailItem* v = self.Get()) v->OnSelectItem(index, isOn);
    return true;
  });
  items.SetInvenItemDoubleClickListener(cell, [self](std::int64_t itemId) {
    if (UIViewDetailItem* v = self.Get()) v->OnTooltipEvent(kEventEquip, itemId);
  });
  items.SetInvenItemToggleInteractable(cell, true);
  // Against what the servant wears of the same kind: up when this item
  // fights better, down when worse.
  const ServantEquipment::Item worn = ServantEquipment::GetEquippedItem(*item, _equipedItems);
  items.SetInvenItemArrowIcon(cell, worn && worn->fp() != item->fp(), worn && item->fp() > worn->fp());
}

// Null while the item is scrolled out of view, so callers must check.
engine::SceneObject* UIViewDetailItem::CellOf(int index) const {
  engine::RecyclingGridView* grid = _gridView.Get();
  if (!grid) return nullptr;
  engine::RecyclingListItem* cell = grid->GetShownItemByItemIndex(index);
  return cell ? cell->sceneObject() : nullptr;
}

void UIViewDetailItem::OnSelectItem(int index, bool isOn) {
  if (index < 0 || index >= static_cast<int>(_viewInvenItemList.size())) return;
  TooltipsFace& tooltips = TooltipsFace::Get();
  ItemsFace& items = ItemsFace::Get();
  engine::SceneObject* cell = CellOf(index);
  // Also reached from AllTogglesOff. It clears the choice even when the cell is out of view and
  // has nothing to switch off.
  if (!isOn) {
    tooltips.HideTwinTooltip();
    _currentSelectItemIndex = -1;
    if (cell) {
      items.SetInvenItemToggle(*cell, false);
      items.ActiveInvenItemDoubleClickButton(*cell, false, std::string());
    }
    return;
  }
  const ServantEquipment::Item& item = _viewInvenItemList[static_cast<std::size_t>(index)];
  // Kept beyond the tooltip: SendEquip reads it to choose between replacing a piece and adding a
  // first one.
  _equippedInvenItem = ServantEquipment::GetEquippedItem(*item, _equipedItems);
  engine::Ref<UIViewDetailItem> self(this);
  ServantItemTooltipRequest request;
  request.item = item;
  request.equippedItem = _equippedInvenItem;
  request.targetLevel = _servant ? _servant->Level : 0;
  if (engine::RectTransform* frame = _tooltipPosition.Get()) request.position = frame->position();
  request.onEvent = [self](int type, std::int64_t itemId) {
    if (UIViewDetailItem* v = self.Get()) v->OnTooltipEvent(type, itemId);
  };
  // The cell is looked up again at closing time, since scrolling may have given the old one to
  // another item. Passing false keeps this from calling HideTwinTooltip while the tooltip is
  // closing.
  request.onClose = [self, index] {
    UIViewDetailItem* v = self.Get();
    if (!v) return;
    if (engine::SceneObject* shown = v->CellOf(index)) {
      ItemsFace::Get().ActiveInvenItemDoubleClickButton(*shown, false, std::string());
    }
    v->AllTogglesOff(false);
  };
  request.extraInsideObjects.emplace_back(sceneObject());
  tooltips.ShowServantItemTwinTooltip(request);
  // Set after the tooltip is shown, so a close callback run during that call cannot wipe the new
  // choice.
  _currentSelectItemIndex = index;
  // A second tap on the chosen item equips it, once the servant is of its level.
  if (cell) {
    const bool wearable = _servant && _servant->Level >= item->requireLevel();
    items.ActiveInvenItemDoubleClickButton(*cell, wearable, StringsFace::Text("smUI_equipOK"));
  }
}

void UIViewDetailItem::OnTooltipEvent(int eventType, std::int64_t itemId) {
  TooltipsFace::Get().HideTwinTooltip();
  if (eventType == kEventClose) {
    AllTogglesOff(true);
    return;
  }
  // Without a chosen item there is no list entry to judge, so a late equip event is dropped.
  if (eventType != kEventEquip || _currentSelectItemIndex < 0) return;
  Equip(itemId);
}

void UIViewDetailItem::Equip(std::int64_t itemId) {
  const int index = _currentSelectItemIndex;
  if (index < 0 || index >= static_cast<int>(_viewInvenItemList.size())) return;
  // The chosen list entry decides whether to ask, while the id from the event is what gets sent.
  if (!ServantEquipment::IsTradeable(*_viewInvenItemList[static_cast<std::size_t>(index)])) {
    SendEquip(itemId);
    return;
  }
  if (const auto question = EquipQuestion(itemId)) question->Execute();
}

// Builds the question without showing it; Equip executes it. Cancel is added first, so Confirm is
// the button at index 1.
std::shared_ptr<Shortcut::Popup::UIPopupOpen> UIViewDetailItem::EquipQuestion(std::int64_t itemId) {
  using ButtonType = Shortcut::Popup::UIPopupOpen::ButtonType;
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSize(StringsFace::Text("itemUI_equip_revert"));
  node->AddButton(ButtonType::Cancel);
  engine::Ref<UIViewDetailItem> self(this);
  node->AddButton(ButtonType::Confirm)->SetOnClick([self, itemId] {
    if (UIViewDetailItem* v = self.Get()) v->SendEquip(itemId);
  });
  return node;
}

void UIViewDetailItem::SendEquip(std::int64_t itemId) {
  if (!_servant) return;
  // The action depends on the worn piece found at selection: change if there was one, equip if
  // not.
  Network::Servant::ReturnServantItem::Send(_equippedInvenItem ? kActionChange : kActionEquip, _servant->ActorKey, itemId);
  AllTogglesOff(true);
}

void UIViewDetailItem::AllTogglesOff(bool raise) {
  // Saved before the reset, because the last step still needs to know which item was chosen.
  const int selected = _currentSelectItemIndex;
  _currentSelectItemIndex = -1;
  engine::RecyclingGridView* grid = _gridView.Get();
  if (!grid) return;
  for (engine::RecyclingListItem* cell : grid->shownItems()) {
    if (cell) ItemsFace::Get().SetInvenItemToggle(*cell->sceneObject(), false);
  }
  // Only the chosen item's toggle was on, so only it hears its turning
  // off: its double-tap button goes with it.
  if (raise && selected >= 0) OnSelectItem(selected, false);
}

// Answers 1 once it has moved the grid, 2 when no listed item has the key, and 0 when the step
// should try again, for example while the list is empty.
int UIViewDetailItem::TutorialMoveToScrollView(int valueType, int value) {
  engine::RecyclingGridView* grid = _gridView.Get();
  if (!grid || _viewInvenItemList.empty() || valueType != 0) return 0;
  int index = -1;
  for (std::size_t i = 0; i < _viewInvenItemList.size(); ++i) {
    // The first match wins: of two helms with the same key, the one listed first is scrolled to.
    if (_viewInvenItemList[i]->Key() == value) {
      index = static_cast<int>(i);
      break;
    }
  }
  if (index < 0) return 2;
  // The item is listed but the grid has not caught up with it, so the answer is 0 and not 2.
  if (!grid->isInitialized() || index >= grid->itemCount()) return 0;
  grid->MovePanelToItemIndex(index);
  return 1;
}
