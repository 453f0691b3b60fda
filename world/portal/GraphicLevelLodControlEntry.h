#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class LODGroup;
}

enum class GraphicLevelLodControlEntryOption : std::int32_t { NONE = 0, FORCE_LOW_SPEC_LOD = 4, ALL = 4 };

// Forces the coarse levels of detail of the groups under it on a low
// graphics level (LOW or below), in the field: at start, level 0 loses the
// renderers it does not share with level 1 (all of them without a level
// 1), and switches at 0.999 of the screen, level 1 at 0.05.
class GraphicLevelLodControlEntry : public engine::Behaviour {
 public:
  GraphicLevelLodControlEntryOption _option = GraphicLevelLodControlEntryOption::FORCE_LOW_SPEC_LOD;
  std::vector<engine::Ref<engine::LODGroup>> _lODGroups;

  // Applies the low-level forcing to one group.
  static void ForceLowSpec(engine::LODGroup& group);

 private:
  void Start() override;
};
