#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/connector/records/guild.pb.h"

namespace devfield {

class DevFieldCall;
class DevFieldCharacter;
class DevFieldRegistry;
class DevFieldWorld;

// Guilds in the field, shared by every character of the world. Each guild
// lives in its founder's "guild" part ("founded": name, level, texts,
// settings, attendance of the day, chosen skills); every character's part
// names the guild it belongs to with its grade, the guilds it applied to
// with its message, and the days of its last attendance and reward:
//
//   {"guild": 5001, "grade": 3, "joined": 1767000000000, "attended": 20451,
//    "rewarded": 0, "applied": [{"guild": 5002, "msg": "hi"}],
//    "founded": {"id": 5001, "name": "Wolves", ...}}
//
// The one guild action request is answered by its action: founding
// (the founder is its captain), the recommended, searched and asked-for
// guilds, joining (at once for a guild that lets players in, else an
// application the staff approves), leaving or taking back an application,
// the member and applicant lists, grades (a captain hands the captaincy
// on), expelling, the day's attendance and its reward, the settings, the
// notice and the introduction, the chosen guild skills and the captain's
// call to the ordeal tower, pushed to the guild's other members in play.
//
// Founding takes the scenario's price from the founder, "guild":
// {"createPrice": {"key": 101, "count": 100}}; a founder short of it is
// refused (kNoMoney).
//
// Who may do what is decided from the session's own character, never from
// the request: staff and captain approve and expel members of lower grade,
// only the captain changes grades, settings, texts and skills and calls the
// members. A refusal changes nothing and answers with its result code.
//
// The guild skills follow the scenario's rows, one per guild level and
// growth level, with what reaching that growth level takes from the
// captain's items and what changing the chosen skill takes:
//
//   "guildSkills": {"rows": [{"level": 1, "grow": 1, "need": [{"key": 101, "count": 100}],
//                             "reselect": [{"key": 101, "count": 50}]}]}
//
// A growth goes one level up to a level that has its row, paid with the
// row's "need"; the first choice of a skill costs the "need" of the group's
// row (its first growth level's before any growth), a change its
// "reselect". A jump, a level past the last row, a level above the guild's
// (kLackLevel) or a cost the captain cannot pay is refused.
class DevFieldGuild {
 public:
  static constexpr const char* kFeature = "guild";
  static constexpr int kNameTaken = 0x20003;
  static constexpr int kAlreadyMember = 0x20005;
  static constexpr int kFull = 0x20006;
  static constexpr int kTooManyApplications = 0x20007;
  static constexpr int kNoGuild = 0x2000A;
  static constexpr int kNoRight = 0x2000B;
  static constexpr int kRefused = 0x2000C;
  static constexpr int kAttended = 0x20010;
  static constexpr int kRewarded = 0x20011;
  static constexpr int kNotAttended = 0x20015;
  static constexpr int kBadText = 0x2001F;
  static constexpr int kLackLevel = 0x20025;
  static constexpr int kNoMoney = 0x20026;
  static constexpr int kSkillSlots = 5;
  static constexpr int kMaxMembers = 30;
  static constexpr int kMaxApplications = 3;
  static constexpr std::int64_t kFirstGuildId = 5001;
  static constexpr std::size_t kNameUnitsMin = 2, kNameUnitsMax = 15;
  static constexpr std::size_t kTextMax = 200;

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // The members of the character's guild, itself among them; none when it
  // is no member of one (an applicant is not).
  static std::vector<std::int64_t> CrewOf(DevFieldWorld& world, std::int64_t character);
  // The alliance group of the character's guild (0 when it is in no guild
  // or its guild in no alliance): the scenario's alliance part names the
  // guilds of each group by name, "guildGroups": {"Wolves": 7}.
  static std::int64_t AllianceGroupOf(DevFieldWorld& world, std::int64_t character);

 private:
  struct Member {
    DevFieldCharacter* state = nullptr;
    nlohmann::json* part = nullptr;
  };

  static void OnAction(DevFieldCall& call);
  // The result of the action, its answer filled.
  static int Act(DevFieldCall& call, const KVNF::cs_guild_action_req& req, KVNF::sc_guild_action_res& res);
  static int Create(DevFieldCall& call, const KVNF::cs_guild_action_req& req, KVNF::sc_guild_action_res& res);
  static int Join(DevFieldCall& call, const KVNF::cs_guild_action_req& req, KVNF::sc_guild_action_res& res);
  static int Withdraw(DevFieldCall& call, const KVNF::cs_guild_action_req& req);
  static int Approve(DevFieldCall& call, const KVNF::cs_guild_action_req& req, KVNF::sc_guild_action_res& res);
  static int KickOut(DevFieldCall& call, const KVNF::cs_guild_action_req& req, KVNF::sc_guild_action_res& res);
  static int Attend(DevFieldCall& call, bool reward, KVNF::sc_guild_action_res& res);
  static int Captains(DevFieldCall& call, const KVNF::cs_guild_action_req& req, KVNF::sc_guild_action_res& res);
  static int Skills(DevFieldCall& call, const KVNF::cs_guild_action_req& req, KVNF::sc_guild_action_res& res);
  static int Grow(DevFieldCall& call, const KVNF::cs_guild_action_req& req, nlohmann::json& level);
  static int Select(DevFieldCall& call, const KVNF::cs_guild_action_req& req, nlohmann::json& level);
  // The scenario's row of a guild level's skill group at a growth level; none.
  static const nlohmann::json* SkillRow(const DevFieldCall& call, int guildLevel, int grow);
  // Takes the cost (a count or a list of them) from the caller's items; its result.
  static int Pay(DevFieldCall& call, const nlohmann::json& cost);
  static void CallMembers(DevFieldCall& call);

  // The guild's object in its founder's part; none for an unknown id.
  static nlohmann::json* Guild(DevFieldWorld& world, std::int64_t id);
  static std::vector<nlohmann::json*> Guilds(DevFieldWorld& world);
  // Members of the guild (grade above 0) or, with `applicants`, those who applied.
  static std::vector<Member> Members(DevFieldWorld& world, std::int64_t guildId, bool applicants);
  static Member Find(DevFieldWorld& world, std::int64_t characterId);
  // The alliance group of a guild record by its name; 0 for none.
  static std::int64_t AllianceGroup(const DevFieldWorld& world, const nlohmann::json& guild);
  static nlohmann::json& PartOf(DevFieldCharacter& state);
  static std::int64_t GuildOf(const nlohmann::json& part);
  static int GradeOf(const nlohmann::json& part);
  static void Leave(nlohmann::json& part);
  static bool Applied(const nlohmann::json& part, std::int64_t guildId);
  static void Unapply(nlohmann::json& part, std::int64_t guildId);
  static std::int64_t Today();

  static KVNF::Guild Record(DevFieldWorld& world, const nlohmann::json& guild);
  static KVNF::GuildMember MemberRecord(DevFieldWorld& world, const Member& member, std::int64_t guildId);
  static void FillJoinedList(DevFieldWorld& world, const nlohmann::json& part, KVNF::sc_guild_action_res& res);
};

}  // namespace devfield
