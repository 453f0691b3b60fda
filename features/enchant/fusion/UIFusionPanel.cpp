#include "features/enchant/fusion/UIFusionPanel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/enchant/fusion/UIFusionCostumeEquipTab.h"
#include "features/enchant/fusion/UIFusionInventoryControl.h"
#include "features/enchant/fusion/UIFusionMileage.h"
#include "features/enchant/fusion/FusionWindowState.h"
#include "features/enchant/fusion/UIServantFusionTab.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"

namespace {

constexpr int kTabCount = 3;

}  // namespace

void UIFusionPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIFusionPanel>();
  panel->_canvasGroup = root.AddComponent<engine::CanvasGroup>();
  UiParts::Image(root.transform(), "Background");
  engine::SceneObject* tabs = UiParts::Rect(root.transform(), "FusionTabGroup");
  UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Numbered("Tab", kTabCount), {});
  panel->_fusionTabGroup = tabs->AddComponent<UICatagoryTab>();
  panel->_uiInventoryControl = UIFusionInventoryControl::BuildTemplate(*UiParts::Rect(root.transform(), "UIInventoryControl"));
  panel->_uiFusionCostumeEquipTab = UIFusionCostumeEquipTab::BuildTemplate(*UiParts::Rect(root.transform(), "UIFusionCostumeEquipTab"));
  panel->_uiServantFusionTab = UIServantFusionTab::BuildTemplate(*UiParts::Rect(root.transform(), "UIServantFusionTab"));
  panel->_uiFusionMileage = UIFusionMileage::BuildTemplate(*UiParts::Rect(root.transform(), "UIFusionMileage"));
  engine::SceneObject* skip = UiParts::Rect(root.transform(), "SkipCheckBox");
  panel->_skipCheckBox = skip;
  skip->AddComponent<engine::Image>();
  panel->_skipToggle = skip->AddComponent<engine::Toggle>();
  panel->_skipToggleTitleText = UiParts::MarkupLabel(skip->transform(), "Text");
  panel->_singleTooltipTransform = UiParts::Rect(root.transform(), "SingleTooltipShow")->transform();
}

const std::string& UIFusionPanel::Id() { return _id; }

void UIFusionPanel::OnAttached(UI::Common::TopBar::UITopBar* child) {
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
    toggle->onValueChanged.Add([self](bool isOn) {
      if (self) FusionWindowState::getDefault()->SkipToggled.Invoke(isOn);
    });
  }
  if (UICatagoryTab* tabs = _fusionTabGroup.Get()) {
    tabs->SetTabNamesKey({"fusionUI_servant_tabName", "fusionUI_cos_tabName", "cosfusionLegendUI_title"})
        ->SetValueChangedEvent([self](int index) {
          if (self) FusionWindowState::getDefault()->TabChosen.Invoke(index);
        })
        ->SetStartToggleOnWithoutNotify(true)
        ->Apply();
  }
}

void UIFusionPanel::OnDestroy() {
  PlatformFace::Get().StopEvent("event:/se2d/item/fusion_ready", true);
  CanvasGroupDisableEvent = nullptr;
  BaseUIView<UIFusionPanel>::OnDestroy();
}

void UIFusionPanel::OnClose() { FusionWindowState::getDefault()->Closed.Invoke(); }

void UIFusionPanel::OnRefresh() {
  if (UIFusionInventoryControl* list = _uiInventoryControl.Get()) list->ManualUpdateListItem();
}

void UIFusionPanel::SetActiveFusionTab(bool active) {
  if (UICatagoryTab* tabs = _fusionTabGroup.Get()) tabs->sceneObject()->SetActive(active);
}

void UIFusionPanel::SetActiveSkipToggle(bool active) {
  if (engine::SceneObject* skip = _skipCheckBox.Get()) skip->SetActive(active);
}

void UIFusionPanel::SetFusionTabIndex(int index) {
  SetActiveFusionTab(true);
  if (UICatagoryTab* tabs = _fusionTabGroup.Get()) tabs->SetToggleOnIndex(index);
}

void UIFusionPanel::SetCanvasGroupInteraction(bool value) {
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (!group) return;
  if (!group->interactable() && value && CanvasGroupDisableEvent) {
    std::function<void()> event = std::move(CanvasGroupDisableEvent);
    CanvasGroupDisableEvent = nullptr;
    event();
  }
  group->SetInteractable(value);
}

bool UIFusionPanel::IsInteractable() const {
  const engine::CanvasGroup* group = _canvasGroup.Get();
  return !group || group->interactable();
}

UIFusionCostumeEquipTab* UIFusionPanel::CostumeEquipTab() const { return _uiFusionCostumeEquipTab.Get(); }

UIServantFusionTab* UIFusionPanel::ServantFusionTab() const { return _uiServantFusionTab.Get(); }

UIFusionMileage* UIFusionPanel::FusionMileage() const { return _uiFusionMileage.Get(); }

UIFusionInventoryControl* UIFusionPanel::InventoryControlUI() const { return _uiInventoryControl.Get(); }

UICatagoryTab* UIFusionPanel::FusionTabGroup() const { return _fusionTabGroup.Get(); }

engine::Toggle* UIFusionPanel::SkipToggle() const { return _skipToggle.Get(); }
