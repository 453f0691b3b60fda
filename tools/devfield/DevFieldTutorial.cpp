/*
 * Chooses which tutorial a character sees first and records what the client reports about it.
 * Register ties the handlers to the messages: a play start pushes the catalogue, interaction
 * reports fill the character's part, and a start request is recorded and answered. The "finished"
 * list written by the reports is what Catalogue reads at the next push, so a finished tutorial no
 * longer comes to the front.
 */
#include "tools/devfield/DevFieldTutorial.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/util/json_util.h>

#include "engine/core/Log.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/quest.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"

namespace devfield {

namespace {

constexpr const char* kTag = "devfield";

// A missing list, or one that is not an array, holds nothing, so a new character has finished no
// tutorial. JSON numbers compare by value, so a key read from a file as unsigned still equals the
// int given.
bool Contains(const nlohmann::json& part, const char* list, int key) {
  const auto it = part.find(list);
  if (it == part.end() || !it->is_array()) return false;
  return std::find(it->begin(), it->end(), nlohmann::json(key)) != it->end();
}

// Whether the scenario has a tutorial of that key: only those are recorded.
bool Known(const nlohmann::json& tutorials, std::int64_t key) {
  // The type is tested before get, so an odd scenario entry is passed over instead of throwing.
  // Keys compare as 64-bit numbers, before any cut to int.
  if (!tutorials.is_array()) return false;
  return std::any_of(tutorials.begin(), tutorials.end(), [&](const nlohmann::json& t) {
    return t.is_object() && t.contains("key") && t.at("key").is_number_integer() && t.at("key").get<std::int64_t>() == key;
  });
}

}  // namespace

void DevFieldTutorial::Register(DevFieldRegistry& registry) {
  // The answer message is left as it is; the hook only uses the moment to queue a push of its own.
  registry.AddAnswerPart("sc_channel_playstart_res",
                         [](const DevFieldCall& call, google::protobuf::Message&) { OnPlayStart(call); });
  registry.Add("cs_ui_interaction_push", OnInteraction);
  registry.Add("cs_tutorial_start_req", OnStartRequest);
  registry.AddState(kFeature, CheckState);
}

bool DevFieldTutorial::Catalogue(const nlohmann::json& tutorials, const nlohmann::json& part,
                                 KVNF::sc_channel_update_push& push, const std::string& trigger) {
  std::vector<KVNF::TutorialDisplay> records;
  std::vector<std::string> triggers;
  // Each body is a copy, as the trigger is erased from it and the scenario must keep its own.
  for (nlohmann::json body : tutorials) {
    const bool triggered = body.is_object() && body.contains("trigger") && body.at("trigger").is_string();
    const std::string on = triggered ? body.at("trigger").get<std::string>() : std::string();
    // The protobuf JSON parser refuses unknown fields by default, so a trigger left in would cost
    // the whole record.
    if (body.is_object()) body.erase("trigger");
    KVNF::TutorialDisplay record;
    if (!google::protobuf::util::JsonStringToMessage(body.dump(), &record).ok()) {
      engine::Log::Warning(kTag, "a scenario tutorial does not fit the record");
      continue;
    }
    // Both vectors grow together, after the skip above, so one index means the same tutorial in
    // each.
    records.push_back(std::move(record));
    triggers.push_back(on);
  }
  std::size_t front = 0;
  // Stops at the first record that has the wanted trigger and is not finished. With keys 10, 11,
  // 12 of the same trigger and 10 finished, front ends at 1.
  while (front < records.size() && (triggers[front] != trigger || Contains(part, "finished", records[front].key()))) {
    ++front;
  }
  // Returns before anything is added, so the push is still untouched when the answer is false.
  if (front == records.size()) return false;
  const auto first = records.begin() + static_cast<std::ptrdiff_t>(front);
  // Moves one record forward and keeps the order of the others: 10, 11, 12 with front 1 becomes
  // 11, 10, 12. Finished tutorials and those of other triggers are still sent, behind it.
  std::rotate(records.begin(), first, first + 1);
  for (KVNF::TutorialDisplay& record : records) *push.add_tutorial() = std::move(record);
  return true;
}

void DevFieldTutorial::OnPlayStart(const DevFieldCall& call) { PushOn(call, std::string()); }

void DevFieldTutorial::PushOn(const DevFieldCall& call, const std::string& trigger) {
  if (!call.State()) return;
  KVNF::sc_channel_update_push push;
  if (Catalogue(call.Scenario().tutorials, call.Part(kFeature), push, trigger)) call.Push(push, kPushDelayMs);
}

void DevFieldTutorial::Remember(nlohmann::json& part, const char* list, int key) {
  // A part not yet used may be null or another type; indexing a JSON value such as a number by
  // name would throw, so it is made an object first.
  if (!part.is_object()) part = nlohmann::json::object();
  nlohmann::json& keys = part[list];
  if (!keys.is_array()) keys = nlohmann::json::array();
  if (std::find(keys.begin(), keys.end(), nlohmann::json(key)) == keys.end()) keys.push_back(key);
}

void DevFieldTutorial::OnInteraction(DevFieldCall& call) {
  const auto& push = call.Request<KVNF::cs_ui_interaction_push>();
  // Known comes before the casts to int below, so only keys found in the scenario are stored.
  if (push.ui_tagid() != "tutorial" || !call.State() || !Known(call.Scenario().tutorials, push.event_value())) return;
  if (push.event_type() == 0) Remember(call.Part(kFeature), "started", static_cast<int>(push.event_value()));
  // Start and finish are separate lists: a finish is recorded even if no start was reported, and
  // any other event type records nothing.
  if (push.event_type() == 1) Remember(call.Part(kFeature), "finished", static_cast<int>(push.event_value()));
}

void DevFieldTutorial::OnStartRequest(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_tutorial_start_req>();
  KVNF::sc_tutorial_start_res res;
  res.set_context(req.context());
  res.set_key(req.key());
  res.set_step(req.step());
  res.set_quest_id(req.quest_id());
  // Only the recording depends on the state and the scenario; the answer below goes out for an
  // unknown key too.
  if (call.State() && Known(call.Scenario().tutorials, req.key())) {
    nlohmann::json& part = call.Part(kFeature);
    if (!part.is_object()) part = nlohmann::json::object();
    nlohmann::json& requests = part["startRequests"];
    if (!requests.is_array()) requests = nlohmann::json::array();
    const nlohmann::json request = {{"key", req.key()}, {"step", req.step()}};
    // Key and step are compared as a pair: key 11 at steps 0 and 1 makes two entries, while step 0
    // asked again adds none.
    if (std::find(requests.begin(), requests.end(), request) == requests.end()) requests.push_back(request);
  }
  call.Answer(res);
}

bool DevFieldTutorial::CheckState(const nlohmann::json& part, std::string* why) {
  if (!part.is_object()) {
    if (why) *why = "the tutorial part is not an object";
    return false;
  }
  for (const char* list : {"started", "finished"}) {
    const auto it = part.find(list);
    // A list that is absent is fine, as it is created only with its first report; an empty one
    // passes too.
    if (it == part.end()) continue;
    const bool ok = it->is_array() && std::all_of(it->begin(), it->end(), [](const auto& v) { return v.is_number_integer(); });
    if (!ok) {
      if (why) *why = std::string("the tutorial part's ") + list + " is not a list of keys";
      return false;
    }
  }
  return true;
}

}  // namespace devfield
