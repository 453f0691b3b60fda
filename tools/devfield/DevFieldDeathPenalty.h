#pragma once

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The death-penalty debuff at a healing NPC. The dev world lays no death
// penalty on a character, so the question answers with the scenario's body
// (inactive unless the scenario says otherwise) and a removal is refused:
// there is nothing to remove and nothing is charged.
class DevFieldDeathPenalty {
 public:
  static constexpr int kActionQuery = 1;
  static constexpr int kActionRemove = 2;
  static constexpr int kResultNothingToRemove = 1;

  static void Register(DevFieldRegistry& registry);

 private:
  static void OnDeleteDebuff(DevFieldCall& call);
};

}  // namespace devfield
