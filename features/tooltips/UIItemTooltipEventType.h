#pragma once

// The event a tooltip button reports, with the item's instance id.
enum class UIItemTooltipEventType : int {
  Close = 0,
  Use = 1,
  Equip = 2,
  UnEquip = 3,
  Disassemble = 4,
  Move = 5,
  Cancel = 6,
};
