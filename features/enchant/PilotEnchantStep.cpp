/*
 * Drives the enchant window in small moves, one Advance call at a time, so that each call sees the
 * state the screens have reached since the last. Advance picks the weapon and opens the window,
 * checks the deadline and hands over to Enchant, which waits for the window, attaches the item and
 * then presses the button whenever the panel is idle. Once a result screen exists, only that
 * screen is handled. The flags opened_, attached_ and tapped_ keep their moves from being
 * repeated.
 */
#include "features/enchant/PilotEnchantStep.h"

#include <memory>
#include <vector>

#include "data/rows/GameItemData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/result/UIEnchantResultPanel.h"
#include "features/enchant/list/UIEnchantInventoryControl.h"
#include "features/enchant/window/UIEnchantSystemPanel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/CraftingFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

constexpr const char* kPilotEnchantStepTag = "AutoPilot";
using Define::Inventory::kCharInven;
constexpr std::int32_t kWeaponSortType = 1;
constexpr auto kPilotEnchantStepWait = std::chrono::seconds(30);
// Enough tries to reach the sample's high level.
constexpr int kMostEnchants = 15;

}  // namespace

PilotEnchantStep::PilotEnchantStep() : PilotStep("enchant") {}

std::int64_t PilotEnchantStep::WornWeapon() {
  const auto* bag = ItemsFace::Get().GetInvenItemList(kCharInven);
  if (!bag) return -1;
  // The first equipped record whose row has the weapon sort type wins. Null records and items
  // without a row are passed over.
  for (const std::shared_ptr<KVNF::InvenItem>& record : *bag) {
    if (!record || !record->equipped()) continue;
    KVNFCopyClass::InvenItem item;
    item.CopyEx(*record);
    const std::shared_ptr<const GameItemData> row = item.itemData();
    if (row && row->equipItemSortType == kWeaponSortType) return item.Id();
  }
  return -1;
}

PilotStep::Progress PilotEnchantStep::Advance() {
  if (!opened_) {
    itemId_ = WornWeapon();
    if (itemId_ < 0) {
      engine::Log::Info(kPilotEnchantStepTag, "no worn weapon to enchant");
      return Progress::Passed;
    }
    engine::Log::Info(kPilotEnchantStepTag, "enchants the worn weapon {}", itemId_);
    CraftingFace::Get().OpenEnchant("enchant");
    opened_ = true;
    deadline_ = std::chrono::steady_clock::now() + kPilotEnchantStepWait;
  }
  // One deadline covers the whole step: it is set when the window opens, and no enchant extends
  // it.
  if (std::chrono::steady_clock::now() >= deadline_) {
    engine::Log::Info(kPilotEnchantStepTag, "the enchant of item {} showed no result screen", itemId_);
    return Progress::GaveUp;
  }
  return Enchant();
}

PilotStep::Progress PilotEnchantStep::Enchant() {
  UIEnchantSystemPanel* window = UIEnchantSystemPanel::uiEnchantSystemPanel.Get();
  // The short circuit lets framesOpen_ grow only on calls that find the window shown, so the first
  // two such calls wait and the third goes on.
  if (!window || !window->IsShow() || ++framesOpen_ < 3) return Progress::Going;
  UIEnchantPanel* panel = window->EnchantPanel();
  if (!panel) return Progress::GaveUp;
  if (!attached_) {
    // The worn weapon is chosen from the preset strip's tooltip.
    UIEnchantInventoryControl* list = window->InventoryControl();
    if (!list || !list->ChoosePresetItem(itemId_, true)) return Progress::GaveUp;
    attached_ = true;
    return Progress::Going;
  }
  // Tested before the panel, so that no further enchant is pressed while a result screen exists.
  if (UIEnchantResultPanel* screen = UIEnchantResultPanel::GetDefault()) {
    if (!tapped_ && screen->CurrentState() == UIEnchantResultPanel::EnchantState::Ready) {
      screen->OnClickScreenTouchButton();
      tapped_ = true;
    }
    const bool shown = tapped_ && !screen->IsItemMoving() && !screen->_skipButton->sceneObject()->activeSelf();
    return shown ? Progress::Done : Progress::Going;
  }
  if (panel->IsEnchantEffectPlay() || panel->Stage() != UIEnchantPanel::UpgradeValueStage::VIEW) return Progress::Going;
  // The preview of the next level may still be on its way.
  if (!panel->CanPressEnchant()) return Progress::Going;
  // The cap is tested only when the panel is idle again, so the last allowed enchant still gets
  // its time to play and bring up the result screen.
  if (enchants_ >= kMostEnchants) {
    engine::Log::Info(kPilotEnchantStepTag, "item {} showed no result screen after {} enchants", itemId_, enchants_);
    return Progress::GaveUp;
  }
  ++enchants_;
  panel->OnClickedEnchantButton();
  return Progress::Going;
}

void PilotEnchantStep::Leave() {
  // Either screen may be missing here, since the step can end before the window opened or before a
  // result came.
  if (UIEnchantResultPanel* screen = UIEnchantResultPanel::GetDefault()) screen->Hide();
  if (UIEnchantSystemPanel::uiEnchantSystemPanel.Get()) UIContentsTopbar::PopContent<UIEnchantSystemPanel>();
}
