#pragma once

#include <memory>

#include "features/privateland/data/DataPlacementObject.h"
#include "ui/framework/BaseUIContext.h"

namespace UI::Common::PopupWindow {

class UIViewMachineSetting;

// The game-machine setting section of a popup window: the machine.
class ContextPopupMachineSetting : public Core::UI::BaseUIContext<ContextPopupMachineSetting, UIViewMachineSetting> {
 public:
  ContextPopupMachineSetting();

  std::shared_ptr<Data::PrivateLand::DataPlacementObject> PlacementObject;

  ContextPopupMachineSetting* Set(std::shared_ptr<Data::PrivateLand::DataPlacementObject> placementObject);
};

}  // namespace UI::Common::PopupWindow
