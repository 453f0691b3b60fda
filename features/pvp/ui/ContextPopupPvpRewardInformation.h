#pragma once

#include "data/rows/GamePvpTypeData.h"
#include "ui/framework/BaseUIContext.h"

namespace UI::PVP {

class UIViewPvpRewardInformation;

// The reward table section of a popup window, for one PvP type.
class ContextPopupPvpRewardInformation
    : public Core::UI::BaseUIContext<ContextPopupPvpRewardInformation, UIViewPvpRewardInformation> {
 public:
  ContextPopupPvpRewardInformation();

  GamePvpTypeData::ConstPtr PvpType;

  // Stores the type; chains after the popup's add-section call.
  ContextPopupPvpRewardInformation* Set(GamePvpTypeData::ConstPtr type);
};

}  // namespace UI::PVP
