/*
 * Builds a skill record with its level and one consolidation entry per pair, then puts it in the
 * player's static map, where a second call with the same key replaces the first record.
 */
#include "combat/ui/skillsetting/testing/OwnedSkills.h"

#include <memory>

#include "core/MirelPlayer.h"
#include "net/connector/records/shared_items.pb.h"

namespace skillsetting_test {

void Own(int key, int level, const std::vector<std::pair<int, int>>& cps) {
  auto skill = std::make_shared<KVNF::Skill>();
  skill->set_key(key);
  skill->set_level(level);
  for (auto [cp, cpLevel] : cps) {
    auto* entry = skill->add_consolidation();
    entry->set_key(cp);
    entry->set_level(cpLevel);
  }
  MirelPlayer::haveSkillDataDic[key] = skill;
}

}  // namespace skillsetting_test
