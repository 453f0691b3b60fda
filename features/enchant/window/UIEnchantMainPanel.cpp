/*
 * Builds the enchant window's three pages with their tab strip and keeps one page in view at a
 * time. LoadPanel opens a page from outside, while a tap on a tab comes in through the strip's
 * listener and ends in ChangeCategoryTab; both go through ShowOnly and then set the item list's
 * filter. CurrentSelectCategoryIndex, shared by every host, decides which page answers the list's
 * attach, detach, clear and finish requests. BuildTemplate has to run first, then
 * SetInventoryControl, because the list is passed to pages that must already exist.
 */
#include "features/enchant/window/UIEnchantMainPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/list/UIEnchantInventoryControl.h"
#include "features/enchant/succession/UIEnchantSuccessionPanel.h"
#include "features/enchant/succession/UIOptionSuccessionPanel.h"
#include "features/enchant/window/UIEnchantGroupPanel.h"
#include "features/enchant/window/UIEnchantSystemPanel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/PlatformFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "util/EngineEventExtensions.h"

namespace {

// Max_Tab comes after the last page, so its value is the page count, here 3, and loops run over 0
// to 2. A new tab needs its entry before Max_Tab and a branch in Page and in the routing methods
// below.
constexpr int kTabs = static_cast<int>(UIEnchantMainPanel::TabAttribute::Max_Tab);
constexpr int kEnchant = static_cast<int>(UIEnchantMainPanel::TabAttribute::Enchant);
constexpr int kOption = static_cast<int>(UIEnchantMainPanel::TabAttribute::OptionSuccession);
constexpr int kSuccession = static_cast<int>(UIEnchantMainPanel::TabAttribute::EnchantSuccession);

}  // namespace

UIEnchantMainPanel* UIEnchantMainPanel::BuildTemplate(engine::SceneObject& root) {
  auto* host = root.AddComponent<UIEnchantMainPanel>();
  host->_uiEnchantGroupPanel =
      UIEnchantGroupPanel::BuildTemplate(*UiParts::Rect(root.transform(), "UIEnchantGroupPanel"));
  // The option succession takes the enchant panel's place, left of the list.
  host->uiOptionSuccessionPanel = UIOptionSuccessionPanel::BuildTemplate(
      *UiParts::Rect(root.transform(), "UIOptionSuccessionPanel", {1220, 820}, {-310, -40}));
  host->uiEnchantSuccessionPanel =
      UIEnchantSuccessionPanel::BuildTemplate(*UiParts::Rect(root.transform(), "UIEnchantSuccessionPanel"));
  // The two succession pages start hidden and the enchant group is left as built; LoadPanel makes
  // the real choice.
  host->uiOptionSuccessionPanel->sceneObject()->SetActive(false);
  host->uiEnchantSuccessionPanel->sceneObject()->SetActive(false);
  // The tabs stand side by side above the pages, under the top bar and left
  // of the enchant tab's own tabs, each in a place of its own to be tapped.
  engine::SceneObject* tabs = UiParts::Rect(root.transform(), "CategoryTabs", {600, 60}, {-610, 415});
  // The names follow TabAttribute order, because the position in the strip is the index handed to
  // ChangeCategoryTab. Tabs 190 wide at a step of 200 leave gaps of 10 and take 590 of the 600
  // available.
  UICatagoryTabStrip::Build(*tabs, {"EnchantTab", "OptionSuccessionTab", "EnchantSuccessionTab"},
                            {.size = engine::Vector2{190, 56}, .first = engine::Vector2{-200, 0}, .step = {200, 0}});
  host->_categoryTab = tabs->AddComponent<UICatagoryTab>();
  return host;
}

void UIEnchantMainPanel::MarkCategoryTab(int index) {
  UICatagoryTab* tabs = _categoryTab.Get();
  if (!tabs) return;
  // The host outlives many openings, so captions and listener are set once; a second listener
  // would run ChangeCategoryTab twice per toggle.
  if (!isInit) {
    isInit = true;
    // Each tab's toggle reports its own on and off, as the pages follow
    // them; the strip plays the tab sound of a newly chosen tab itself.
    engine::Ref<UIEnchantMainPanel> self(this);
    tabs->SetTabNamesKey({"enchant_title", "smithyUI_optionSuccession", "enchantSuccession_comn"});
    tabs->AddOnClickTabListener([self](int tab, bool isOn) {
      if (UIEnchantMainPanel* host = self.Get()) host->ChangeCategoryTab(tab, isOn, false);
    });
  }
  tabs->SetToggleOnIndex(index)->SetStartToggleOnWithoutNotify(true)->Apply();
}

// The enchant group page is not given the list here. This host keeps its own reference as well, to
// set the filter when the tab changes.
void UIEnchantMainPanel::SetInventoryControl(UIEnchantInventoryControl* list) {
  list_ = list;
  if (UIOptionSuccessionPanel* option = OptionSuccessionPanel()) option->SetInventoryControl(list);
  if (UIEnchantSuccessionPanel* succession = EnchantSuccessionPanel()) succession->SetInventoryControl(list);
}

// Gives null both for an index outside the three tabs and for a page that no longer exists, so
// callers test the result instead of the index.
engine::SceneObject* UIEnchantMainPanel::Page(int index) const {
  if (index == kEnchant && EnchantGroupPanel()) return EnchantGroupPanel()->sceneObject();
  if (index == kOption && OptionSuccessionPanel()) return OptionSuccessionPanel()->sceneObject();
  if (index == kSuccession && EnchantSuccessionPanel()) return EnchantSuccessionPanel()->sceneObject();
  return nullptr;
}

void UIEnchantMainPanel::ShowOnly(int index) {
  // The others go first: a page hands the item list its own test when it
  // shows and takes it back when it hides, so the shown page's test stays.
  for (int i = 0; i < kTabs; ++i) {
    if (engine::SceneObject* page = Page(i); page && i != index) page->SetActive(false);
  }
  // With an index such as -1 or 3 the loop has hidden all three pages and nothing is shown here.
  if (engine::SceneObject* page = Page(index)) page->SetActive(true);
}

void UIEnchantMainPanel::LoadPanel(int targetAttribute) {
  MarkCategoryTab(targetAttribute);
  if (UIOptionSuccessionPanel* option = OptionSuccessionPanel()) {
    // The window registers itself in UIEnchantSystemPanel::InitControl, so that has to run before
    // LoadPanel; otherwise the option page gets null in place of the full-window rectangle.
    UIEnchantSystemPanel* window = UIEnchantSystemPanel::uiEnchantSystemPanel.Get();
    option->SetAnimationFullScreen(window ? engine::RectTransform::Of(window->sceneObject()) : nullptr);
  }
  ShowOnly(targetAttribute);
  // An index outside 0 to 2 is stored as -1: 2 stays 2, but 3 becomes -1, and the routing methods
  // then answer false or empty.
  CurrentSelectCategoryIndex = targetAttribute >= 0 && targetAttribute < kTabs ? targetAttribute : -1;
  if (UIEnchantInventoryControl* list = list_.Get()) {
    list->ChangeFilter(targetAttribute);
    if (targetAttribute == kOption) list->RefreshInventory();
  }
}

// A direct call does not pass through the strip, so the sound is requested here. The strip's
// listener passes false, since the sound would otherwise play twice.
void UIEnchantMainPanel::OnValueChangedCategoryTab(int index, bool value) { ChangeCategoryTab(index, value, true); }

void UIEnchantMainPanel::ChangeCategoryTab(int index, bool value, bool playSound) {
  UIEnchantGroupPanel* group = EnchantGroupPanel();
  // This comes before the off branch too: while the enchant effect plays, neither half of a tab
  // change may hide or show a page.
  if (group && group->IsEnchantEffectPlay()) return;
  engine::SceneObject* page = Page(index);
  // A tab change arrives as an off for the old tab and an on for the new one. The off leaves
  // CurrentSelectCategoryIndex alone, so the on can still see which tab was left. Going from 0 to
  // 2, (0, false) hides page 0, then (2, true) finds 0 stored, clears and shows page 2. In the
  // opposite order page 2 still ends up shown.
  if (!value) {
    if (page) page->SetActive(false);
    return;
  }
  // Choosing the current tab again skips the clearing, so an attached item stays in place.
  if (index != CurrentSelectCategoryIndex) {
    if (group) group->ClearEnchantPanel();
    if (UIOptionSuccessionPanel* option = OptionSuccessionPanel()) option->Clear();
  }
  CurrentSelectCategoryIndex = index;
  // The page's state has to be read before ShowOnly activates it; afterwards this test could never
  // pass. A page already in view makes no sound.
  if (playSound && page && !page->activeSelf()) EngineEventExtensions::Play(UISoundType::SelectTab);
  ShowOnly(index);
  if (UIEnchantInventoryControl* list = list_.Get()) {
    // The filter goes in before the refresh, so the list is redrawn under the new tab's rule.
    list->ChangeFilter(index);
    list->RefreshInventory();
  }
  TooltipsFace::Get().HideAllTooltip();
}

// The current page's own answer is returned; with no current tab (-1) or a missing page the item
// is refused with false.
bool UIEnchantMainPanel::OnAttachEnchantItem(const KVNFCopyClass::InvenItem& item) {
  switch (CurrentSelectCategoryIndex) {
    case kEnchant:
      return EnchantGroupPanel() && EnchantGroupPanel()->OnAttachEnchantItem(item);
    case kOption:
      return OptionSuccessionPanel() && OptionSuccessionPanel()->OnAttachEnchantItem(item);
    case kSuccession:
      return EnchantSuccessionPanel() && EnchantSuccessionPanel()->OnAttachEnchantItem(item);
    default:
      return false;
  }
}

// Only the enchant tab takes detach, clear and finish requests. On the other two tabs these three
// methods return false without calling the page.
bool UIEnchantMainPanel::OnDeAttachEnchantItem(const KVNFCopyClass::InvenItem& item) {
  return CurrentSelectCategoryIndex == kEnchant && EnchantGroupPanel() && EnchantGroupPanel()->OnDeAttachEnchantItem(&item);
}

bool UIEnchantMainPanel::OnClearAttachEnchantItem() {
  return CurrentSelectCategoryIndex == kEnchant && EnchantGroupPanel() && EnchantGroupPanel()->OnClearAttachEnchantItem();
}

bool UIEnchantMainPanel::OnFinishEnchantItem() {
  return CurrentSelectCategoryIndex == kEnchant && EnchantGroupPanel() && EnchantGroupPanel()->OnFinishAttachEnchantItem();
}

// Returns copies, so the caller may keep them after the page clears. The enchant tab gives one
// item at most, and a null attached item becomes an empty vector.
std::vector<KVNFCopyClass::InvenItem> UIEnchantMainPanel::GetAttachItem() const {
  if (CurrentSelectCategoryIndex == kSuccession && EnchantSuccessionPanel()) return EnchantSuccessionPanel()->GetAttachItem();
  if (CurrentSelectCategoryIndex == kOption && OptionSuccessionPanel()) return OptionSuccessionPanel()->GetAttachItem();
  if (CurrentSelectCategoryIndex == kEnchant && EnchantGroupPanel()) {
    if (const KVNFCopyClass::InvenItem* item = EnchantGroupPanel()->GetEnchantAttachItem()) return {*item};
  }
  return {};
}
