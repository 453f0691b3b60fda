/*
 * Hands out pooled buff records and takes them back. Pop takes a record from one shared pool and
 * Init overwrites what its last use left, then looks up the rows its key leads to. Init does not
 * touch lstLoop_Effect_obj, so it relies on Push having emptied that list before the record went
 * back.
 */
#include "combat/buff/MirelBuffEffectData.h"

#include "data/rows/GameAffectorModulesData.h"
#include "data/rows/GameBuffData.h"
#include "data/rows/GamebuffActData.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "services/ClientCoreFace.h"
#include "util/MirelUtil.h"
#include "util/SimplePool.h"

namespace {

SimplePool<MirelBuffEffectData>& Pool() {
  static auto pool = std::make_unique<SimplePool<MirelBuffEffectData>>(MirelBuffEffectData::kPoolCount);
  // The handler is registered once, on the first call, and swaps in a new pool at each engine
  // reset.
  static const int reset = engine::Engine::AddResetHandler(
      [] { pool = std::make_unique<SimplePool<MirelBuffEffectData>>(MirelBuffEffectData::kPoolCount); });
  (void)reset;
  return *pool;
}

}  // namespace

MirelBuffEffectData::Ptr MirelBuffEffectData::Pop(std::int64_t id, int key, float duration, float time_out,
                                                  int buffCount, MirelPlayerOpposition opposition, bool isSilenceBuff) {
  Ptr effect = Pool().Pop();
  effect->Init(id, key, duration, time_out, buffCount, opposition, isSilenceBuff);
  return effect;
}

// Destroys every live object in the list, even one that another record lists too. A record that
// shares its loops with a buff still showing must have its list emptied before it comes here.
void MirelBuffEffectData::Push(const Ptr& effect) {
  if (!effect) return;
  for (engine::Ref<engine::SceneObject>& obj : effect->lstLoop_Effect_obj) {
    if (engine::SceneObject* live = obj.Get()) engine::SceneObject::Destroy(live);
  }
  effect->lstLoop_Effect_obj.clear();
  // An idle record in the pool would otherwise keep its rows alive.
  effect->gameBuffData.reset();
  effect->gameAffectormodulesData.reset();
  effect->gameBuffActData.reset();
  Pool().Push(effect);
}

void MirelBuffEffectData::ClearVariables() { Pool() = SimplePool<MirelBuffEffectData>(kPoolCount); }

int MirelBuffEffectData::PoolCount() { return static_cast<int>(Pool().Count()); }

void MirelBuffEffectData::Init(std::int64_t id_, int key_, float duration_, float time_out_, int buffCount_,
                               MirelPlayerOpposition opposition_, bool isSilenceBuff_) {
  id = id_;
  key = key_;
  duration = duration_;
  time_out = time_out_;
  buffCount = buffCount_;
  opposition = opposition_;
  IsSilenceBuff = isSilenceBuff_;
  IsExcuted = false;
  damage.reset();
  hide_duration = 0.0f;
  total_duration = 0.0f;
  hide_scale = 1.0f;
  // Starts the clock at this moment, not at the time left by the record's last use.
  prevTime = ClientCoreFace::Get().RealtimeSinceStartup();
  gameBuffData = GameBuffData::Find(key);
  gameAffectormodulesData.reset();
  gameBuffActData.reset();
  gameBuffActData_Cached = false;
  // An unknown key leaves all three rows null, so readers of the record must check them.
  if (!gameBuffData) return;
  gameAffectormodulesData = GameAffectorModulesData::Find(gameBuffData->affectorModules);
  gameBuffActData = MirelUtil::GetBuffActData<GamebuffActData>(gameBuffData.get(), opposition, gameBuffActData_Cached);
}

// Without a row the view keeps its default values.
MirelBuffEffect MirelBuffEffectData::AbnormalView() const {
  MirelBuffEffect view;
  if (gameBuffData) view.buffTypeValue03 = gameBuffData->buffTypeValue03;
  return view;
}
