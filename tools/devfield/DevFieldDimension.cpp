/*
 * Moves a character to another dimension by storing the wanted key in its feature part and then
 * sending it through a channel entry to the place where it already stands. A request passes
 * through Refusal first, and the part is written only when that returns 0. Afterwards OnRelayStart
 * and OnPlayer both read the part through Current, so the character's own view and the record
 * built for it name the same dimension. The part must be stored before the move, since the relay
 * start that follows reads it.
 */
#include "tools/devfield/DevFieldDimension.h"

#include "engine/io/Json.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/movement.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

void DevFieldDimension::Register(DevFieldRegistry& registry) {
  registry.Add("cs_change_dimension_capsule_req", OnChange);
  registry.AddAnswerPart("sc_channel_relaystart_res", OnRelayStart);
  registry.AddPlayerPart(OnPlayer);
  registry.AddState(kFeature, CheckState);
}

// A part without a key is valid, because Current then falls back to the record's dimension.
// {"key": 2} passes, while {"key": "2"} or a bare number fails. `why` may be null when the caller
// wants no reason.
bool DevFieldDimension::CheckState(const nlohmann::json& part, std::string* why) {
  const bool ok = part.is_object() && (!part.contains("key") || part.at("key").is_number_integer());
  if (!ok && why) *why = "the dimension part is not one: " + engine::Json::Excerpt(part);
  return ok;
}

int DevFieldDimension::Current(const DevFieldCharacter& state, int named) {
  const auto part = state.features.find(kFeature);
  if (part == state.features.end() || !part->is_object()) return named;
  const auto key = part->find("key");
  return key != part->end() && key->is_number_integer() ? key->get<int>() : named;
}

// The first map whose capsule has this cuid decides. A missing flag, an unknown capsule or absent
// map data all count as no.
bool DevFieldDimension::AllowsChange(const DevFieldCall& call, const std::string& capsule) {
  const nlohmann::json& answers = call.Scenario().answers;
  if (!answers.contains("sc_mapdata_list_res")) return false;
  const nlohmann::json data = answers.at("sc_mapdata_list_res").value("data", nlohmann::json::array());
  for (const nlohmann::json& map : data) {
    const nlohmann::json c = map.value("capsule", nlohmann::json::object());
    if (c.value("cuid", "") == capsule) return c.value("changeDimensionChannel", false);
  }
  return false;
}

bool DevFieldDimension::IsListed(const DevFieldCall& call, int dimension) {
  const nlohmann::json& answers = call.Scenario().answers;
  if (!answers.contains("sc_dimension_info_res")) return false;
  const nlohmann::json list = answers.at("sc_dimension_info_res").value("dimension_info", nlohmann::json::array());
  for (const nlohmann::json& row : list) {
    if (row.is_object() && row.value("key", 0) == dimension) return true;
  }
  return false;
}

// Returns 0 when the change may go ahead. The order decides which refusal is named: with
// dimensions 1 and 2 listed and the character in 1, asking for 9 gives kBadDimension and asking
// for 1 gives kSameDimension. In a capsule that forbids changes, asking for 1 gives kBadDimension
// as well, because that check comes first.
int DevFieldDimension::Refusal(const DevFieldCall& call, int dimension) {
  const DevFieldSession& session = call.Session();
  if (!call.State() || !session.relayStarted || session.capsule.empty()) return kNotInField;
  if (!AllowsChange(call, session.capsule) || !IsListed(call, dimension)) return kBadDimension;
  if (call.World().PlayerRecord(session).dimension() == dimension) return kSameDimension;
  return 0;
}

void DevFieldDimension::OnChange(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_change_dimension_capsule_req>();
  KVNF::sc_change_dimension_capsule_res res;
  res.set_context(req.context());
  res.set_dimension(req.dimension());
  const int refusal = Refusal(call, req.dimension());
  res.set_result(refusal);
  // Sent before the move, so the client has its result before the channel entry arrives.
  call.Answer(res);
  if (refusal != 0) return;
  call.Part(kFeature)["key"] = req.dimension();
  call.World().MarkChanged();
  // The same capsule at the same place, in the other dimension's channel.
  DevFieldSession& session = call.Session();
  const DevFieldCharacter& state = *call.State();
  call.World().MoveTo(session, session.capsule, session.room, state.pos, 0);
}

void DevFieldDimension::OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer) {
  const DevFieldCharacter* state = call.State();
  const DevFieldScenario::Character* pc = call.Character();
  if (!state || !pc) return;
  auto& relay = static_cast<KVNF::sc_channel_relaystart_res&>(answer);
  for (KVNF::PC& record : *relay.mutable_pc()) {
    // The control part describes the caller alone, so other players' records are passed over here.
    if (record.id() != pc->id) continue;
    record.set_dimension(Current(*state, record.dimension()));
    relay.mutable_control()->mutable_charinfo()->set_selected_dimension(record.dimension());
  }
}

void DevFieldDimension::OnPlayer(DevFieldCharacter& state, KVNF::PC& record) {
  record.set_dimension(Current(state, record.dimension()));
}

}  // namespace devfield
