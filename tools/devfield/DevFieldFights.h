#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/devfield/DevFieldScenario.h"

namespace KVNF {
class Command;
class sc_channel_update_push;
}  // namespace KVNF

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// Skill uses in the field. A skill of the scenario is cast at once (the
// cast goes to everyone in the caster's capsule), its cool-down starts
// with the use and its end is pushed to the caster once it has run; it
// hits its target after the skill's hit time: damage, the buff (which ends
// after its length) and the death at 0 hit points, seen by everyone in the
// capsule. A monster's hit points are shared, so it dies once whoever hits
// it; a player's are its character's. A dead target takes no more hits.
//
// The server keeps when each of a character's cool-downs ends (its
// "fights" part, {"cooling": {"1101": <end in ms>}}), whatever the
// client's clock says: a use before then is refused, casts nothing and
// pushes the caster the skill's cool-down as it stands. A use aimed at a
// target further from the caster than the skill's range (its row's, as
// the scenario gives it), as the server has where both stand, or at one
// whose place it does not know, is refused as one at a fallen target is.
class DevFieldFights {
 public:
  static constexpr const char* kFeature = "fights";
  static constexpr int kSkill = 7;  // the skill action's command id

  static void Register(DevFieldRegistry& registry);
  // A hit of `attacker` on `target` standing where the calling session's
  // character stands: the damage (at most the hit points left), a buff when
  // `buffKey` names one, and the death at 0, seen by everyone there. The
  // target's hit points left after it; -1 when there is no such target, it
  // is dead already or a feature refuses the strike (an arena match not on).
  static std::int64_t Strike(DevFieldCall& call, std::int64_t attacker, std::int64_t target, std::int64_t damage,
                             int hitMs, int buffKey = 0, int buffMs = 0);

 private:
  static void OnSkill(DevFieldCall& call);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // How long the character's cool-down of the skill still runs; 0 when ready.
  static std::int64_t CoolingLeft(const DevFieldCall& call, int skill);
  static void StartCooling(DevFieldCall& call, const DevFieldScenario::Skill& skill);
  static void RefuseEarly(DevFieldCall& call, const DevFieldScenario::Skill& skill, std::int64_t leftMs);
  static bool IsDownTarget(DevFieldCall& call, std::int64_t target);
  static std::optional<std::array<float, 3>> TargetPlace(DevFieldCall& call, std::int64_t target);
  static bool InRange(DevFieldCall& call, const DevFieldScenario::Skill& skill, std::int64_t target);
  static void RefuseTarget(DevFieldCall& call, const DevFieldScenario::Skill& skill, std::int64_t target,
                           const char* why);
  // The caster's push of the skill cooling down, `leftMs` of it left.
  static KVNF::sc_channel_update_push CoolingState(const DevFieldScenario::Skill& skill, std::int64_t leftMs);
  static void Cast(DevFieldCall& call, const KVNF::Command& used, const DevFieldScenario::Skill& skill);
  static void Hit(DevFieldCall& call, std::int64_t target, const DevFieldScenario::Skill& skill);
};

}  // namespace devfield
