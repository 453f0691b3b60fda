/*
 * Moves a character straight to a place of the quest it is following. The request handler lets
 * Charge check everything, pick the place and take the scroll if one is due, then answers, and
 * moves the character only when the result is 0.
 */
#include "tools/devfield/DevFieldQuestTeleport.h"

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/connector/records/movement.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldQuests.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"
#include "tools/devfield/DevFieldWorldMap.h"

namespace devfield {

namespace {

constexpr int kQuestTakenUp = 2;

struct Place {
  std::string cuid;
  float pos[3] = {0, 0, 0};
};

// Looks the id up in the scenario's own map list answer; without that answer no place counts as a
// capsule.
bool IsCapsule(const DevFieldCall& call, const std::string& cuid) {
  const nlohmann::json& answers = call.Scenario().answers;
  if (!answers.contains("sc_mapdata_list_res")) return false;
  for (const nlohmann::json& map : answers.at("sc_mapdata_list_res").value("data", nlohmann::json::array())) {
    if (map.value("capsule", nlohmann::json::object()).value("cuid", "") == cuid) return true;
  }
  return false;
}

// Takes the first place that is for a quest taken up, lies on a capsule map and has a first point
// with three coordinates. Others are skipped, so one incomplete entry does not hide a usable one
// after it.
std::optional<Place> PlaceOf(const DevFieldCall& call, const nlohmann::json& quest) {
  for (const nlohmann::json& place : quest.value("worldmap", nlohmann::json::array())) {
    // A place without a status counts as one for a quest taken up.
    if (place.value("status", kQuestTakenUp) != kQuestTakenUp) continue;
    const std::string cuid = place.value("cuid", std::string());
    const nlohmann::json points = place.value("points", nlohmann::json::array());
    if (!IsCapsule(call, cuid) || points.empty() || !points.at(0).is_array() || points.at(0).size() < 3) continue;
    Place out{cuid};
    for (int i = 0; i < 3; ++i) out.pos[i] = points.at(0).at(i).get<float>();
    return out;
  }
  return std::nullopt;
}

}  // namespace

void DevFieldQuestTeleport::Register(DevFieldRegistry& registry) { registry.Add("cs_move_immediately_req", OnMove); }

void DevFieldQuestTeleport::OnMove(DevFieldCall& call) {
  KVNF::sc_move_immediately_res res;
  std::string cuid;
  float pos[3] = {0, 0, 0};
  res.set_result(Charge(call, cuid, pos));
  call.Answer(res);
  // After the answer: the client follows the entry there.
  if (res.result() == 0) call.World().MoveTo(call.Session(), cuid, std::string(), pos, 0);
}

// Returns 0 or the reason for refusal. The map id and position are written only on success, so the
// caller must not use them otherwise.
int DevFieldQuestTeleport::Charge(DevFieldCall& call, std::string& cuid, float pos[3]) {
  const DevFieldCharacter* state = call.State();
  if (!state || !call.Session().inField) return kNotInField;
  const std::string quest = DevFieldQuests::Followed(call);
  if (quest.empty()) return kNotFollowing;
  const nlohmann::json* definition = DevFieldQuests::Definition(call, quest);
  const std::optional<Place> to = definition ? PlaceOf(call, *definition) : std::nullopt;
  if (!to) return kNoPlace;
  const nlohmann::json& moves = call.Scenario().actorMoves;
  // The free level itself still travels free: with a free level of 10, level 10 pays nothing and
  // level 11 pays one scroll.
  if (state->level > moves.value("freeLevel", 0)) {
    const std::vector<DevItemCatalog::Count> scroll{{moves.value("scrollKey", DevFieldWorldMap::kDefaultScrollKey), 1}};
    // Payment is the last step that can fail, so no scroll is spent when there is nowhere to go.
    if (DevFieldItems::Exchange(call, scroll, {}, [](const std::vector<KVNF::InvenItem>&) {}) != 0) return kNoScroll;
  }
  cuid = to->cuid;
  for (int i = 0; i < 3; ++i) pos[i] = to->pos[i];
  return 0;
}

}  // namespace devfield
