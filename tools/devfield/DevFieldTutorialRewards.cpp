/*
 * Answers mode changes and offline reward lists, and builds on three answers given elsewhere:
 * relay start, play start and quest action. A character's locked contents and automatic play live
 * in its "progression" part, so what a quest or a mode change alters shows again at the next relay
 * start. That an offline reward was given is noted in the connection's own part instead. Changes
 * reach the client as a control update, sent after the state behind it is written.
 */
#include "tools/devfield/DevFieldTutorialRewards.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/io/Json.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/shop.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"
#include "tools/devfield/DevItemCatalog.h"

namespace devfield {

namespace {

// The automatic play's states and the mode-change actions.
constexpr int kAINone = 0, kAIAttack = 1, kAISuppress = 2;
constexpr int kActionAutoMode = 1, kActionHunting = 2;
constexpr int kQuestComplete = 3;
constexpr int kOfflineReward = 1, kExtraReward = 2;

void PushControlUpdate(const DevFieldCall& call, const KVNF::PCControlUpdate& update) {
  KVNF::sc_channel_update_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  *push.add_controlupdate() = update;
  // After the answer that caused it.
  call.Push(push, 1);
}

// Shows the entries, `times` over, in the reward and adds them to what is given.
void AddItems(const nlohmann::json& entries, std::int64_t times, KVNF::PCControlOfflineReward& reward,
              std::vector<DevItemCatalog::Count>& given) {
  for (const nlohmann::json& entry : entries) {
    KVNF::Item& item = *reward.add_rewards()->mutable_item();
    item.set_key(entry.value("key", 0));
    // The multiplied count is both shown and collected, so the two agree: a count of 3 taken 2
    // times gives 6. Missing keys and counts read as 0.
    item.set_count(entry.value("count", std::int64_t{0}) * times);
    given.push_back({item.key(), item.count()});
  }
}

}  // namespace

void DevFieldTutorialRewards::Register(DevFieldRegistry& registry) {
  registry.Add("cs_pc_mode_change_req", OnModeChange);
  registry.Add("cs_offline_reward_list_req", OnOfflineRewardList);
  // These three are handed an answer built elsewhere, to add to or act on; the two handlers above
  // must answer themselves.
  registry.AddAnswerPart("sc_channel_relaystart_res", OnRelayStart);
  registry.AddAnswerPart("sc_channel_playstart_res", OnPlayStart);
  registry.AddAnswerPart("sc_quest_action_res", OnQuestAction);
  registry.AddState(kFeature, CheckState);
}

// Both fields may be missing: the list then counts as empty and "ai" as 0. Locked keys must fit 32
// bits because OnRelayStart reads them as int. `why` may be null.
bool DevFieldTutorialRewards::CheckState(const nlohmann::json& part, std::string* why) {
  const nlohmann::json locked = part.value("locked", nlohmann::json::array());
  const auto whole = [](const nlohmann::json& k) { return engine::Json::Integer(k, INT32_MIN, INT32_MAX).has_value(); };
  const bool ok = locked.is_array() && std::all_of(locked.begin(), locked.end(), whole) &&
                  engine::Json::Integer(part.value("ai", nlohmann::json(0)), 0, INT32_MAX);
  if (!ok && why) *why = "the progression part is not one: " + engine::Json::Excerpt(part);
  return ok;
}

// Returns a reference into the character's part, so edits are kept and the scenario stays as it
// was. A list that has become empty still counts as present and is not filled again, which keeps
// unlocked contents unlocked.
nlohmann::json& DevFieldTutorialRewards::Locked(const DevFieldCall& call) {
  nlohmann::json& part = call.Part(kFeature);
  if (!part.contains("locked")) {
    part["locked"] = call.Scenario().progression.value("locked", nlohmann::json::array());
  }
  return part["locked"];
}

void DevFieldTutorialRewards::OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer) {
  if (!call.State()) return;
  KVNF::PCControl& control = *static_cast<KVNF::sc_channel_relaystart_res&>(answer).mutable_control();
  for (const nlohmann::json& key : Locked(call)) control.add_locked_contents_key(key.get<int>());
  control.mutable_ai_state()->set_type(call.Part(kFeature).value("ai", kAINone));
}

// Any action is echoed back, but just the two named ones touch the automatic play.
void DevFieldTutorialRewards::OnModeChange(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_pc_mode_change_req>();
  KVNF::sc_pc_mode_change_res res;
  res.set_context(req.context());
  res.set_action(req.action());
  res.set_value(req.value());
  res.set_str_value(req.str_value());
  call.Answer(res);
  if (!call.State() || (req.action() != kActionAutoMode && req.action() != kActionHunting)) return;
  const int on = req.action() == kActionAutoMode ? kAIAttack : kAISuppress;
  // One value holds both modes, so switching either off ends the other too: action 1 with value 1
  // gives 1, action 2 with value 1 gives 2, and value 0 gives 0 for both.
  const int state = req.value() != 0 ? on : kAINone;
  call.Part(kFeature)["ai"] = state;
  call.World().MarkChanged();
  KVNF::PCControlUpdate update;
  update.mutable_update_ai_state()->set_type(state);
  PushControlUpdate(call, update);
}

void DevFieldTutorialRewards::OnOfflineRewardList(DevFieldCall& call) {
  const nlohmann::json offline = call.Scenario().progression.value("offline", nlohmann::json::object());
  KVNF::sc_offline_reward_list_res res;
  res.set_current_reward_level(offline.value("level", 0));
  for (const nlohmann::json& level : offline.value("levels", nlohmann::json::array())) {
    KVNF::OfflineRewerdListUnit& unit = *res.add_rewards();
    unit.set_level(level.value("level", 0));
    for (const nlohmann::json& entry : level.value("perMinute", nlohmann::json::array())) {
      KVNF::Item& item = *unit.add_rewards()->mutable_item();
      item.set_key(entry.value("key", 0));
      item.set_count(entry.value("count", std::int64_t{0}));
    }
  }
  // The character's servants as the servants' part keeps them, else as the
  // scenario gives them.
  nlohmann::json servants = nlohmann::json::array();
  if (call.State()) servants = call.Part("servants").value("list", nlohmann::json::array());
  // Tests the list, not the state, so a character whose kept list is empty shows the scenario's
  // servants as well.
  if (servants.empty()) {
    servants = call.Scenario().servants.value("owned", nlohmann::json::array());
  }
  for (const nlohmann::json& servant : servants) {
    KVNF::ThumbnailMonster& data = *res.add_monsterinfos()->mutable_data();
    data.set_actor_key(servant.value("actorKey", 0));
    data.set_rank(servant.value("rank", 1));
    data.set_level(servant.value("level", 1));
  }
  call.Answer(res);
}

void DevFieldTutorialRewards::OnQuestAction(const DevFieldCall& call, google::protobuf::Message& answer) {
  const auto& res = static_cast<const KVNF::sc_quest_action_res&>(answer);
  if (!call.State() || res.action() != kQuestComplete) return;
  nlohmann::json& locked = Locked(call);
  KVNF::PCControlUpdate update;
  for (const nlohmann::json& unlock : call.Scenario().progression.value("unlocks", nlohmann::json::array())) {
    const int key = unlock.value("key", 0);
    auto at = std::find(locked.begin(), locked.end(), key);
    // The key must still be locked, so completing the quest again unlocks nothing twice.
    if (unlock.value("quest", std::string()) != res.quest_id() || at == locked.end()) continue;
    locked.erase(at);
    const int next = unlock.value("next", 0);
    // The next stage joins at once, so a later entry of the same quest can unlock it in this pass:
    // with 71 leading to 72, then 72 to 0, both are gone at the end.
    if (next != 0) locked.push_back(next);
    KVNF::PCControlUnlockedContents& entry = *update.add_locked_contents();
    entry.set_contents_type(unlock.value("contentsType", 0));
    entry.set_unlocked_contents_key(key);
    entry.set_locked_contents_key(next);
  }
  if (update.locked_contents_size() == 0) return;
  call.World().MarkChanged();
  PushControlUpdate(call, update);
}

void DevFieldTutorialRewards::OnPlayStart(const DevFieldCall& call, google::protobuf::Message& answer) {
  const auto& res = static_cast<const KVNF::sc_channel_playstart_res&>(answer);
  const nlohmann::json offline = call.Scenario().progression.value("offline", nlohmann::json());
  nlohmann::json& link = call.LinkPart(kFeature);
  if (!call.State() || !offline.is_object() || res.result() != 0 || link.value("offlineGiven", false)) return;
  // Set after the result check, so a failed play start does not use up the reward.
  link["offlineGiven"] = true;
  const std::int64_t maxSec = offline.value("maxSec", std::int64_t{0});
  // A missing "maxSec" is 0 and gives nothing. With 50000 seconds away and a limit of 43200, 43200
  // count, which makes 720 minutes.
  const std::int64_t away = std::min(offline.value("awaySec", std::int64_t{0}), maxSec);
  if (away <= 0) return;
  KVNF::PCControlUpdate update;
  KVNF::PCControlOfflineReward& reward = *update.add_offline_reward();
  reward.set_reward_type(kOfflineReward);
  reward.set_offline_sec(away);
  reward.set_max_sec(maxSec);
  std::vector<DevItemCatalog::Count> given;
  AddItems(offline.value("perMinute", nlohmann::json::array()), away / 60, reward, given);
  const nlohmann::json extra = offline.value("extra", nlohmann::json::array());
  if (!extra.empty()) {
    KVNF::PCControlOfflineReward& bonus = *update.add_offline_reward();
    bonus.set_reward_type(kExtraReward);
    // The extra does not grow with the time away. It joins the same list, so one Give covers both
    // entries.
    AddItems(extra, 1, bonus, given);
  }
  // The reward is the server's: it goes into the bag as it is shown.
  DevFieldCall mine(call.World(), call.Session(), call.RequestRecord(), [](google::protobuf::Message&) {});
  // Given before the push that shows it. The call made for this has an answer callback that does
  // nothing, since the play start has its own answer.
  DevFieldItems::Give(mine, given, "the offline rewards");
  PushControlUpdate(call, update);
}

}  // namespace devfield
