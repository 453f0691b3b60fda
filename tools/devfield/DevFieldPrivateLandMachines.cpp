/*
 * Keeps the chips and running state of the machines on a private land and settles each change
 * against the owner's inventory. A request is matched to a machine by object id and structure key,
 * its new state is worked out in a copy, and that copy is written only once the chips have moved,
 * so a refusal leaves both sides as they were. OnAction changes one machine, Save nets a whole
 * edit into one exchange, and Forget refunds machines that are gone from the objects. They share
 * the character's feature part, reached through States.
 */
#include "tools/devfield/DevFieldPrivateLandMachines.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldPrivateLand.h"

namespace devfield {

namespace {
namespace land_machines {

using Json = nlohmann::json;

constexpr const char* kTag = "DevFieldPrivateLandMachines";

// A working copy: changing it has no effect until Keep writes it back. The defaults are what a
// machine without an entry counts as.
struct MachineState {
  int status = DevFieldPrivateLandMachines::kClosed;
  std::int64_t coins = 0;
};

// The land's row of a machine structure; null for any other structure.
const Json* MachineRow(const DevFieldCall& call, int structureKey) {
  const Json& land = DevFieldPrivateLand::Land(call);
  if (!land.contains("machines") || !land.at("machines").is_object()) return nullptr;
  const Json& machines = land.at("machines");
  // JSON object keys are strings, so structure 806 is looked up as "806".
  const auto row = machines.find(std::to_string(structureKey));
  // A row that is not an object counts as absent, so RequiredChips can call value() on the result
  // without a type error.
  return row != machines.end() && row->is_object() ? &*row : nullptr;
}

// A machine whose row has no requireChip needs 0 chips and may therefore run empty.
std::int64_t RequiredChips(const DevFieldCall& call, int structureKey) {
  const Json* row = MachineRow(call, structureKey);
  return row ? row->value("requireChip", std::int64_t{0}) : 0;
}

// Returns a live reference into the character's part, so writes through it stay. A part that is
// not an object yet becomes an empty one first, so that callers can index it by id.
Json& States(const DevFieldCall& call) {
  Json& part = call.Part(DevFieldPrivateLandMachines::kFeature);
  if (!part.is_object()) part = Json::object();
  return part;
}

MachineState StateOf(const DevFieldCall& call, int id) {
  const Json& states = States(call);
  const auto kept = states.find(std::to_string(id));
  if (kept == states.end()) return {};
  return {kept->value("status", DevFieldPrivateLandMachines::kClosed), kept->value("coins", std::int64_t{0})};
}

void Keep(const DevFieldCall& call, int id, const MachineState& state) {
  States(call)[std::to_string(id)] = Json{{"status", state.status}, {"coins", state.coins}};
}

// Entries that are not objects are skipped, since value() would throw on them. The pointer leads
// into `objects` and holds only while that array is unchanged.
const Json* FindObject(const Json& objects, int id) {
  const auto found = std::find_if(objects.begin(), objects.end(),
                                  [id](const Json& o) { return o.is_object() && o.value("id", 0) == id; });
  return found != objects.end() ? &*found : nullptr;
}

// Moves chips between the owner and its machines: a positive count leaves
// the owner, a negative one comes back to it. False when the owner holds
// too few or they do not fit; then nothing moved.
bool MoveChips(DevFieldCall& call, std::int64_t count) {
  if (count == 0) return true;
  const int chip = DevFieldPrivateLand::Land(call).value("chipKey", DevFieldPrivateLandMachines::kDefaultChipKey);
  // The amount is passed without its sign, which only picks the side: 150 puts 150 chips on the
  // giving side, -50 puts 50 on the receiving side.
  const std::vector<DevItemCatalog::Count> chips{{chip, count > 0 ? count : -count}};
  const auto none = std::vector<DevItemCatalog::Count>{};
  return DevFieldItems::Exchange(call, count > 0 ? chips : none, count > 0 ? none : chips,
                                 [](const std::vector<KVNF::InvenItem>&) {}) == 0;
}

// The state a save asks of a machine, from `from`: the chips it holds and
// whether it runs (the server alone puts it in progress). The refusal, or 0.
int Apply(const DevFieldCall& call, int structureKey, const KVNF::Housing_Structure_Data_Game& game,
          MachineState& state) {
  // Refused before `state` is touched, because a negative amount would count as a refund in Save's
  // sum.
  if (game.money_count() < 0) return DevFieldPrivateLandMachines::kResultInvalidMoney;
  state.coins = game.money_count();
  if (game.status() == DevFieldPrivateLandMachines::kRunning || game.status() == DevFieldPrivateLandMachines::kClosed) {
    state.status = game.status();
  }
  // Tested on the resulting state, not just on a switch to running: a running machine that needs
  // 100 chips is refused when a save lowers it to 60.
  if (state.status == DevFieldPrivateLandMachines::kRunning && state.coins < RequiredChips(call, structureKey)) {
    return DevFieldPrivateLandMachines::kResultRequireChip;
  }
  return 0;
}

}  // namespace land_machines
}  // namespace

// Ids of at most nine digits fit in an int, which Forget relies on when it calls std::stoi. A
// missing field reads as null and fails the integer test, and the && chain stops there, so at() is
// reached only for a field that exists.
bool DevFieldPrivateLandMachines::CheckState(const nlohmann::json& part, std::string* why) {
  bool ok = part.is_object();
  if (ok) {
    for (const auto& [id, state] : part.items()) {
      ok = ok && !id.empty() && id.size() < 10 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }) && state.is_object() &&
           state.value("status", nlohmann::json()).is_number_integer() &&
           state.value("coins", nlohmann::json()).is_number_integer() && state.at("coins").get<std::int64_t>() >= 0;
    }
  }
  if (!ok && why)
    *why = "\"privatelandmachines\" maps object ids (decimal) to {\"status\", \"coins\"} with coins of 0 or more";
  return ok;
}

bool DevFieldPrivateLandMachines::IsMachine(const DevFieldCall& call, int structureKey) {
  return land_machines::MachineRow(call, structureKey) != nullptr;
}

int DevFieldPrivateLandMachines::OnAction(DevFieldCall& call, const KVNF::cs_housing_action_req& req,
                                          const nlohmann::json& objects) {
  const int id = req.target_unique_id();
  const nlohmann::json* object = land_machines::FindObject(objects, id);
  if (object == nullptr || !IsMachine(call, object->value("key", 0))) return kResultInvalidItem;
  const std::int64_t required = land_machines::RequiredChips(call, object->value("key", 0));
  land_machines::MachineState state = land_machines::StateOf(call, id);
  switch (req.action()) {
    case kActionOn:
      // Starting needs a closed machine and closing needs a running one, so a machine in progress
      // refuses both switches.
      if (state.status != kClosed) return DevFieldPrivateLand::kResultStatus;
      if (state.coins < required) return kResultRequireChip;
      state.status = kRunning;
      break;
    case kActionOff:
      if (state.status != kRunning) return DevFieldPrivateLand::kResultStatus;
      state.status = kClosed;
      break;
    default: {
      const std::int64_t count = req.item_count();
      // Taken out: no more than the machine holds (compared without negating the count).
      if (count == 0 || count < -state.coins) return kResultInvalidMoney;
      // With 150 chips inside and 100 required, -60 would leave 90 and is refused, while -50
      // leaves exactly 100 and passes. A closed machine may be emptied completely.
      if (state.status == kRunning && state.coins + count < required) return kResultRequireChip;
      if (!land_machines::MoveChips(call, count)) return kResultInvalidMoney;
      state.coins += count;
    }
  }
  land_machines::Keep(call, id, state);
  return 0;
}

int DevFieldPrivateLandMachines::Save(DevFieldCall& call, const KVNF::cs_housing_action_req& req,
                                      const nlohmann::json& after, const std::vector<int>& removed) {
  std::map<int, land_machines::MachineState> states;
  std::int64_t charged = 0;
  for (const auto& add : req.add_housing_data()) {
    const int key = add.data().structure();
    if (!IsMachine(call, key)) continue;
    // A placed machine is staged closed and empty even without game data, so it gets an entry of
    // its own.
    land_machines::MachineState& state = states[add.data().uniqueid()] = land_machines::MachineState{};
    if (!add.has_game()) continue;
    if (const int refused = land_machines::Apply(call, key, add.game(), state)) return refused;
    charged += state.coins;
  }
  for (const auto& update : req.update_housing_data()) {
    const int id = update.data().uniqueid();
    const nlohmann::json* object = land_machines::FindObject(after, id);
    if (object == nullptr || update.game_size() == 0 || !IsMachine(call, object->value("key", 0))) continue;
    const auto before = states.find(id);
    // An id staged earlier in this save goes on from its staged state, so only the difference is
    // charged: 50 when added and 80 in an update make 50 + 30.
    land_machines::MachineState state = before != states.end() ? before->second : land_machines::StateOf(call, id);
    const std::int64_t held = state.coins;
    // When an update carries several game records, the last one decides.
    if (const int refused =
            land_machines::Apply(call, object->value("key", 0), update.game(update.game_size() - 1), state)) {
      return refused;
    }
    charged += state.coins - held;
    states[id] = state;
  }
  std::vector<int> emptied;
  for (int id : removed) {
    if (land_machines::FindObject(after, id) != nullptr) continue;
    const auto staged = states.find(id);
    // A machine placed with 50 chips and removed in the same save adds 50 and subtracts 50 again,
    // so the owner pays nothing for it.
    charged -= staged != states.end() ? staged->second.coins : land_machines::StateOf(call, id).coins;
    states.erase(id);
    emptied.push_back(id);
  }
  // One exchange covers the net sum: putting 100 into one machine while removing another that
  // holds 40 asks the owner for 60. Nothing is kept before this point, so a refusal needs no undo.
  if (!land_machines::MoveChips(call, charged)) return kResultInvalidMoney;
  for (const auto& [id, state] : states) land_machines::Keep(call, id, state);
  for (int id : emptied) land_machines::States(call).erase(std::to_string(id));
  return 0;
}

void DevFieldPrivateLandMachines::Forget(DevFieldCall& call, const nlohmann::json& objects) {
  nlohmann::json& states = land_machines::States(call);
  // Ids are collected first because erasing an entry during the walk would invalidate the
  // iterator.
  std::vector<std::string> gone;
  std::int64_t back = 0;
  for (const auto& [id, state] : states.items()) {
    if (land_machines::FindObject(objects, std::stoi(id)) != nullptr) continue;
    back += state.value("coins", std::int64_t{0});
    gone.push_back(id);
  }
  if (!land_machines::MoveChips(call, -back)) {
    // The machines stay kept with their chips rather than lose them.
    engine::Log::Error(land_machines::kTag, "the chips of machines taken off the land did not fit back: {}", back);
    return;
  }
  for (const std::string& id : gone) states.erase(id);
}

void DevFieldPrivateLandMachines::Fill(const DevFieldCall& call, const nlohmann::json& object,
                                       KVNF::PCControlPrivateStage_State_Items& item) {
  // For other structures the game fields of the item stay unset.
  if (!IsMachine(call, object.value("key", 0))) return;
  const land_machines::MachineState state = land_machines::StateOf(call, object.value("id", 0));
  item.set_game_status(state.status);
  item.set_game_money_count(state.coins);
}

}  // namespace devfield
