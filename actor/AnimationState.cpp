/*
 * Fills the table of animator state names by lowering a fixed list of declared names. The list's
 * order is the numbering of the codes, so a code indexes its own name.
 */
#include "actor/AnimationState.h"

#include <array>
#include <cctype>
#include <string_view>

#include "util/StringHelpers.h"

namespace {

// Entry n must be the name of code n: RUN_TOWN is 5 and stands sixth. A new code has to be added
// at the same place in both.
constexpr std::array<std::string_view, 35> kDeclared = {
    "IDLE01",   "IDLE01_TOWN", "IDLEACT01", "IDLEACT01_TOWN", "RUN",        "RUN_TOWN",     "RUNBACK",
    "RUNEND",   "RUNEND_TOWN", "ATTACK",    "ATTACK_END",     "BIRTH",      "DEAD",         "DEAD2",
    "DAMAGE",   "SKILL",       "SLEEP",     "ROAMING",        "FISHING",    "EMOTION",      "EMOTION_IDLE",
    "JUMP",     "SPAWN",       "ENCOUNTER", "ABNORMAL",       "RESULT_VICTORY", "SUMMON_APPEAR", "KNOCKBACK",
    "KNOCKBACK_END", "MAKING", "MAKING_IDLE", "GROGGY",       "AIRBORNE",   "SHOCK",        "MAX"};

// A function-local static is built on first use, whatever the order of static initialisation.
std::vector<std::string>& Names() {
  static std::vector<std::string> names;
  return names;
}

}  // namespace

void AnimationState::Create() {
  std::vector<std::string>& names = Names();
  // The filled table is itself the sign that the work is done.
  if (!names.empty()) return;
  names.reserve(kDeclared.size());
  for (std::string_view declared : kDeclared) {
    std::string lower = StringHelpers::Lower(declared);
    names.push_back(std::move(lower));
  }
}

const std::vector<std::string>& AnimationState::AnimNames() { return Names(); }
