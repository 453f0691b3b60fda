#pragma once

// The player's skill map as a test sets it: a skill owned at a level with
// its learned CP entries. Header-only.

#include <memory>
#include <utility>
#include <vector>

#include "core/MirelPlayer.h"
#include "net/connector/records/shared_items.pb.h"

namespace skillsetting_test {

inline void Own(int key, int level, const std::vector<std::pair<int, int>>& cps = {}) {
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
