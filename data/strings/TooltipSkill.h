#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "data/store/RowBase.h"

// A server skill record (KVNF.Skill): base key, level and its customisations
// as (CP number, CP level) pairs, as the tooltip builders read it.
struct TooltipSkill {
  std::int32_t key = 0;
  std::int32_t level = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> consolidation;
};

// The current values of one buff from the server (KVNF.Buff_Info_Variable),
// read by member name.
using BuffInfoVariable = std::shared_ptr<const RowBase>;
