#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/housing_exchange.pb.h"

namespace devfield {

class DevFieldCall;

// The game machines standing on each character's land. The land names the
// structures that are machines, with the chips each needs to run and its
// largest bet, and the chip item:
//
//   "privateLand": {..., "chipKey": 143, "machines": {"806": {"requireChip": 100, "maxBet": 10}}}
//
// The character's part ("privatelandmachines") keeps each machine's state
// by object id, {"status": 1, "coins": 0} (0 running, 1 closed, 2 in
// progress): a machine the land's objects hold without an entry stands
// closed and empty. The state is kept apart from the edit's objects so that
// the chips inside are never lost nor made twice: chips go into a machine
// only from the owner's own chips and come back to the owner when the
// machine is emptied, leaves the land in a save or removal, or does not
// come back when the edit is left without saving.
//
// The owner's requests, in its own land: switch on (9: a closed machine
// holding at least its required chips starts running), switch off (10: a
// running machine closes) and chip moves (16: `item_count` chips into the
// machine, or out of it when negative; a running machine keeps its
// required chips). A temporary save carries the machine state the owner
// set in edit mode (the new machine's status and chips, or the changed
// one's), charged and refunded the same way. Refused: a target that is no
// machine (kResultInvalidItem), a move of 0 chips or of more than the owner
// or the machine holds (kResultInvalidMoney), running without the
// required chips (kResultRequireChip), switching a machine already so
// (kResultStatus, the land's own status refusal).
class DevFieldPrivateLandMachines {
 public:
  static constexpr const char* kFeature = "privatelandmachines";
  static constexpr int kActionOn = 9;
  static constexpr int kActionOff = 10;
  static constexpr int kActionChips = 16;
  static constexpr int kRunning = 0;
  static constexpr int kClosed = 1;
  static constexpr int kDefaultChipKey = 143;
  static constexpr int kResultInvalidItem = 27;
  static constexpr int kResultRequireChip = 30;
  static constexpr int kResultInvalidMoney = 31;

  static bool CheckState(const nlohmann::json& part, std::string* why);
  // Whether a structure key is a machine of the land.
  static bool IsMachine(const DevFieldCall& call, int structureKey);
  // Switches or fills the machine `target_unique_id` of `objects`; 0 or the
  // refusal. Nothing changes on a refusal.
  static int OnAction(DevFieldCall& call, const KVNF::cs_housing_action_req& req, const nlohmann::json& objects);
  // The chips a temporary save moves and the states it sets, checked
  // against `after` (the objects once saved) and charged; 0 or the refusal,
  // with nothing charged nor changed on a refusal. `removed` are the ids
  // the save takes off the land: their chips come back.
  static int Save(DevFieldCall& call, const KVNF::cs_housing_action_req& req, const nlohmann::json& after,
                  const std::vector<int>& removed);
  // Gives back the chips of the machines whose ids `objects` no longer
  // holds and forgets them.
  static void Forget(DevFieldCall& call, const nlohmann::json& objects);
  // The state of the machine `object` in an item of the land's state.
  static void Fill(const DevFieldCall& call, const nlohmann::json& object,
                   KVNF::PCControlPrivateStage_State_Items& item);
};

}  // namespace devfield
