/*
 * Closes the inventory if it shows, sends one use request for a potion and then polls the cool
 * time until it runs or the deadline passes. A potionId_ below 0 means that no potion has been
 * used yet.
 */
#include "features/items/PilotPotionStep.h"

#include "engine/core/Log.h"
#include "features/items/MirelItems.h"
#include "services/ActorsFace.h"

using Define::Inventory::InvenType;

namespace {
constexpr const char* kPilotPotionStepTag = "AutoPilot";
constexpr const char* kPotionSort = "potionUse";
constexpr auto kPilotPotionStepAnswerWait = std::chrono::seconds(10);
}  // namespace

PilotPotionStep::PilotPotionStep() : PilotStep("potion") {}

PilotStep::Progress PilotPotionStep::Advance() {
  auto* items = dynamic_cast<MirelItems*>(&ItemsFace::Get());
  if (!items || !ActorsFace::Get().HasControlActor()) return Progress::Going;
  // The toggle would open a hidden screen, so it is pressed only while the screen shows; the next
  // call checks again.
  if (items->IsInventoryPanelShown()) {
    items->SetInventoryActiveToggle();
    return Progress::Going;
  }
  if (potionId_ < 0) {
    for (const MirelItemQueryManager::Item& item : items->QueryManager().GetItemCopyList(InvenType::CharInven)) {
      // The loop does not stop at a match, so the last fitting stack in the list is used.
      if (item && item->Count() > 0 && item->sort() == kPotionSort) potionId_ = item->Id();
    }
    const MirelItemQueryManager::Item potion = items->QueryManager().GetItem(InvenType::CharInven, potionId_);
    if (!potion) {
      engine::Log::Info(kPilotPotionStepTag, "no potion in the bag");
      return Progress::Passed;
    }
    engine::Log::Info(kPilotPotionStepTag, "uses potion {}", potionId_);
    items->ChangeControl().NetSendUseItem(*potion, nullptr);
    deadline_ = std::chrono::steady_clock::now() + kPilotPotionStepAnswerWait;
  }
  // Looked up anew on each call, as the step keeps only the id.
  const MirelItemQueryManager::Item potion = items->QueryManager().GetItem(InvenType::CharInven, potionId_);
  if (potion && items->CoolTimeManager().IsCoolTime(*potion)) {
    engine::Log::Info(kPilotPotionStepTag, "potion {} cools", potionId_);
    return Progress::Done;
  }
  if (std::chrono::steady_clock::now() < deadline_) return Progress::Going;
  engine::Log::Info(kPilotPotionStepTag, "potion {} did not cool", potionId_);
  return Progress::GaveUp;
}
