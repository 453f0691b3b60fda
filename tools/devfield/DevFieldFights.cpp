/*
 * Carries out the skills players use, from the request to the hit and the death. OnSkill checks
 * the cool-down, the target's hit points and its range in that order; a refusal sends the caster
 * the skill's state and changes nothing, otherwise the cool-down starts, the cast is announced and
 * the target is struck. Cool-downs are kept in the caster's own part as end times in milliseconds,
 * while hit points belong to the monster or character and are changed in place. Strike takes the
 * attacker as an id of its own and reports through its return value whether the blow landed.
 * Casts, damage and deaths are sent to others too, cool-downs to the caster alone.
 */
#include "tools/devfield/DevFieldFights.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "net/connector/records/channel.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldMoves.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"
#include "tools/devfield/DevFieldWorldMap.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldFightsTag = "devfield";
// Command ids (the client's actor event types) and actor states.
constexpr int kCommandDead = 1;
// Damage travels as this command too: Strike sends it with an effect of kDamageSkill and the lost
// hit points as its value.
constexpr int kCommandBuff = 4;
// The effect type of a skill's hit that the target takes.
constexpr int kDamageSkill = 3;
// The same number as kCommandDead but for another field: this one goes into the actor's state
// list, the other is a command's id. A death sends both.
constexpr int kStateDead = 1;
// Skill active states: ready, cooling down.
constexpr int kSkillReady = 0;
constexpr int kSkillCooling = 2;

// The hit points of a target: a monster's, shared; a player's standing in
// the capsule, its character's; none for anything else.
std::int64_t* TargetHp(DevFieldWorld& world, const std::string& capsule, std::int64_t target) {
  // The pointer leads into the world's own state, so Strike changes the target by writing through
  // it. A player is found only among the sessions in the capsule, so one elsewhere has no hit
  // points here and cannot be struck.
  if (world.IsMonster(target)) return &world.MonsterHp(target);
  for (DevFieldSession* s : world.InCapsule(capsule)) {
    if (s->characterId == target) return &world.StateOf(*s)->hp;
  }
  return nullptr;
}

}  // namespace

void DevFieldFights::Register(DevFieldRegistry& registry) {
  registry.AddAction(kSkill, OnSkill);
  registry.AddState(kFeature, CheckState);
}

// Accepts an object whose optional "cooling" member maps skill keys to integer end times:
// {"cooling": {"12": 5000}} passes, while a key "-1" or a value 1.5 does not. The object test
// comes first because value() throws on other JSON types.
bool DevFieldFights::CheckState(const nlohmann::json& part, std::string* why) {
  bool good = part.is_object() && part.value("cooling", nlohmann::json::object()).is_object();
  if (good && part.contains("cooling")) {
    for (const auto& [key, until] : part["cooling"].items()) {
      // The test for an empty key is needed beside the digit search, which finds nothing wrong in
      // an empty string.
      good = good && until.is_number_integer() && !key.empty() && key.find_first_not_of("0123456789") == std::string::npos;
    }
  }
  if (!good && why) *why = "the fights part is not one: " + engine::Json::Excerpt(part);
  return good;
}

// The time left is the stored end less the present, never below 0: an end of 10000 leaves 2500 at
// 7500 and 0 at 12000. A skill without an entry counts as ended at 0, so it is ready and old
// entries do no harm.
std::int64_t DevFieldFights::CoolingLeft(const DevFieldCall& call, int skill) {
  const nlohmann::json& cooling = call.Part(kFeature).value("cooling", nlohmann::json::object());
  const std::int64_t until = cooling.is_object() ? cooling.value(std::to_string(skill), std::int64_t{0}) : 0;
  return std::max<std::int64_t>(0, until - DevFieldWorld::NowMs());
}

void DevFieldFights::StartCooling(DevFieldCall& call, const DevFieldScenario::Skill& skill) {
  nlohmann::json& part = call.Part(kFeature);
  if (!part.is_object()) part = nlohmann::json::object();
  // A skill without a cool-down must not keep an entry from an earlier use, or CoolingLeft would
  // still hold it back.
  if (skill.coolTimeMs <= 0) {
    if (part.contains("cooling")) part["cooling"].erase(std::to_string(skill.key));
    return;
  }
  // Storing the end instead of the time left means that nothing has to count it down. The key
  // becomes text because JSON object members are named by strings, and the "cooling" member is
  // created here on first use.
  part["cooling"][std::to_string(skill.key)] = DevFieldWorld::NowMs() + skill.coolTimeMs;
  call.World().MarkChanged();
}

void DevFieldFights::RefuseEarly(DevFieldCall& call, const DevFieldScenario::Skill& skill, std::int64_t leftMs) {
  engine::Log::Info(kDevFieldFightsTag, "skill {} of {} used {} ms before its cool-down ends; refused", skill.key,
                    call.Session().characterId, leftMs);
  // The caster is shown the true time left, and the stored end stays as it is, so trying too early
  // does not lengthen the wait.
  call.Push(CoolingState(skill, leftMs));
}

// A target without hit points on record is not "down": it goes on to the range check. An actor of
// the sample world can thus be aimed at and the skill cast, though Strike then finds nothing to
// hit.
bool DevFieldFights::IsDownTarget(DevFieldCall& call, std::int64_t target) {
  if (target <= 0) return false;
  const std::int64_t* hp = TargetHp(call.World(), call.Session().Place(), target);
  return hp && *hp <= 0;
}

// Where the target stands as the server has it: a monster a feature
// placed, a player in the caster's place, or an actor of the sample world.
std::optional<std::array<float, 3>> DevFieldFights::TargetPlace(DevFieldCall& call, std::int64_t target) {
  DevFieldWorld& world = call.World();
  if (std::optional<std::array<float, 3>> placed = world.MonsterPlace(target)) return placed;
  if (DevFieldSession* other = world.SessionOfCharacter(target)) {
    const DevFieldCharacter* state = world.StateOf(*other);
    if (other->inField && other->Place() == call.Session().Place() && state) {
      return std::array<float, 3>{state->pos[0], state->pos[1], state->pos[2]};
    }
    // A known player outside the caster's place ends the lookup here, without a search for the
    // same id among the sample actors.
    return std::nullopt;
  }
  for (const nlohmann::json& pc : DevFieldWorldMap::SampleActors(call)) {
    if (pc.value("id", std::int64_t{0}) != target || !pc.contains("pos")) continue;
    const nlohmann::json at = pc.at("pos").value("current_pos", nlohmann::json::object());
    return std::array<float, 3>{at.value("x", 0.0f), at.value("y", 0.0f), at.value("z", 0.0f)};
  }
  return std::nullopt;
}

// Whether the target stands within the skill's range of the caster (its
// row's range, in hundredths of a world unit), as the server has both.
bool DevFieldFights::InRange(DevFieldCall& call, const DevFieldScenario::Skill& skill, std::int64_t target) {
  // A target whose place is unknown counts as out of range. Otherwise a range of 250 reaches 2.5
  // units plus the slack; the division is done in floats, as whole numbers would cut it to 2.
  const std::optional<std::array<float, 3>> at = TargetPlace(call, target);
  return at && DevFieldMoves::DistanceFrom(call, *at) <= static_cast<float>(skill.range) / 100.0f + DevFieldMoves::kSlack;
}

// A skill aimed at a target already down, or out of its range: nothing is
// cast, nothing cools down, and the skill stands ready again, which frees
// the caster's slot.
void DevFieldFights::RefuseTarget(DevFieldCall& call, const DevFieldScenario::Skill& skill, std::int64_t target,
                                  const char* why) {
  engine::Log::Info(kDevFieldFightsTag, "skill {} of {} aimed at {}, which is {}; refused", skill.key,
                    call.Session().characterId, target, why);
  // Only the caster gets this, since nobody else was told of the attempt.
  KVNF::sc_channel_update_push ready;
  ready.set_timestamp(DevFieldWorld::NowMs());
  KVNF::Skill& state = *ready.add_controlupdate()->add_update_skill();
  state.set_key(skill.key);
  state.set_level(1);
  state.mutable_active()->set_state(kSkillReady);
  call.Push(ready);
}

// The duration is what is left and the maximum the whole cool-down: a use refused with 2500 of
// 10000 ms to go sends both numbers, while a fresh cast sends the full time twice.
KVNF::sc_channel_update_push DevFieldFights::CoolingState(const DevFieldScenario::Skill& skill, std::int64_t leftMs) {
  KVNF::sc_channel_update_push cooling;
  cooling.set_timestamp(DevFieldWorld::NowMs());
  KVNF::Skill& state = *cooling.add_controlupdate()->add_update_skill();
  state.set_key(skill.key);
  state.set_level(1);
  state.mutable_active()->set_state(kSkillCooling);
  state.mutable_active()->set_duration(static_cast<int>(leftMs));
  state.mutable_active()->set_max_duration(skill.coolTimeMs);
  state.mutable_active()->set_cooltime(skill.coolTimeMs);
  return cooling;
}

void DevFieldFights::OnSkill(DevFieldCall& call) {
  const KVNF::Command& used = call.Request<KVNF::cs_channel_action_req>().command();
  // Before the session's relay has started, a skill is dropped without any answer.
  if (!call.Session().relayStarted) return;
  for (const DevFieldScenario::Skill& skill : call.Scenario().skills) {
    if (skill.key == used.value()) {
      if (const std::int64_t left = CoolingLeft(call, skill.key); left > 0) return RefuseEarly(call, skill, left);
      if (IsDownTarget(call, used.target_id())) return RefuseTarget(call, skill, used.target_id(), "down");
      // A target id of 0 or less means the skill is aimed at nobody: it skips the range check here
      // and the hit below, but is cast and cools down all the same.
      if (used.target_id() > 0 && !InRange(call, skill, used.target_id())) {
        return RefuseTarget(call, skill, used.target_id(), "out of range");
      }
      // All refusals lie above this line, so a refused skill costs no cool-down. The cast is sent
      // before the hit so that clients get the attack before its damage.
      StartCooling(call, skill);
      Cast(call, used, skill);
      if (used.target_id() > 0) Hit(call, used.target_id(), skill);
      return;
    }
  }
  engine::Log::Info(kDevFieldFightsTag, "skill {} is not in the scenario; nothing happens", used.value());
}

void DevFieldFights::Cast(DevFieldCall& call, const KVNF::Command& used, const DevFieldScenario::Skill& skill) {
  DevFieldWorld& world = call.World();
  const DevFieldSession& session = call.Session();
  const std::int64_t now = DevFieldWorld::NowMs();
  KVNF::sc_channel_command_push cast;
  cast.set_timestamp(now);
  cast.set_context(used.context());
  KVNF::PCCommand& mine = *cast.add_pc();
  mine.set_id(session.characterId);
  KVNF::Command& command = *mine.mutable_command();
  command.set_id(kSkill);
  command.set_seq(world.NextSeq());
  command.set_value(skill.key);
  command.set_target_id(used.target_id());
  // Positions are copied only when the request has them; copying an absent one would set the field
  // and send a place the caster never named.
  if (used.has_target_pos()) *command.mutable_target_pos() = used.target_pos();
  if (used.has_current_pos()) *command.mutable_current_pos() = used.current_pos();
  call.Push(cast);
  // The context ties the push to the caster's own request, so it is removed only after the
  // caster's copy has gone out.
  cast.clear_context();  // the caster's own
  world.SendToOthers(session, cast);
  // The cool-down, the caster's alone.
  call.Push(CoolingState(skill, skill.coolTimeMs));
  if (skill.coolTimeMs > 0) {
    KVNF::sc_channel_update_push ready;
    KVNF::Skill& again = *ready.add_controlupdate()->add_update_skill();
    again.set_key(skill.key);
    again.set_level(1);
    again.mutable_active()->set_state(kSkillReady);
    // Queued now for the end of the cool-down, so the client learns that the skill is ready
    // without asking.
    call.Push(ready, skill.coolTimeMs);
  }
}

void DevFieldFights::Hit(DevFieldCall& call, std::int64_t target, const DevFieldScenario::Skill& skill) {
  const std::int64_t left =
      Strike(call, call.Session().characterId, target, skill.damage, skill.hitMs, skill.buffKey, skill.buffMs);
  // A result of 0 is a kill and is logged as well; only -1, where no blow landed, stays silent.
  if (left >= 0) {
    engine::Log::Info(kDevFieldFightsTag, "skill {} of {} hits {}, {} left", skill.key, call.Session().characterId, target, left);
  }
}

std::int64_t DevFieldFights::Strike(DevFieldCall& call, std::int64_t attacker, std::int64_t target,
                                    std::int64_t damageWanted, int hitMs, int buffKey, int buffMs) {
  DevFieldWorld& world = call.World();
  const DevFieldSession& session = call.Session();
  std::int64_t* hp = TargetHp(world, session.Place(), target);
  // Refusing a target already at 0 keeps it from dying twice, so one death is announced and
  // reported to the registry once.
  if (!hp || *hp <= 0) return -1;
  // The registry can forbid the blow, and is asked before any hit points change; a world without a
  // registry forbids nothing.
  if (const DevFieldRegistry* registry = world.Registry(); registry && !registry->MayStrike(call, attacker, target)) {
    engine::Log::Info(kDevFieldFightsTag, "{} may not strike {} now; no damage", attacker, target);
    return -1;
  }
  const std::int64_t now = DevFieldWorld::NowMs();
  // The damage (a buff command whose effect names it, with the hit points
  // it takes) and the buff when it lands, the death at 0.
  const std::int64_t damage = std::clamp<std::int64_t>(damageWanted, 0, *hp);
  *hp -= damage;
  // The clamp above keeps hit points from going below 0 and a negative damage from healing: 80
  // wanted against 50 left takes 50. Only a player's loss marks the world as changed; a monster's
  // does not.
  if (!world.IsMonster(target)) world.MarkChanged();
  KVNF::sc_channel_command_push hit;
  hit.set_timestamp(now);
  KVNF::PCCommand& damaged = *hit.add_pc();
  // The command belongs to the struck actor and names the attacker as its target, the reverse of
  // the roles in Cast.
  damaged.set_id(target);
  KVNF::Command& strike = *damaged.mutable_command();
  strike.set_id(kCommandBuff);
  strike.set_seq(world.NextSeq());
  strike.set_value(damage);
  strike.set_target_id(attacker);
  strike.set_duration(hitMs);
  strike.mutable_effect()->set_damage_type(kDamageSkill);
  KVNF::PCUpdate& struck = *hit.add_pcupdate();
  struck.set_id(target);
  struck.set_duration(hitMs);
  // Both the change and the result are sent: a blow of 30 against 50 gives -30 and 20.
  struck.add_hp_diff(-damage);
  struck.add_hp(*hp);
  struck.add_update_current_target_id(attacker);  // the struck one turns on its attacker
  // An id is drawn only for a skill with a buff; 0 stands for no buff in the two checks below.
  const std::int64_t buffId = buffKey > 0 ? world.NextBuffId() : 0;
  if (buffId > 0) {
    KVNF::Buff& buff = *struck.add_add_buff();
    buff.set_id(buffId);
    buff.set_key(buffKey);
    buff.set_owner_aid(attacker);
    buff.set_timeout(buffMs);
    buff.set_countbuffnum(1);
  }
  // The end of the buff goes out in the same push, with the hit's time added: a hit at 400 ms and
  // a buff of 3000 ms give 3400. A target that dies gets no such entry.
  if (buffId > 0 && *hp > 0) {
    KVNF::PCUpdate& ends = *hit.add_pcupdate();
    ends.set_id(target);
    ends.set_duration(hitMs + buffMs);
    ends.add_del_buff(buffId);
  }
  world.SendToCapsule(session.Place(), hit);
  if (*hp > 0) return *hp;
  // Death is a push of its own after the damage, with the same hitMs, so it falls together with
  // the blow that caused it.
  KVNF::sc_channel_command_push death;
  death.set_timestamp(now);
  KVNF::PCCommand& dies = *death.add_pc();
  dies.set_id(target);
  dies.mutable_command()->set_id(kCommandDead);
  dies.mutable_command()->set_seq(world.NextSeq());
  dies.mutable_command()->set_duration(hitMs);
  KVNF::PCUpdate& down = *death.add_pcupdate();
  down.set_id(target);
  down.set_duration(hitMs);
  down.add_state(kStateDead);
  world.SendToCapsule(session.Place(), death);
  engine::Log::Info(kDevFieldFightsTag, "{} dies", target);
  // Called last, when the hit points are at 0 and the death has been sent, so whatever a feature
  // sends in response follows the death.
  if (const DevFieldRegistry* registry = world.Registry()) registry->Killed(call, target);
  return 0;
}

}  // namespace devfield
