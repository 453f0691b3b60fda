#pragma once

#include <chrono>
#include <cstdint>
#include <set>

#include "services/PilotStep.h"

// The pilot's "tooltip" step, after the kill: it opens the twin tooltip of
// the piece of equipment the kill's loot brought into the bag (the one
// that comes within half a second, else the bag's newest unworn piece),
// compared with what the player wears in its slot, as a touch on its icon
// does; the capture shows it, and the tooltip closes when the road goes on.
// Without unworn equipment in the bag the step is passed by.
class PilotTooltipStep : public PilotStep {
 public:
  PilotTooltipStep();

  Progress Advance() override;
  void Leave() override;

 private:
  static constexpr int kBag = 2;

  // The bag's equipment not worn; its ids in `ids`.
  static void UnwornEquipment(std::set<std::int64_t>& ids);
  bool OpenTheTwinTooltip(std::int64_t id);

  bool started_ = false;
  std::set<std::int64_t> before_;
  std::chrono::steady_clock::time_point deadline_;
};
