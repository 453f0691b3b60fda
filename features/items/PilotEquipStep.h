#pragma once

#include <chrono>
#include <cstdint>

#include "services/PilotStep.h"

class MirelItems;

// The pilot's "equip" step, after the fight: equips the newest piece of
// equipment in the bag that is not worn (the kill's drop) and is done once
// the bag's record is worn and the player wears it. Passes by when the bag
// holds no such piece; gives up when the answer has not come within ten
// seconds of wall-clock time (the server answers on its own clock).
class PilotEquipStep : public PilotStep {
 public:
  PilotEquipStep();

  Progress Advance() override;

  // The newest unworn equipment record of the bag, as an instance id; -1
  // when there is none.
  static std::int64_t NewestUnwornEquipment(MirelItems& items);

 private:
  bool Worn(MirelItems& items) const;

  std::int64_t itemId_ = -1;
  int itemKey_ = 0;
  std::chrono::steady_clock::time_point deadline_;
};
