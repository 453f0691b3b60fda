/*
 * Lays out the fusion window and links its parts to the outside. Tab choices, the skip toggle and
 * the closing are raised as events on FusionWindowState, and the calls that come back show the
 * tabs, pick one or switch the input. Start subscribes to inventory changes, which redraw the item
 * list when they concern it, and OnDestroy ends those subscriptions. The tab strip stays hidden
 * from Awake until SetFusionTabIndex or SetActiveFusionTab shows it.
 */
#include "features/enchant/fusion/UIFusionPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/enchant/fusion/FusionWindowState.h"
#include "features/enchant/fusion/UIFusionCostumeEquipTab.h"
#include "features/enchant/fusion/UIFusionInventoryControl.h"
#include "features/enchant/fusion/UIFusionMileage.h"
#include "features/enchant/fusion/UIServantFusionTab.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"

namespace {

// Has to agree with the number of name keys that Start gives the strip.
constexpr int kTabCount = 3;
constexpr engine::Vector2 kTabStripSize{640, 56};
constexpr engine::Vector2 kTabSize{200, 56};
const engine::Color kFusionBackdrop(0.06f, 0.07f, 0.11f, 0.96f);
const engine::Color kSkipLook(0.22f, 0.3f, 0.44f, 1.0f);

}  // namespace

void UIFusionPanel::BuildTemplate(engine::SceneObject& root) {
  // The positions below are offsets from the centre of this frame, so x runs from -640 to 640 and
  // y from -360 to 360.
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIFusionPanel>();
  panel->_canvasGroup = root.AddComponent<engine::CanvasGroup>();
  engine::Transform* t = root.transform();
  engine::RectLayout::Fill().Place(UiParts::Panel(t, "Background", kFusionBackdrop));
  // The tab strip at the top left, the skip check at the top right; below
  // them the costume list on the left, the tab bodies beside it, and the
  // mileage gauges at the bodies' top right.
  engine::SceneObject* tabs =
      engine::RectLayout::At({0.5f, 0.5f}, {-300, 300}, kTabStripSize).Place(UiParts::Rect(t, "FusionTabGroup"));
  // The tabs are centred at x -210, 0 and 210. At a width of 200 this leaves 10 between
  // neighbours, and the row of 620 fits the strip's 640.
  UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Numbered("Tab", kTabCount),
                            {.size = kTabSize, .first = engine::Vector2{-210, 0}, .step = {210, 0}});
  panel->_fusionTabGroup = tabs->AddComponent<UICatagoryTab>();
  panel->_uiInventoryControl = UIFusionInventoryControl::BuildTemplate(
      *engine::RectLayout::At({0.5f, 0.5f}, {-420, -50}, {400, 560}).Place(UiParts::Rect(t, "UIInventoryControl")));
  panel->_uiFusionCostumeEquipTab = UIFusionCostumeEquipTab::BuildTemplate(
      *engine::RectLayout::At({0.5f, 0.5f}, {220, -50}, {800, 600}).Place(UiParts::Rect(t, "UIFusionCostumeEquipTab")));
  panel->_uiServantFusionTab = UIServantFusionTab::BuildTemplate(
      *engine::RectLayout::At({0.5f, 0.5f}, {0, -50}, {1240, 600}).Place(UiParts::Rect(t, "UIServantFusionTab")));
  // Overlaps the rects of both tab bodies: it spans x 280 to 620 and y 65 to 265, while the bodies
  // reach up to y 250 and right to x 620. The parts inside the bodies must keep out of that
  // corner.
  panel->_uiFusionMileage = UIFusionMileage::BuildTemplate(
      *engine::RectLayout::At({0.5f, 0.5f}, {450, 165}, {340, 200}).Place(UiParts::Rect(t, "UIFusionMileage")));
  engine::SceneObject* skip =
      engine::RectLayout::At({0.5f, 0.5f}, {500, 300}, {240, 44}).Place(UiParts::Rect(t, "SkipCheckBox"));
  panel->_skipCheckBox = skip;
  skip->AddComponent<engine::Image>()->SetColor(kSkipLook);
  panel->_skipToggle = skip->AddComponent<engine::Toggle>();
  panel->_skipToggleTitleText = engine::RectLayout::Fill().Place(UiParts::MarkupLabel(skip->transform(), "Text"));
  panel->_singleTooltipTransform = UiParts::Rect(root.transform(), "SingleTooltipShow")->transform();
}

const std::string& UIFusionPanel::Id() { return _id; }

void UIFusionPanel::OnAttached(UI::Common::TopBar::UITopBar* child) {
  // Stored even when null, so TopBar() then gives null and SetTopBarParentId merely remembers its
  // id.
  _topBar = child;
  if (!child) return;
  child->PushParentId(kId);
  child->SetTitleByKey("cosfusionUI_title");
}

void UIFusionPanel::SetTopBarParentId(const std::string& id) {
  _topBarParentId = id;
  if (UI::Common::TopBar::UITopBar* bar = _topBar.Get()) bar->RefreshByParentId(id);
}

void UIFusionPanel::Awake() { SetActiveFusionTab(false); }

void UIFusionPanel::Start() {
  if (engine::Text* caption = _skipToggleTitleText.Get()) caption->SetText(StringsFace::Text("comn_cutsceneSkipCheck"));
  engine::Ref<UIFusionPanel> self(this);
  if (engine::Toggle* toggle = _skipToggle.Get()) {
    // The callbacks in Start hold a Ref, not a bare pointer, so one that fires after the window is
    // gone does nothing.
    toggle->onValueChanged.Add([self](bool isOn) {
      if (self) FusionWindowState::getDefault()->SkipToggled.Invoke(isOn);
    });
  }
  if (UICatagoryTab* tabs = _fusionTabGroup.Get()) {
    // The order of the keys fixes the index that TabChosen carries: 0 for the servant tab, 1 for
    // the costume tab, 2 for the legend tab.
    tabs->SetTabNamesKey({"fusionUI_servant_tabName", "fusionUI_cos_tabName", "cosfusionLegendUI_title"})
        ->SetValueChangedEvent([self](int index) {
          if (self) FusionWindowState::getDefault()->TabChosen.Invoke(index);
        })
        ->SetStartToggleOnWithoutNotify(true)
        ->Apply();
  }
  // The raw-material and character inventories, and the costumes' own bag
  // that the list shows here: a change of the shown one draws the list
  // again, also when the items of a fusion's answer come after it.
  std::vector<std::int32_t> watched{Define::Inventory::kRawMaterialInven, Define::Inventory::kCharInven};
  // The list's inventory is added only when it is not among the two already there; a second
  // subscription to the same one would redraw the list twice for each change. The type is read
  // once here, so the list must know its inventory by the time Start runs.
  if (UIFusionInventoryControl* list = _uiInventoryControl.Get();
      list && std::find(watched.begin(), watched.end(), list->InvenType()) == watched.end()) {
    watched.push_back(list->InvenType());
  }
  ItemsFace& items = ItemsFace::Get();
  for (const std::int32_t invenType : watched) {
    const int handle = items.AddChangedItemEvent(invenType, [self, invenType] {
      if (UIFusionPanel* panel = self.Get()) panel->CheckNeedUpdate(invenType);
    });
    // A handle of 0 counts as no subscription and is not kept for removal.
    if (handle != 0) changedHandles_.push_back(handle);
  }
}

void UIFusionPanel::CheckNeedUpdate(std::int32_t invenType) {
  UIFusionInventoryControl* list = _uiInventoryControl.Get();
  // The type is compared when the change arrives. If the list shows inventory 12, a change of 2
  // does nothing, and a hidden list is not redrawn even for 12.
  if (list && list->IsShow() && list->InvenType() == invenType) list->ManualUpdateListItem();
}

void UIFusionPanel::OnDestroy() {
  PlatformFace::Get().StopEvent("event:/se2d/item/fusion_ready", true);
  // The item service holds these callbacks, not the window, so each handle has to be given back
  // here.
  for (const int handle : changedHandles_) ItemsFace::Get().RemoveChangedItemEvent(handle);
  changedHandles_.clear();
  // An event still waiting for the input to return is dropped, not run.
  CanvasGroupDisableEvent = nullptr;
  BaseUIView<UIFusionPanel>::OnDestroy();
}

// Only announces the closing. The subscriptions last until OnDestroy.
void UIFusionPanel::OnClose() { FusionWindowState::getDefault()->Closed.Invoke(); }

void UIFusionPanel::OnRefresh() {
  // Redraws without the checks of CheckNeedUpdate, as the request names no inventory.
  if (UIFusionInventoryControl* list = _uiInventoryControl.Get()) list->ManualUpdateListItem();
}

void UIFusionPanel::SetActiveFusionTab(bool active) {
  if (UICatagoryTab* tabs = _fusionTabGroup.Get()) tabs->sceneObject()->SetActive(active);
}

void UIFusionPanel::SetActiveSkipToggle(bool active) {
  if (engine::SceneObject* skip = _skipCheckBox.Get()) skip->SetActive(active);
}

void UIFusionPanel::SetFusionTabIndex(int index) {
  // Undoes the hiding done in Awake, before a tab is picked on the strip.
  SetActiveFusionTab(true);
  if (UICatagoryTab* tabs = _fusionTabGroup.Get()) tabs->SetToggleOnIndex(index);
}

// Runs the waiting event only on the step from off to on. Turning on what is already on, or
// turning off, leaves the event waiting, and so does a missing canvas group.
void UIFusionPanel::SetCanvasGroupInteraction(bool value) {
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (!group) return;
  if (!group->interactable() && value && CanvasGroupDisableEvent) {
    // The event is moved out and the member emptied before the call. The event can therefore store
    // a successor without losing it, or turn the input on itself without being run a second time.
    std::function<void()> event = std::move(CanvasGroupDisableEvent);
    CanvasGroupDisableEvent = nullptr;
    event();
  }
  // Comes after the event, so IsInteractable() still gives false while the event starts.
  group->SetInteractable(value);
}

bool UIFusionPanel::IsInteractable() const {
  const engine::CanvasGroup* group = _canvasGroup.Get();
  // Without a canvas group nothing can block the input, so the window counts as interactable.
  return !group || group->interactable();
}

// This and the getters below can give null, so callers have to check the pointer before using it.
UIFusionCostumeEquipTab* UIFusionPanel::CostumeEquipTab() const { return _uiFusionCostumeEquipTab.Get(); }

UIServantFusionTab* UIFusionPanel::ServantFusionTab() const { return _uiServantFusionTab.Get(); }

UIFusionMileage* UIFusionPanel::FusionMileage() const { return _uiFusionMileage.Get(); }

UIFusionInventoryControl* UIFusionPanel::InventoryControlUI() const { return _uiInventoryControl.Get(); }

UICatagoryTab* UIFusionPanel::FusionTabGroup() const { return _fusionTabGroup.Get(); }

engine::Toggle* UIFusionPanel::SkipToggle() const { return _skipToggle.Get(); }
