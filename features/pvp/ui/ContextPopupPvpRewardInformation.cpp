/*
 * Carries the PvP type for a popup's reward table section, and returns itself from Set so that
 * calls can be chained.
 */
#include "features/pvp/ui/ContextPopupPvpRewardInformation.h"

#include "features/pvp/ui/UIViewPvpRewardInformation.h"

namespace UI::PVP {

ContextPopupPvpRewardInformation::ContextPopupPvpRewardInformation() = default;

ContextPopupPvpRewardInformation* ContextPopupPvpRewardInformation::Set(GamePvpTypeData::ConstPtr type) {
  PvpType = std::move(type);
  return this;
}

}  // namespace UI::PVP
