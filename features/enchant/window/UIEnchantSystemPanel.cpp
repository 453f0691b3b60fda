#include "features/enchant/window/UIEnchantSystemPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/multi/UIMultipleEnchantPanel.h"
#include "features/enchant/window/UIEnchantInventoryControl.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

engine::SceneObject* Part(engine::Transform* parent, const char* name) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
}

}  // namespace

void UIEnchantSystemPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIEnchantSystemPanel>();
  engine::Transform* t = root.transform();
  panel->background_black01 = Part(t, "background_black01")->AddComponent<engine::Image>();
  panel->background_panel = Part(t, "background_panel");
  engine::SceneObject* single = Part(t, "UIEnchantPanel");
  UIEnchantPanel::BuildTemplate(*single);
  panel->uiEnchantPanel = single->GetComponent<UIEnchantPanel>();
  engine::SceneObject* multi = Part(t, "UIMultipleEnchantPanel");
  UIMultipleEnchantPanel::BuildTemplate(*multi);
  panel->uiMultipleEnchantPanel = multi->GetComponent<UIMultipleEnchantPanel>();
  multi->SetActive(false);
  panel->_uiEnchantInventoryControl = UIEnchantInventoryControl::BuildTemplate(*Part(t, "UIEnchantInventoryControl"));
}

void UIEnchantSystemPanel::Open(const std::string& tab) {
  UIContentsTopbar::CreateOrGetDefault();
  UIContentsTopbar::PushContents<UIEnchantSystemPanel>({tab});
}

UIEnchantSystemPanel::TabAttribute UIEnchantSystemPanel::TabOf(const std::string& tab) {
  if (tab == "option_success") return TabAttribute::OptionSuccession;
  if (tab == "enchantSuccession") return TabAttribute::EnchantSuccession;
  return TabAttribute::Enchant;
}

UIEnchantPanel* UIEnchantSystemPanel::EnchantPanel() const { return uiEnchantPanel.Get(); }

UIEnchantInventoryControl* UIEnchantSystemPanel::InventoryControl() const { return _uiEnchantInventoryControl.Get(); }

void UIEnchantSystemPanel::OnValueChangedEnchantTab(int index) {
  UIEnchantPanel* single = EnchantPanel();
  UIMultipleEnchantPanel* multi = MultipleEnchantPanel();
  // No tab change while an enchant plays.
  if (single && single->IsEnchantEffectPlay()) return;
  if (single) {
    if (index == 1) single->Clear();
    single->sceneObject()->SetActive(index != 1);
  }
  if (multi) multi->sceneObject()->SetActive(index == 1);
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->ShowResourceBar_key(index == 1 ? 162 : 28);
  if (_control) _control->RefreshInventory();
}

bool UIEnchantSystemPanel::IsMultiEnchantTab() const {
  UIMultipleEnchantPanel* multi = MultipleEnchantPanel();
  return multi && multi->sceneObject()->activeSelf();
}

bool UIEnchantSystemPanel::IsShow() const { return sceneObject()->activeSelf(); }

void UIEnchantSystemPanel::InitControl() {
  uiEnchantSystemPanel = this;
  EnchantInventoryControl = _uiEnchantInventoryControl.Get();
  if (isInit) return;
  isInit = true;
  if (engine::SceneObject* backdrop = background_panel.Get()) backdrop->SetActive(false);
}

void UIEnchantSystemPanel::OnShow(ShowUIContentsParam* /*param*/, const std::vector<std::any>& paramArray) {
  if (!_control) {
    _control = std::make_unique<EnchantSystemPanelControl>(*this);
    _control->OnInitialize();
  }
  InitControl();
  std::string tab;
  if (!paramArray.empty()) {
    if (const std::string* text = std::any_cast<std::string>(&paramArray.front())) tab = *text;
  }
  tab_ = TabOf(tab);
  if (engine::SceneObject* backdrop = background_panel.Get()) backdrop->SetActive(tab == "enchant_ui");
  // Only the enchant tab is built: the succession tabs open on it.
  if (UIEnchantPanel* single = EnchantPanel()) single->sceneObject()->SetActive(true);
  sceneObject()->SetActive(true);
  if (UIEnchantInventoryControl* list = InventoryControl()) list->Show();
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text("enchant_title"));
}

void UIEnchantSystemPanel::OnHide(ShowUIContentsParam* /*param*/) {
  if (UIEnchantInventoryControl* list = InventoryControl()) list->Hide();
  sceneObject()->SetActive(false);
  ReleaseDefault();
}

void UIEnchantSystemPanel::OnDisable() { TooltipsFace::Get().ClearTooltipPosition(); }

void UIEnchantSystemPanel::OnDestroy() {
  if (uiEnchantSystemPanel.Get() == this) uiEnchantSystemPanel = nullptr;
  EnchantContext::ReleaseDefault();
  UITemplateBehaviour<UIEnchantSystemPanel>::OnDestroy();
}
