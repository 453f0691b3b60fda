#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <optional>

#include "combat/buff/MirelBuffDamageText.h"
#include "engine/core/Ref.h"
#include "services/MirelBuffEffect.h"
#include "services/MirelPlayerOpposition.h"

class GameAffectorModulesData;
class GameBuffData;
class GamebuffActData;

namespace engine {
class SceneObject;
}

// One buff shown on an actor, a pooled record: its rows, the countdown to
// its start, its looping effect objects and their fade-out once removed.
class MirelBuffEffectData {
 public:
  using Ptr = std::shared_ptr<MirelBuffEffectData>;

  static constexpr int kPoolCount = 20;

  // A record from the pool, filled (Init).
  static Ptr Pop(std::int64_t id, int key, float duration, float time_out, int buffCount,
                 MirelPlayerOpposition opposition, bool isSilenceBuff);
  // Destroys the loop objects, drops the rows and returns the record.
  static void Push(const Ptr& effect);
  static void ClearVariables();
  static int PoolCount();

  void Init(std::int64_t id, int key, float duration, float time_out, int buffCount, MirelPlayerOpposition opposition,
            bool isSilenceBuff);
  bool IsLoopEffect() const { return id > 0; }
  // What an abnormal state reads of the buff.
  MirelBuffEffect AbnormalView() const;

  int key = 0;
  bool IsExcuted = false;
  bool IsSilenceBuff = false;
  float duration = 0.0f;
  float prevTime = 0.0f;
  float hide_duration = 0.0f;
  float total_duration = 0.0f;
  float hide_scale = 1.0f;
  float time_out = 0.0f;
  int buffCount = 0;
  std::int64_t id = 0;
  std::vector<engine::Ref<engine::SceneObject>> lstLoop_Effect_obj;
  std::shared_ptr<GameBuffData> gameBuffData;
  std::shared_ptr<GameAffectorModulesData> gameAffectormodulesData;
  bool gameBuffActData_Cached = false;
  std::shared_ptr<GamebuffActData> gameBuffActData;
  MirelPlayerOpposition opposition = MirelPlayerOpposition::None;
  // The hit the buff brings, shown as it starts; none for a plain buff.
  std::optional<MirelBuffDamageText::Damage> damage;
};
