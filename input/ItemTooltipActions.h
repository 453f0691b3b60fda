#pragma once

#include "input/IItemTooltipActions.h"
#include "input/MirelTypedMapActions.h"

// The "ItemTooltip" map's accessor: the map, one action per property (named as the
// action without blanks), and the map's typed receivers.
class ItemTooltipActions : public MirelTypedMapActions<IItemTooltipActions> {
 public:
  static constexpr int kMap = 3;
  explicit ItemTooltipActions(MirelInputActionMaps& wrapper) : MirelTypedMapActions(wrapper, kMap) {}

  engine::InputAction* Equipment() const { return Action(0); }
};
