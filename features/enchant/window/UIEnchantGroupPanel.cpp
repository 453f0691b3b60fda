/*
 * Holds the single and multi-level enchant panels, of which one is active at a time, and forwards
 * requests to that one. The tab strip's change handler swaps the active panel, and the panels' own
 * active flags are the only record of which sub-tab is current. Requests return whether the panel
 * acted, and false when neither is shown.
 */
#include "features/enchant/window/UIEnchantGroupPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/multi/UIMultipleEnchantPanel.h"
#include "features/enchant/multi/UIMultipleEnchantPanelControl.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

constexpr int kSingleResourceBar = 28;
constexpr int kMultiResourceBar = 162;

}  // namespace

UIEnchantGroupPanel* UIEnchantGroupPanel::BuildTemplate(engine::SceneObject& root) {
  auto* group = root.AddComponent<UIEnchantGroupPanel>();
  // The single and multi tabs side by side over the enchant panels, right of
  // the window's own tabs.
  engine::SceneObject* tabs = UiParts::Rect(root.transform(), "EnchantTabs", {400, 60}, {0, 415});
  // The tabs' centres fall at -100 and -100 + 200 = 100. At 190 wide they span -195 to -5 and 5 to
  // 195, which leaves a gap of 10 and fits the strip's 400.
  UICatagoryTabStrip::Build(*tabs, {"SingleTab", "MultiTab"},
                            {.size = engine::Vector2{190, 56}, .first = engine::Vector2{-100, 0}, .step = {200, 0}});
  group->_enchantTab = tabs->AddComponent<UICatagoryTab>();
  engine::SceneObject* single = UiParts::Rect(root.transform(), "UIEnchantPanel");
  UIEnchantPanel::BuildTemplate(*single);
  group->_uiEnchantPanel = single->GetComponent<UIEnchantPanel>();
  engine::SceneObject* multi = UiParts::Rect(root.transform(), "UIMultipleEnchantPanel");
  UIMultipleEnchantPanel::BuildTemplate(*multi);
  group->_uiMultipleEnchantPanel = multi->GetComponent<UIMultipleEnchantPanel>();
  // Starts on the single enchant. Exactly one panel has to be active, since the routing below goes
  // by the active flags.
  multi->SetActive(false);
  return group;
}

// Reads the panel's own flag, not its parents', so the answer stays the same while the whole group
// is hidden. True also guarantees that EnchantPanel() is not null, which the callers rely on.
bool UIEnchantGroupPanel::IsSingleShown() const {
  UIEnchantPanel* single = EnchantPanel();
  return single && single->sceneObject()->activeSelf();
}

bool UIEnchantGroupPanel::IsMultiShown() const {
  UIMultipleEnchantPanel* multi = MultipleEnchantPanel();
  return multi && multi->sceneObject()->activeSelf();
}

void UIEnchantGroupPanel::OnEnable() { SetUpTabs(); }

// A second try for the case where OnEnable ran before BuildTemplate had assigned _enchantTab; if
// the set-up is already done, this changes nothing.
void UIEnchantGroupPanel::Start() { SetUpTabs(); }

void UIEnchantGroupPanel::SetUpTabs() {
  if (_isTabInit) return;
  UICatagoryTab* tabs = _enchantTab.Get();
  if (!tabs) return;
  // Set only once the strip has been found, so a call that came too early can be repeated, while a
  // later enable does not register the handler twice.
  _isTabInit = true;
  engine::Ref<UIEnchantGroupPanel> self(this);
  tabs->SetValueChangedEvent([self](int index) {
        if (UIEnchantGroupPanel* group = self.Get()) group->OnValueChangedEnchantTab(index);
      })
      ->SetTabNamesKey({"single_enchant_title", "multi_enchant_title"})
      ->Apply();
}

// Hides the old panel before showing the new one, so both are never active together. An index
// other than 0 or 1 leaves the panels and the resource bar alone.
void UIEnchantGroupPanel::OnValueChangedEnchantTab(int index) {
  UIEnchantPanel* single = EnchantPanel();
  UIMultipleEnchantPanel* multi = MultipleEnchantPanel();
  if (index == 1) {
    if (single) single->sceneObject()->SetActive(false);
    if (multi) multi->sceneObject()->SetActive(true);
    if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->ShowResourceBar_key(kMultiResourceBar);
  } else if (index == 0) {
    if (multi) multi->sceneObject()->SetActive(false);
    if (single) single->sceneObject()->SetActive(true);
    if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->ShowResourceBar_key(kSingleResourceBar);
  }
  // Comes after the swap, so that whoever reacts already finds the new panel active.
  EnchantContext::NotifyItemListChanged();
}

// The single enchant takes no item while its effect plays; the multi-level panel gets the request
// without that test here.
bool UIEnchantGroupPanel::OnAttachEnchantItem(const KVNFCopyClass::InvenItem& item) {
  if (IsSingleShown()) return !EnchantPanel()->IsEnchantEffectPlay() && EnchantPanel()->SetAttachItem(item);
  if (IsMultiShown()) return MultipleEnchantPanel()->OnAttachEnchantItem(item);
  return false;
}

// The single enchant clears what it holds without looking at the item, so null is accepted there.
// The multi-level panel has to know which item to take off, so null gives false.
bool UIEnchantGroupPanel::OnDeAttachEnchantItem(const KVNFCopyClass::InvenItem* item) {
  if (IsSingleShown()) return !EnchantPanel()->IsEnchantEffectPlay() && EnchantPanel()->OnClearAddedEnchantItem();
  if (IsMultiShown() && item) return MultipleEnchantPanel()->OnDeAttachEnchantItem(item);
  return false;
}

// Unlike a detach, a clear goes through even while the single enchant's effect plays.
bool UIEnchantGroupPanel::OnClearAttachEnchantItem() {
  if (IsSingleShown()) return EnchantPanel()->OnClearAddedEnchantItem();
  UIMultipleEnchantPanel* multi = MultipleEnchantPanel();
  if (IsMultiShown() && multi->Control()) return multi->Control()->OnClearAddedEnchantItem();
  return false;
}

// For the single enchant, finishing is the same as clearing; the multi-level control has its own
// finish step.
bool UIEnchantGroupPanel::OnFinishAttachEnchantItem() {
  if (IsSingleShown()) return EnchantPanel()->OnClearAddedEnchantItem();
  UIMultipleEnchantPanel* multi = MultipleEnchantPanel();
  if (IsMultiShown() && multi->Control()) return multi->Control()->OnFinishEnchant();
  return false;
}

// Asks the single panel even while the multi-level one is shown; null when that panel is missing.
const KVNFCopyClass::InvenItem* UIEnchantGroupPanel::GetEnchantAttachItem() const {
  UIEnchantPanel* single = EnchantPanel();
  return single ? single->GetAttachItem() : nullptr;
}

void UIEnchantGroupPanel::ClearEnchantPanel() {
  if (UIEnchantPanel* single = EnchantPanel()) single->Clear();
}

bool UIEnchantGroupPanel::IsEnchantEffectPlay() const {
  UIEnchantPanel* single = EnchantPanel();
  return single && single->IsEnchantEffectPlay();
}
