/*
 * Closes an open, active equipment popup by invoking its close button's click event, so the
 * button's own listeners do the closing; otherwise does nothing.
 */
#include "features/items/PilotEquipOffer.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "features/items/fastequip/UIFastEquipPopup.h"

namespace {
constexpr const char* kPilotEquipOfferTag = "AutoPilot";
}  // namespace

void PilotEquipOffer::Close() {
  // Get is asked only when a popup is open.
  UIFastEquipPopup* offer = UIFastEquipPopup::IsOpened() ? UIFastEquipPopup::Get() : nullptr;
  if (!offer || !offer->IsActive() || !offer->_closeBtn.Get()) return;
  engine::Log::Info(kPilotEquipOfferTag, "closes the equipment offer");
  offer->_closeBtn->onClick.Invoke();
}
