#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "net/connector/records/quest.pb.h"

namespace google::protobuf {
class Message;
}

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// Quests in the field: the character's quests (its "quests" part, made
// from the scenario's quests) and what the client asks of them. The
// scenario lists each quest with the status it starts in, its missions
// (the monsters whose kills count and how many) and its reward items:
//
//   "quests": [{"id": "main_100_1_1", "status": 0,
//               "missions": [{"targets": [3001], "count": 1}],
//               "rewards": [{"key": 5001, "count": 2}]}]
//
// The login result of a selected character lists its quests. Accepting an
// offered (or given-up or failed) quest starts it, a kill of a mission's
// monster counts for each started quest (all missions done: the quest can
// be handed in), handing it in gives its reward items and completes it (the quest is deleted and
// listed as completed) and giving it up cancels it; every change is pushed
// as a quest update after the answer. The completed list and the rewards
// of the scenario's quests are answered as asked, and a tab's list (the
// mission window's) from the quests whose scenario entry names the tab
// ("tab", with its "subtab", 1 when left out), or of the quests the request
// names (a named quest the character handed in is listed as completed); a
// sub-tab list names the
// completed quests when asked to and the sub-tabs of the board tab it names
// from the scenario's quest boards:
//
//   "questBoards": {"floor": 1, "ad_cooltime": 0,
//                   "board": [{"key": 1, "status": 2, "title": "...", "quests": ["board_100_1"]}],
//                   "repeat": [{"key": 11, "status": 0, "grade": 1, "quests": ["repeat_100_1"]}]}
//
// A grade of a board is taken up (challenge: ready 0 to active 1) or given
// up (active to ready) by a sub-tab action; the character keeps the
// statuses ("subtabs" of its part) and the answer lists the changed grade.
// Where a quest leads on the world map comes from its "worldmap" entries.
//
// What the server refuses changes nothing and answers with the result: a
// quest the character does not have (kUnknownQuest), an action its status
// does not allow (kWrongStatus), a hand-in whose rewards the bag has no
// room for (kBagFull), an action the server does not serve (kRefused).
class DevFieldQuests {
 public:
  static constexpr const char* kFeature = "quests";
  static constexpr int kRefused = 1;
  static constexpr int kUnknownQuest = 2;
  static constexpr int kWrongStatus = 3;
  static constexpr int kBagFull = 4;

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // Whether the character has handed the quest in.
  static bool IsCompleted(const DevFieldCall& call, const std::string& questId);
  // Whether the character has taken the quest up and not yet handed it in.
  static bool IsAccepted(const DevFieldCall& call, const std::string& questId);
  // The quest the character follows (its auto-quest target, for the link),
  // while it has it taken up; empty when none.
  static std::string Followed(const DevFieldCall& call);
  // The scenario's entry of a quest; none when unknown.
  static const nlohmann::json* Definition(const DevFieldCall& call, const std::string& id);

 private:
  static void OnAction(DevFieldCall& call);
  static void OnCompletedList(DevFieldCall& call);
  static void OnSubTabList(DevFieldCall& call);
  static void OnSubTabAction(DevFieldCall& call);
  static void OnWorldmapInfo(DevFieldCall& call);
  // The scenario's board sub-tab of the key, in any board tab; none when unknown.
  static const nlohmann::json* SubTab(const DevFieldCall& call, int key);
  static void OnRewardInfo(DevFieldCall& call);
  static void OnTabList(DevFieldCall& call);
  static void OnSelect(const DevFieldCall& call, google::protobuf::Message& answer);
  static void OnKill(DevFieldCall& call, std::int64_t target);

  // The character's quests by id, made from the scenario on first use.
  static nlohmann::json& Quests(const DevFieldCall& call);
  static KVNF::Quest Record(const std::string& id, const nlohmann::json& quest);
  // The result of the action on the quest; the push of its change filled.
  static int Act(DevFieldCall& call, const KVNF::cs_quest_action_req& req, KVNF::sc_quest_update_push& push);
};

}  // namespace devfield
