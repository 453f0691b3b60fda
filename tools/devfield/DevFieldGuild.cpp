/*
 * Runs guilds for the field server from a single request type whose action number picks the
 * operation. OnAction passes it to Act, which answers simple queries itself and hands the rest to
 * a method that returns 0 or a refusal code. All state sits in the characters' guild parts: each
 * holds its own membership, attendance days and applications, and the captain's part also holds
 * the guild itself under "founded". Guild and member lists are therefore not stored anywhere but
 * gathered by walking all characters on each call. Whoever changes captaincy or membership must
 * keep "guild", "grade" and "founded" in step.
 */
#include "tools/devfield/DevFieldGuild.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/io/Json.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

using Json = nlohmann::json;

// These values arrive in req.action() and go back unchanged in the answer, so they are part of the
// protocol and cannot be renumbered here alone.
enum Action : int {
  kCreate = 1, kRecommend = 2, kJoin = 3, kWithdraw = 4, kEnter = 5, kMemberList = 6, kWaitingList = 7,
  kApprove = 11, kKickOut = 12, kAttendance = 13, kAttendanceReward = 14, kOpen = 15, kIntro = 16,
  kGetMember = 18, kGetGuildInfo = 19, kSearch = 20, kRemainingTime = 21, kTodayCount = 22, kNotice = 23,
  kInvite = 24, kSkillList = 25, kSelectSkill = 26, kSkillUp = 27, kJoinList = 28, kLanguage = 29,
  kCallOrdealTower = 30,
};
// The order carries meaning: rights are tested with < and >=, and anything above kWait counts as a
// member.
constexpr int kWait = 0, kCrew = 1, kStaff = 2, kCaptain = 3;
// Days are whole multiples of this length, so "attended", "rewarded" and "attendance_day" hold day
// numbers, not times. Day 20000 begins at 1,728,000,000,000 ms.
constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

}  // namespace

void DevFieldGuild::Register(DevFieldRegistry& registry) {
  registry.Add("cs_guild_action_req", OnAction);
  registry.AddState(kFeature, CheckState);
}

// Each key may be missing, since a character without a guild has none of them, but a present key
// must have the right type. The first problem found ends the check.
bool DevFieldGuild::CheckState(const Json& part, std::string* why) {
  auto fail = [&](const std::string& what) {
    if (why) *why = "the guild part " + what + ": " + engine::Json::Excerpt(part);
    return false;
  };
  if (!part.is_object()) return fail("is no object");
  for (const char* key : {"guild", "joined", "attended", "rewarded"}) {
    if (part.contains(key) && !part[key].is_number_integer()) return fail(std::string("has a bad ") + key);
  }
  // The range check keeps grades within 0 to 3, which the comparisons elsewhere rely on.
  if (part.contains("grade") && (!part["grade"].is_number_integer() || !engine::Json::Integer(part["grade"], kWait, kCaptain)))
    return fail("has a bad grade");
  if (part.contains("applied")) {
    if (!part["applied"].is_array()) return fail("has no list of applications");
    for (const Json& a : part["applied"]) {
      if (!a.is_object() || !a.contains("guild") || !a["guild"].is_number_integer()) return fail("has a bad application");
    }
  }
  // Only "id" and "name" are required, because they are read with get and have no fallback; the
  // other guild fields are read with a default for when they are absent.
  if (part.contains("founded")) {
    const Json& g = part["founded"];
    if (!g.is_object() || !g.contains("id") || !g["id"].is_number_integer() || !g.contains("name") ||
        !g["name"].is_string())
      return fail("has a bad guild");
  }
  return true;
}

// ------------------------------------------------------------ the store

std::int64_t DevFieldGuild::Today() { return DevFieldWorld::NowMs() / kDayMs; }

// Returns a reference into the character's state, so edits through it take effect at once. A part
// that is not yet an object becomes an empty one, which lets callers index it freely.
Json& DevFieldGuild::PartOf(DevFieldCharacter& state) {
  Json& part = state.Feature(kFeature);
  if (!part.is_object()) part = Json::object();
  return part;
}

std::int64_t DevFieldGuild::GuildOf(const Json& part) { return part.value("guild", std::int64_t{0}); }

// A grade means something only together with a guild: with guild 0 a leftover grade is ignored and
// kWait is returned.
int DevFieldGuild::GradeOf(const Json& part) { return GuildOf(part) != 0 ? part.value("grade", kWait) : kWait; }

// The attendance and reward days stay behind on purpose of the daily limit: someone who leaves and
// joins again on the same day is still counted as having attended.
void DevFieldGuild::Leave(Json& part) {
  part["guild"] = 0;
  part["grade"] = kWait;
}

bool DevFieldGuild::Applied(const Json& part, std::int64_t guildId) {
  for (const Json& a : part.value("applied", Json::array())) {
    if (a.value("guild", std::int64_t{0}) == guildId) return true;
  }
  return false;
}

void DevFieldGuild::Unapply(Json& part, std::int64_t guildId) {
  if (!part.contains("applied")) return;
  Json& list = part["applied"];
  // Removes each entry for the guild, not just the first, so Applied is false afterwards.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const Json& a) { return a.value("guild", std::int64_t{0}) == guildId; }),
             list.end());
}

// The pointers lead into the captains' parts and can be used to edit a guild. They dangle as soon
// as that "founded" entry is erased, as Withdraw and Approve do, so they must not be kept across
// those calls.
std::vector<Json*> DevFieldGuild::Guilds(DevFieldWorld& world) {
  std::vector<Json*> out;
  for (const auto& [id, unused] : world.State().All()) {
    DevFieldCharacter* state = world.State().Find(id);
    Json& part = PartOf(*state);
    if (part.contains("founded") && part["founded"].is_object()) out.push_back(&part["founded"]);
  }
  return out;
}

Json* DevFieldGuild::Guild(DevFieldWorld& world, std::int64_t id) {
  // Id 0 stands for "no guild" in a character's part, so callers can pass GuildOf's result
  // straight in and get null for someone without one.
  if (id == 0) return nullptr;
  for (Json* g : Guilds(world)) {
    if ((*g)["id"].get<std::int64_t>() == id) return g;
  }
  return nullptr;
}

// An unknown character gives an empty Member; callers must test state before touching part.
DevFieldGuild::Member DevFieldGuild::Find(DevFieldWorld& world, std::int64_t characterId) {
  DevFieldCharacter* state = world.State().Find(characterId);
  return state ? Member{state, &PartOf(*state)} : Member{};
}

std::vector<DevFieldGuild::Member> DevFieldGuild::Members(DevFieldWorld& world, std::int64_t guildId,
                                                          bool applicants) {
  std::vector<Member> out;
  for (const auto& [id, unused] : world.State().All()) {
    Member m = Find(world, id);
    // The flag chooses between two separate groups: those with an open application to the guild,
    // or those who belong to it with a grade above kWait.
    const bool take = applicants ? Applied(*m.part, guildId) : GuildOf(*m.part) == guildId && GradeOf(*m.part) > kWait;
    if (take) out.push_back(m);
  }
  return out;
}

// The result includes the character itself, since Members finds it too. It is empty for an unknown
// character or one without a guild.
std::vector<std::int64_t> DevFieldGuild::CrewOf(DevFieldWorld& world, std::int64_t character) {
  const Member self = Find(world, character);
  std::vector<std::int64_t> crew;
  if (!self.state || GradeOf(*self.part) <= kWait) return crew;
  for (const Member& m : Members(world, GuildOf(*self.part), false)) crew.push_back(m.state->id);
  return crew;
}

std::int64_t DevFieldGuild::AllianceGroupOf(DevFieldWorld& world, std::int64_t character) {
  const Member self = Find(world, character);
  if (!self.state || GradeOf(*self.part) <= kWait) return 0;
  const Json* g = Guild(world, GuildOf(*self.part));
  return g ? AllianceGroup(world, *g) : 0;
}

std::int64_t DevFieldGuild::AllianceGroup(const DevFieldWorld& world, const Json& g) {
  const Json& alliance = world.Scenario().alliance;
  // The scenario ties alliance groups to guild names, not ids. A missing table, an unlisted name
  // or a value that is not an integer all give 0.
  const Json groups = alliance.is_object() ? alliance.value("guildGroups", Json::object()) : Json::object();
  const std::string name = g.value("name", std::string());
  if (!groups.is_object() || !groups.contains(name) || !groups.at(name).is_number_integer()) return 0;
  return groups.at(name).get<std::int64_t>();
}

KVNF::Guild DevFieldGuild::Record(DevFieldWorld& world, const Json& g) {
  KVNF::Guild r;
  r.set_guild_id(g["id"].get<std::int64_t>());
  r.set_guild_name(g["name"].get<std::string>());
  r.set_guild_level(g.value("level", 1));
  r.set_guild_exp(g.value("exp", std::int64_t{0}));
  r.set_intro_msg(g.value("intro", std::string()));
  r.set_notice_msg(g.value("notice", std::string()));
  r.set_open(g.value("open", true));
  r.set_join_type(g.value("join_type", false));
  r.set_language(g.value("language", std::string()));
  r.set_create_date(g.value("created", std::int64_t{0}));
  r.set_dimension(g.value("dimension", 0));
  r.set_alliance_group_id(AllianceGroup(world, g));
  // The count is taken from the characters' parts at this moment, so there is no stored total that
  // could drift.
  r.set_cur_member(static_cast<int>(Members(world, r.guild_id(), false).size()));
  r.set_max_member(kMaxMembers);
  // Counters from an earlier day read as 0 without being rewritten; Attend does the actual reset.
  // With attendance_day 20000 and attendance 5, the record shows 5 on day 20000 and 0 on day
  // 20001.
  const bool today = g.value("attendance_day", std::int64_t{-1}) == Today();
  r.set_attendance_count(today ? g.value("attendance", 0) : 0);
  r.set_attendance_reward_count(today ? g.value("rewards", 0) : 0);
  return r;
}

KVNF::GuildMember DevFieldGuild::MemberRecord(DevFieldWorld& world, const Member& m, std::int64_t guildId) {
  KVNF::GuildMember r;
  const DevFieldScenario::Character* pc = world.Scenario().FindCharacter(m.state->id);
  r.set_guild_id(guildId);
  r.set_id(m.state->id);
  r.set_char_id(pc ? pc->slot : 0);
  r.set_char_name(pc ? pc->name : std::string());
  r.set_guid(pc ? pc->guid : std::string());
  r.set_char_level(1);
  // The same record serves members and applicants. Someone whose own guild is not the one asked
  // about is shown as an applicant with grade kWait, and can collect neither attendance nor
  // reward.
  const bool applicant = GuildOf(*m.part) != guildId;
  r.set_member_grade(applicant ? kWait : GradeOf(*m.part));
  r.set_joined_date(m.part->value("joined", std::int64_t{0}));
  const std::int64_t attended = m.part->value("attended", std::int64_t{-1});
  // Turns the stored day number into seconds at the start of that day: 20000 becomes
  // 1,728,000,000. The -1 used for "never" becomes 0.
  r.set_last_attendance_date(attended >= 0 ? attended * kDayMs / 1000 : 0);
  r.set_attendance_check_obtainable(!applicant && attended != Today());
  r.set_attendance_reward_obtainable(!applicant && attended == Today() &&
                                     m.part->value("rewarded", std::int64_t{-1}) != Today());
  // An applicant may have written to several guilds; only the text meant for this one is shown.
  for (const Json& a : m.part->value("applied", Json::array())) {
    if (a.value("guild", std::int64_t{0}) == guildId) r.set_msg(a.value("msg", std::string()));
  }
  bool online = false;
  for (DevFieldSession* s : world.Sessions()) online = online || s->characterId == m.state->id;
  r.set_online(online);
  r.set_last_login_date(DevFieldWorld::NowMs() / 1000);
  return r;
}

// Puts the character's own guild first, then one entry with grade kWait per application.
// Applications whose guild can no longer be found are left out.
void DevFieldGuild::FillJoinedList(DevFieldWorld& world, const Json& part, KVNF::sc_guild_action_res& res) {
  if (const Json* g = Guild(world, GuildOf(part))) {
    KVNF::JoinedGuildInfo* info = res.add_joined_guild_info_list();
    info->set_guild_id((*g)["id"].get<std::int64_t>());
    info->set_guild_name((*g)["name"].get<std::string>());
    info->set_guild_level(g->value("level", 1));
    info->set_member_grade(GradeOf(part));
  }
  for (const Json& a : part.value("applied", Json::array())) {
    const Json* g = Guild(world, a.value("guild", std::int64_t{0}));
    if (!g) continue;
    KVNF::JoinedGuildInfo* info = res.add_joined_guild_info_list();
    info->set_guild_id((*g)["id"].get<std::int64_t>());
    info->set_guild_name((*g)["name"].get<std::string>());
    info->set_guild_level(g->value("level", 1));
    info->set_member_grade(kWait);
  }
}

// ------------------------------------------------------------ the actions

void DevFieldGuild::OnAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_guild_action_req>();
  KVNF::sc_guild_action_res res;
  res.set_action(req.action());
  // Act and everything below it dereference call.State() without checking, so a request before a
  // character is selected has to stop here.
  res.set_result(call.State() ? Act(call, req, res) : kRefused);
  // A handler may have filled in fields before it failed: Join, for example, sets the guild id
  // before it finds too many applications. Starting from a fresh message leaves only the action
  // and the code in a refusal.
  if (res.result() != 0) {
    KVNF::sc_guild_action_res refusal;
    refusal.set_action(req.action());
    refusal.set_result(res.result());
    res = refusal;
  }
  call.Answer(res);
  // The others are called only once the caller has an accepted answer, which means Captains has
  // already confirmed the caller's right to do it.
  if (res.result() == 0 && req.action() == kCallOrdealTower) CallMembers(call);
}

int DevFieldGuild::Act(DevFieldCall& call, const KVNF::cs_guild_action_req& req, KVNF::sc_guild_action_res& res) {
  DevFieldWorld& world = call.World();
  Json& part = PartOf(*call.State());
  const std::int64_t mine = GuildOf(part);
  switch (req.action()) {
    case kCreate: return Create(call, req, res);
    case kJoin: return Join(call, req, res);
    case kWithdraw: return Withdraw(call, req);
    case kApprove: return Approve(call, req, res);
    case kKickOut: return KickOut(call, req, res);
    case kAttendance: return Attend(call, false, res);
    case kAttendanceReward: return Attend(call, true, res);
    case kOpen: case kIntro: case kNotice: case kLanguage: case kCallOrdealTower:
      return Captains(call, req, res);
    case kSkillList: case kSelectSkill: case kSkillUp: return Skills(call, req, res);
    case kJoinList: FillJoinedList(world, part, res); return 0;
    // Having no guild is no error here: the answer succeeds with an empty guild list.
    case kEnter:
      if (const Json* g = Guild(world, mine)) {
        *res.add_guild_list() = Record(world, *g);
        res.set_guild_id(mine);
        res.set_member_count(res.guild_list(0).cur_member());
        res.set_notice_msg(res.guild_list(0).notice_msg());
      }
      return 0;
    // Both list open guilds other than the character's own. A search also wants its text somewhere
    // in the name, compared byte by byte, so case matters.
    case kRecommend: case kSearch:
      for (Json* g : Guilds(world)) {
        const KVNF::Guild r = Record(world, *g);
        const bool named = req.action() == kRecommend || r.guild_name().find(req.guild_name()) != std::string::npos;
        if (r.guild_id() != mine && r.open() && named) *res.add_guild_list() = r;
      }
      return 0;
    case kGetGuildInfo: {
      const Json* g = Guild(world, req.guild_id());
      if (!g) return kNoGuild;
      *res.add_guild_list() = Record(world, *g);
      res.set_guild_id(req.guild_id());
      return 0;
    }
    case kMemberList: case kWaitingList: {
      // A member list may name another guild, with 0 meaning one's own. The waiting list ignores
      // the requested id, so staff see only applicants to their own guild.
      const std::int64_t id = req.action() == kMemberList && req.guild_id() != 0 ? req.guild_id() : mine;
      if (!Guild(world, id)) return kNoGuild;
      if (req.action() == kWaitingList && GradeOf(part) < kStaff) return kNoRight;
      for (const Member& m : Members(world, id, req.action() == kWaitingList))
        *res.add_guild_member_list() = MemberRecord(world, m, id);
      res.set_guild_id(id);
      res.set_member_count(res.guild_member_list_size());
      return 0;
    }
    case kGetMember: {
      Member m = Find(world, req.dst_id());
      // The test for 0 is needed because two characters without a guild both have 0 and would
      // otherwise match as fellow members.
      if (!m.state || GuildOf(*m.part) != mine || mine == 0) return kNoGuild;
      *res.add_guild_member_list() = MemberRecord(world, m, mine);
      return 0;
    }
    case kRemainingTime:
      for (std::int64_t id : req.guild_ids()) {
        KVNF::Guild_JoinRemainedTime* t = res.add_remained_time();
        t->set_guild_id(id);
        t->set_remained_msec(0);
      }
      return 0;
    case kTodayCount: {
      const Json* g = Guild(world, mine);
      if (!g) return kNoGuild;
      // Goes through Record so that a count left from an earlier day comes out as 0.
      res.set_member_count(Record(world, *g).attendance_count());
      return 0;
    }
    case kInvite:
      // The invited character must be one of the world's; the invitation
      // itself reaches them by other means.
      if (mine == 0) return kNoGuild;
      for (const DevFieldScenario::Character& pc : call.Scenario().characters) {
        if (pc.name == req.char_name()) return 0;
      }
      return kRefused;
    default: return kRefused;
  }
}

// Each check comes before the payment, and the payment before the first write, so a refusal costs
// nothing and leaves no half-made guild.
int DevFieldGuild::Create(DevFieldCall& call, const KVNF::cs_guild_action_req& req, KVNF::sc_guild_action_res& res) {
  DevFieldWorld& world = call.World();
  Json& part = PartOf(*call.State());
  if (GuildOf(part) != 0) return kAlreadyMember;
  const std::string& name = req.guild_name();
  // As the founding window counts it: 2 to 15 UTF-16 units.
  const std::size_t units = engine::Utf8::Utf16Length(name);
  // A name of the wrong length gets the same code as one already in use.
  if (units < kNameUnitsMin || units > kNameUnitsMax) return kNameTaken;
  // The new id is one above the highest in use, and at least kFirstGuildId. If the guild with the
  // highest id has been dissolved, its id is handed out again.
  std::int64_t next = kFirstGuildId;
  for (Json* g : Guilds(world)) {
    if ((*g)["name"].get<std::string>() == name) return kNameTaken;
    next = std::max(next, (*g)["id"].get<std::int64_t>() + 1);
  }
  if (part.contains("founded")) return kAlreadyMember;
  const std::vector<DevItemCatalog::Count> price = DevFieldItems::Price(call.Scenario().guild.value("createPrice", Json()));
  // An empty price means founding is free, and the exchange is skipped.
  if (!price.empty() && DevFieldItems::Exchange(call, price, {}, [](const std::vector<KVNF::InvenItem>&) {}) != 0) {
    return kNoMoney;
  }
  part["founded"] = Json{{"id", next}, {"name", name}, {"level", 1}, {"exp", 0}, {"intro", ""}, {"notice", ""},
                         {"open", true}, {"join_type", false}, {"language", ""}, {"created", DevFieldWorld::NowMs() / 1000},
                         {"dimension", world.PlayerRecord(call.Session()).dimension()}};
  part["guild"] = next;
  part["grade"] = kCaptain;
  part["joined"] = DevFieldWorld::NowMs();
  // Founding drops all pending applications, as entering a guild does. Membership is set before
  // Record runs, so the returned guild already counts its captain as one member.
  part["applied"] = Json::array();
  res.set_guild_id(next);
  *res.add_guild_list() = Record(world, part["founded"]);
  return 0;
}

int DevFieldGuild::Join(DevFieldCall& call, const KVNF::cs_guild_action_req& req, KVNF::sc_guild_action_res& res) {
  DevFieldWorld& world = call.World();
  Json& part = PartOf(*call.State());
  if (GuildOf(part) != 0) return kAlreadyMember;
  Json* g = Guild(world, req.guild_id());
  // A closed guild is answered just like one that does not exist.
  if (!g || !g->value("open", true)) return kNoGuild;
  if (Members(world, req.guild_id(), false).size() >= static_cast<std::size_t>(kMaxMembers)) return kFull;
  if (req.guild_intro_msg().size() > kTextMax) return kBadText;
  // Applying twice succeeds without adding a second entry, so the first message stays.
  if (Applied(part, req.guild_id())) return 0;
  res.set_guild_id(req.guild_id());
  // With "join_type" set the character becomes crew at once and loses any other applications;
  // otherwise the request waits in "applied" until staff approve it.
  if (g->value("join_type", false)) {
    part["applied"] = Json::array();
    part["guild"] = req.guild_id();
    part["grade"] = kCrew;
    part["joined"] = DevFieldWorld::NowMs();
    res.set_join_type(true);
    return 0;
  }
  if (part.value("applied", Json::array()).size() >= static_cast<std::size_t>(kMaxApplications))
    return kTooManyApplications;
  // If there is no list yet, indexing creates a null value and push_back turns it into an array.
  part["applied"].push_back(Json{{"guild", req.guild_id()}, {"msg", req.guild_intro_msg()}});
  return 0;
}

int DevFieldGuild::Withdraw(DevFieldCall& call, const KVNF::cs_guild_action_req& req) {
  DevFieldWorld& world = call.World();
  Json& part = PartOf(*call.State());
  // An application to the named guild is taken back first; only without one does the request mean
  // leaving one's own guild, for which id 0 is also accepted.
  if (Applied(part, req.guild_id())) {
    Unapply(part, req.guild_id());
    return 0;
  }
  const std::int64_t mine = GuildOf(part);
  if (mine == 0 || (req.guild_id() != 0 && req.guild_id() != mine)) return kNoGuild;
  if (GradeOf(part) == kCaptain) {
    // The captain leaves last; the guild goes with them.
    if (Members(world, mine, false).size() > 1) return kNoRight;
    // Outstanding applications must go with the guild, because Create may give the same id to a
    // new guild, which would then inherit them.
    for (Member& m : Members(world, mine, true)) Unapply(*m.part, mine);
    part.erase("founded");
  }
  Leave(part);
  return 0;
}

// Covers two cases: admitting an applicant and changing the grade of someone already in. Staff may
// admit, but only as crew; changing a member's grade is for the captain alone.
int DevFieldGuild::Approve(DevFieldCall& call, const KVNF::cs_guild_action_req& req, KVNF::sc_guild_action_res& res) {
  DevFieldWorld& world = call.World();
  Json& part = PartOf(*call.State());
  const std::int64_t mine = GuildOf(part);
  const int grade = GradeOf(part);
  Member target = Find(world, req.dst_id());
  if (mine == 0 || !target.state) return kNoGuild;
  const int to = req.dst_member_grade();
  // Nobody can change their own grade. This also ensures that the handover below works on two
  // different parts.
  if (to < kCrew || to > kCaptain || target.state == call.State()) return kRefused;
  if (Applied(*target.part, mine)) {
    if (grade < kStaff || to != kCrew) return kNoRight;
    if (GuildOf(*target.part) != 0) return kAlreadyMember;
    if (Members(world, mine, false).size() >= static_cast<std::size_t>(kMaxMembers)) return kFull;
    (*target.part)["applied"] = Json::array();
    (*target.part)["guild"] = mine;
    (*target.part)["joined"] = DevFieldWorld::NowMs();
  } else if (GuildOf(*target.part) != mine) {
    return kNoGuild;
  } else if (grade != kCaptain) {
    return kNoRight;
  }
  (*target.part)["grade"] = to;
  // Only a member can get here, since applicants are limited to crew. When captain A promotes B, B
  // goes to 3 and A to 2, and "founded" is copied to B before it is erased from A; erasing first
  // would lose the guild.
  if (to == kCaptain) {
    // The captaincy moves on, with the guild itself.
    part["grade"] = kStaff;
    (*target.part)["founded"] = part["founded"];
    part.erase("founded");
  }
  res.set_dst_id(req.dst_id());
  res.set_dst_char_id(req.dst_char_id());
  res.set_dst_member_grade(to);
  return 0;
}

int DevFieldGuild::KickOut(DevFieldCall& call, const KVNF::cs_guild_action_req& req, KVNF::sc_guild_action_res& res) {
  DevFieldWorld& world = call.World();
  Json& part = PartOf(*call.State());
  const std::int64_t mine = GuildOf(part);
  Member target = Find(world, req.dst_id());
  if (mine == 0 || !target.state) return kNoGuild;
  if (Applied(*target.part, mine)) {
    // Turning an application down.
    if (GradeOf(part) < kStaff) return kNoRight;
    Unapply(*target.part, mine);
  } else {
    if (GuildOf(*target.part) != mine) return kNoGuild;
    // The target must rank strictly lower: staff (2) can remove crew (1) but not other staff, and
    // the captain (3) can remove both. It also stops anyone from removing themselves.
    if (GradeOf(part) < kStaff || GradeOf(*target.part) >= GradeOf(part)) return kNoRight;
    Leave(*target.part);
  }
  res.set_dst_id(req.dst_id());
  res.set_dst_char_id(req.dst_char_id());
  return 0;
}

int DevFieldGuild::Attend(DevFieldCall& call, bool reward, KVNF::sc_guild_action_res& res) {
  DevFieldWorld& world = call.World();
  Json& part = PartOf(*call.State());
  Json* g = Guild(world, GuildOf(part));
  if (!g || GradeOf(part) < kCrew) return kNoGuild;
  const std::int64_t today = Today();
  // The first attendance or reward request of a new day starts the guild's counters again; no
  // timer does it.
  if (g->value("attendance_day", std::int64_t{-1}) != today) {
    (*g)["attendance_day"] = today;
    (*g)["attendance"] = 0;
    (*g)["rewards"] = 0;
  }
  const bool attended = part.value("attended", std::int64_t{-1}) == today;
  if (!reward) {
    if (attended) return kAttended;
    part["attended"] = today;
    (*g)["attendance"] = g->value("attendance", 0) + 1;
    res.set_attendance_date(DevFieldWorld::NowMs() / 1000);
  } else {
    // The reward needs attendance on the same day and is given once per day. Both limits sit in
    // the character's part, the totals in the guild.
    if (!attended) return kNotAttended;
    if (part.value("rewarded", std::int64_t{-1}) == today) return kRewarded;
    part["rewarded"] = today;
    (*g)["rewards"] = g->value("rewards", 0) + 1;
    res.set_attendance_reward_date(DevFieldWorld::NowMs() / 1000);
  }
  res.set_member_count(g->value("attendance", 0));
  return 0;
}

int DevFieldGuild::Captains(DevFieldCall& call, const KVNF::cs_guild_action_req& req, KVNF::sc_guild_action_res& res) {
  Json& part = PartOf(*call.State());
  if (GuildOf(part) == 0) return kNoGuild;
  // The guild is edited straight from the captain's own part, so both the grade and the "founded"
  // entry have to be there.
  if (GradeOf(part) != kCaptain || !part.contains("founded")) return kNoRight;
  Json& g = part["founded"];
  const std::string language = req.value_str_size() > 0 ? req.value_str(0) : std::string();
  switch (req.action()) {
    case kOpen:
      g["open"] = req.open();
      g["join_type"] = req.join_type();
      // Opening or closing the guild leaves its language alone unless one was sent, while
      // kLanguage stores whatever arrives, even nothing.
      if (!language.empty()) g["language"] = language;
      res.set_open(req.open());
      res.set_join_type(req.join_type());
      break;
    case kIntro:
      if (req.guild_intro_msg().size() > kTextMax) return kBadText;
      g["intro"] = req.guild_intro_msg();
      res.set_intro_msg(req.guild_intro_msg());
      break;
    case kNotice:
      if (req.guild_notice_msg().size() > kTextMax) return kBadText;
      g["notice"] = req.guild_notice_msg();
      res.set_notice_msg(req.guild_notice_msg());
      break;
    case kLanguage: g["language"] = language; break;
    // kCallOrdealTower ends up here: it needs only the checks above, and OnAction sends the push
    // afterwards.
    default: break;
  }
  return 0;
}

int DevFieldGuild::Skills(DevFieldCall& call, const KVNF::cs_guild_action_req& req, KVNF::sc_guild_action_res& res) {
  DevFieldWorld& world = call.World();
  Json& part = PartOf(*call.State());
  // Anyone may list another guild's skills by id; the two changing actions always work on one's
  // own guild.
  const std::int64_t id = req.action() == kSkillList && req.guild_id() != 0 ? req.guild_id() : GuildOf(part);
  Json* g = Guild(world, id);
  if (!g) return kNoGuild;
  if (req.action() != kSkillList) {
    if (id != GuildOf(part) || GradeOf(part) != kCaptain) return kNoRight;
    if (req.guild_level() < 1) return kRefused;
    if (req.guild_level() > g->value("level", 1)) return kLackLevel;
    Json& skills = (*g)["skills"];
    if (!skills.is_object()) skills = Json::object();
    // This is a copy. It goes back under its level number only after Select or Grow succeeds, so a
    // refused or unpaid change leaves the stored skills as they were.
    Json level = skills.value(std::to_string(req.guild_level()), Json{{"select", 0}, {"grow", 0}});
    const int result = req.action() == kSelectSkill ? Select(call, req, level) : Grow(call, req, level);
    if (result != 0) return result;
    skills[std::to_string(req.guild_level())] = level;
    res.set_guild_level(req.guild_level());
    res.set_select_value(level["select"].get<int>());
    res.set_grow_level(level["grow"].get<int>());
  }
  // One group per level the guild has reached, in level order.
  const Json skills = g->value("skills", Json::object());
  // Levels without a stored choice are listed too, with zeros and inactive: a guild of level 3
  // gets three groups.
  for (int level = 1; level <= g->value("level", 1); ++level) {
    const Json skill = skills.value(std::to_string(level), Json::object());
    KVNF::GuildBenefit* b = res.add_benefit_list();
    b->set_guild_id(id);
    b->set_guild_level(g->value("level", 1));
    b->set_select_value(skill.value("select", 0));
    b->set_grow_level(skill.value("grow", 0));
    b->set_active(skill.value("select", 0) != 0);
  }
  res.set_guild_id(id);
  return 0;
}

// The row belongs to the scenario's table and is not to be freed. Null means there is no usable
// table or no row for this pair, which callers treat as a refusal.
const Json* DevFieldGuild::SkillRow(const DevFieldCall& call, int guildLevel, int grow) {
  const Json& table = call.Scenario().guildSkills;
  const auto rows = table.find("rows");
  if (rows == table.end() || !rows->is_array()) return nullptr;
  for (const Json& row : *rows) {
    if (row.is_object() && row.value("level", 0) == guildLevel && row.value("grow", 0) == grow) return &row;
  }
  return nullptr;
}

int DevFieldGuild::Pay(DevFieldCall& call, const Json& cost) {
  std::vector<DevItemCatalog::Count> taken;
  // The cost may be a list or a single object, which is wrapped into a list of one. Entries are
  // collected first and exchanged in one go, so a bad entry later in the list stops the payment
  // before anything is taken.
  for (const Json& c : cost.is_array() ? cost : Json::array({cost})) {
    if (!c.is_object()) return kRefused;
    const DevItemCatalog::Count count{c.value("key", 0), c.value("count", std::int64_t{0})};
    // An entry with key 0 and count 0 is an empty slot and costs nothing; one with only a key or
    // only a count is refused.
    if (count.key == 0 && count.count == 0) continue;
    if (count.key == 0 || count.count <= 0) return kRefused;
    taken.push_back(count);
  }
  if (taken.empty()) return 0;
  return DevFieldItems::Exchange(call, taken, {}, [](const std::vector<KVNF::InvenItem>&) {}) == 0 ? 0 : kRefused;
}

int DevFieldGuild::Grow(DevFieldCall& call, const KVNF::cs_guild_action_req& req, Json& level) {
  const int grow = level.value("grow", 0);
  // Growth goes one step at a time: from 2 only 3 is accepted. The row of the step being reached
  // sets the price, and a missing row ends the growth.
  if (req.grow_level() != grow + 1) return kRefused;
  const Json* row = SkillRow(call, req.guild_level(), req.grow_level());
  if (!row) return kRefused;
  if (const int paid = Pay(call, row->value("need", Json::array())); paid != 0) return paid;
  level["grow"] = req.grow_level();
  return 0;
}

int DevFieldGuild::Select(DevFieldCall& call, const KVNF::cs_guild_action_req& req, Json& level) {
  const int chosen = level.value("select", 0);
  if (req.select_value() < 1 || req.select_value() > kSkillSlots || req.select_value() == chosen) return kRefused;
  // A skill that has never grown has grow 0 but is priced from row 1. The first choice costs that
  // row's "need", a later switch its "reselect", and choosing the current value again is refused
  // above.
  const Json* row = SkillRow(call, req.guild_level(), std::max(level.value("grow", 0), 1));
  if (!row) return kRefused;
  const Json cost = chosen == 0 ? row->value("need", Json::array()) : row->value("reselect", Json::array());
  if (const int paid = Pay(call, cost); paid != 0) return paid;
  level["select"] = req.select_value();
  return 0;
}

void DevFieldGuild::CallMembers(DevFieldCall& call) {
  DevFieldWorld& world = call.World();
  const std::int64_t mine = GuildOf(PartOf(*call.State()));
  KVNF::sc_guild_action_push push;
  push.set_action(kCallOrdealTower);
  push.set_value(mine);
  for (DevFieldSession* s : world.Sessions()) {
    // Sessions still without a character have no guild to compare, and the caller already has the
    // answer.
    if (!s->Selected() || s->id == call.Session().id) continue;
    Member m = Find(world, s->characterId);
    if (m.state && GuildOf(*m.part) == mine && GradeOf(*m.part) > kWait) world.Send(s->id, push);
  }
}

}  // namespace devfield
