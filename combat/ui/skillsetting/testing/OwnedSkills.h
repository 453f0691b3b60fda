#pragma once

// The player's skill map as a test sets it: a skill owned at a level with
// its learned CP entries. Body in OwnedSkills.cpp.

#include <utility>
#include <vector>

namespace skillsetting_test {

void Own(int key, int level, const std::vector<std::pair<int, int>>& cps = {});

}  // namespace skillsetting_test
