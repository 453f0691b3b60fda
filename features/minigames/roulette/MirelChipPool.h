#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "features/minigames/roulette/MirelChipType.h"

class MirelChipModel;

// The pooled chip models, one pool per chip type: 30 models made from the
// type's template when the pools are created and 30 more whenever a pool
// runs empty. A pool does not check for duplicates. Main thread only.
class MirelChipPool {
 public:
  static constexpr int kGrowCount = 30;
  static constexpr const char* kChipTemplateFormat = "Background/casino/{0}.template";

  static void Create();
  static bool IsCreated() { return created_; }
  // Destroys every waiting model and drops the pools.
  static void Clear();
  // An active model of the type; null when the template cannot be made.
  static MirelChipModel* Pop(MirelChipType type);
  // The amount read as a chip type: null for an amount that is no chip value.
  static MirelChipModel* Pop(std::int64_t amount);
  // Hides the model, detaches it and puts it back.
  static void Push(MirelChipType type, MirelChipModel* chipModel);
  static void Push(std::int64_t amount, MirelChipModel* chipModel);
  static int WaitingCount(MirelChipType type);

 private:
  static void Grow(MirelChipType type);
  static inline bool created_ = false;
  static inline std::map<MirelChipType, std::vector<engine::Ref<MirelChipModel>>> _dicChipModelPool;
};
