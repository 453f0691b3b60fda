/*
 * Runs the enchant window from opening to destruction. Open pushes it under the top bar with a tab
 * name, and OnShow turns that name into a page, loads it through the main panel and activates the
 * window. The item list follows only when the owned servants have been answered for. OnHide hides
 * the list and the window and releases the default instance, and OnDestroy drops the shared
 * enchant state. Other classes reach the live window and its list through two static references
 * that InitControl sets.
 */
#include "features/enchant/window/UIEnchantSystemPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/window/UIEnchantGroupPanel.h"
#include "features/enchant/window/UIEnchantMainPanel.h"
#include "features/enchant/list/UIEnchantInventoryControl.h"
#include "services/SettingsFace.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

void UIEnchantSystemPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  // Switching off is allowed, so the group may have no item selected. InitControl later finds this
  // group on the same object and hands it to the list.
  root.AddComponent<engine::ToggleGroup>()->SetAllowSwitchOff(true);
  auto* panel = root.AddComponent<UIEnchantSystemPanel>();
  engine::Transform* t = root.transform();
  panel->background_black01 = UiParts::Image(t, "background_black01");
  panel->background_panel = UiParts::Rect(t, "background_panel");
  panel->skipEnchantCutsceneOption = UiParts::Rect(t, "UISkipEnchantCutsceneOption");
  panel->uiEnchantMainPanel = UIEnchantMainPanel::BuildTemplate(*UiParts::Rect(t, "UIEnchantMainPanel"));
  panel->_uiEnchantInventoryControl = UIEnchantInventoryControl::BuildTemplate(*UiParts::Rect(t, "UIEnchantInventoryControl"));
  // Both children must be built by now, as the main panel passes the list straight on to its
  // pages.
  panel->uiEnchantMainPanel->SetInventoryControl(panel->_uiEnchantInventoryControl.Get());
}

void UIEnchantSystemPanel::Open(const std::string& tab) {
  UIContentsTopbar::CreateOrGetDefault();
  UIContentsTopbar::PushContents<UIEnchantSystemPanel>({tab});
}

// The match is exact, and everything else, including "enchant_ui" and an empty name, falls to
// Enchant. The values must stay equal to UIEnchantMainPanel::TabAttribute, because OnShow casts
// them to its index: "enchantSuccession" gives 2, the enchant succession page.
UIEnchantSystemPanel::TabAttribute UIEnchantSystemPanel::TabOf(const std::string& tab) {
  if (tab == "option_success") return TabAttribute::OptionSuccession;
  if (tab == "enchantSuccession") return TabAttribute::EnchantSuccession;
  return TabAttribute::Enchant;
}

// Null when any link from main panel to group is gone, so callers must check it.
UIEnchantPanel* UIEnchantSystemPanel::EnchantPanel() const {
  UIEnchantMainPanel* host = MainPanel();
  return host && host->EnchantGroupPanel() ? host->EnchantGroupPanel()->EnchantPanel() : nullptr;
}

UIMultipleEnchantPanel* UIEnchantSystemPanel::MultipleEnchantPanel() const {
  UIEnchantMainPanel* host = MainPanel();
  return host && host->EnchantGroupPanel() ? host->EnchantGroupPanel()->MultipleEnchantPanel() : nullptr;
}

UIEnchantInventoryControl* UIEnchantSystemPanel::InventoryControl() const { return _uiEnchantInventoryControl.Get(); }

bool UIEnchantSystemPanel::IsShow() const { return sceneObject()->activeSelf(); }

void UIEnchantSystemPanel::InitControl() {
  // These two references are set again on every opening, ahead of the isInit test, so they point
  // at the window shown last. The steps below it run once per window.
  uiEnchantSystemPanel = this;
  EnchantInventoryControl = _uiEnchantInventoryControl.Get();
  if (isInit) return;
  isInit = true;
  invenItemControlToggleGroup = sceneObject()->GetComponent<engine::ToggleGroup>();
  if (UIEnchantInventoryControl* list = _uiEnchantInventoryControl.Get()) list->InitControl(invenItemControlToggleGroup.Get());
  if (engine::SceneObject* backdrop = background_panel.Get()) backdrop->SetActive(false);
  if (engine::SceneObject* skip = skipEnchantCutsceneOption.Get()) SettingsFace::Get().AttachSkipEnchantCutsceneOption(*skip);
}

void UIEnchantSystemPanel::OnShow(ShowUIContentsParam* /*param*/, const std::vector<std::any>& paramArray) {
  if (!_control) {
    _control = std::make_unique<EnchantSystemPanelControl>(*this);
    _control->OnInitialize();
  }
  InitControl();
  std::string tab;
  if (!paramArray.empty()) {
    // The pointer form of any_cast gives null on another type instead of throwing. The argument
    // must hold a std::string; a const char* would not match and would open the enchant tab.
    if (const std::string* text = std::any_cast<std::string>(&paramArray.front())) tab = *text;
  }
  tab_ = TabOf(tab);
  // The raw name is compared because TabOf has already folded "enchant_ui" and "enchant" into the
  // same tab.
  if (engine::SceneObject* backdrop = background_panel.Get()) backdrop->SetActive(tab == "enchant_ui");
  if (UIEnchantMainPanel* host = MainPanel()) host->LoadPanel(static_cast<int>(tab_));
  sceneObject()->SetActive(true);
  // The item list, with its servants' tab, waits for the character's own
  // servants; the window is already up when an answer comes back at once.
  engine::Ref<UIEnchantSystemPanel> self(this);
  ServantsFace::Get().SendServantListOwned([self] {
    UIEnchantSystemPanel* panel = self.Get();
    // The answer may come after the window was destroyed, when the reference is null, or after it
    // was hidden, when the object is inactive; in both cases the list must stay hidden.
    if (!panel || !panel->sceneObject()->activeInHierarchy()) return;
    if (UIEnchantInventoryControl* list = panel->InventoryControl()) list->Show();
  });
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text("enchant_title"));
}

void UIEnchantSystemPanel::OnHide(ShowUIContentsParam* /*param*/) {
  if (UIEnchantInventoryControl* list = InventoryControl()) list->Hide();
  sceneObject()->SetActive(false);
  // Released last, so nothing here touches the window after its default instance is given up.
  ReleaseDefault();
}

void UIEnchantSystemPanel::OnDisable() { TooltipsFace::Get().ClearTooltipPosition(); }

void UIEnchantSystemPanel::OnDestroy() {
  // Another window may have registered itself since; destroying this one must not clear that
  // window's reference.
  if (uiEnchantSystemPanel.Get() == this) uiEnchantSystemPanel = nullptr;
  EnchantContext::ReleaseDefault();
  UITemplateBehaviour<UIEnchantSystemPanel>::OnDestroy();
}
