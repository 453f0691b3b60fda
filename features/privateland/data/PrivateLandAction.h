#pragma once

#include <cstdint>

namespace Data::PrivateLand {

// The `action` of a housing action request and its answer.
enum class PrivateLandAction : std::int32_t {
  None = 0,
  EditModeStart = 1,
  EditModeSaveAndExit = 2,
  EditModeExit = 3,
  EditModeTemporarySave = 4,
  EditStateTemporaryRevert = 5,
  ObjectRemoveAll = 6,
  PrivateLandNeighborAdd = 7,
  PrivateLandNeighborRemove = 8,
  GameMachineOn = 9,
  GameMachineOff = 10,
  EquipItemMannequin = 11,
  DetachItemMannequin = 12,
  DetachAllItemMannequin = 13,
  ChangeItemMannequin = 14,
  GetItemInformMannequin = 15,
};

// The `context` of a housing action: none, or the answer clears the
// selection; the mannequin requests carry the target object id instead.
enum class PrivateLandContext : std::int64_t {
  None = 0,
  SelectDissolve = 1,
};
inline constexpr std::int64_t kContextSelectDissolve = static_cast<std::int64_t>(PrivateLandContext::SelectDissolve);

}  // namespace Data::PrivateLand
