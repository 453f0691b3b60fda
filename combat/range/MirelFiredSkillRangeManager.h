#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "services/CombatFace.h"
#include "util/MirelObjectPool.h"

class MirelFiredSkillRange;

namespace engine {
class SceneObject;
}  // namespace engine

// The ground ranges of skills under way: the server's area effects and the
// out-of-reach hint of the aiming. One range per owner id is on screen;
// the range objects come from one pool per view type, built from the
// template the distance-mark rows name for it. A range leaves the shown
// list whenever it hides, by its owner's hide or by its own timer, so a
// pool never holds one range twice. The play scene holds one. Main
// thread only.
class MirelFiredSkillRangeManager {
 public:
  static constexpr const char* kPathPrefix = "GUI/Templates/GamePlay/";

  // Reads the distance-mark rows and builds the pools marked to preload.
  MirelFiredSkillRangeManager();
  ~MirelFiredSkillRangeManager();
  MirelFiredSkillRangeManager(const MirelFiredSkillRangeManager&) = delete;
  MirelFiredSkillRangeManager& operator=(const MirelFiredSkillRangeManager&) = delete;

  // The area-effect display (scale and width grow by 0.5; view type 0
  // shows nothing).
  void Show(const SkillUIRange& range);
  // The short form: never fading, no target, sizes as given.
  void Show(std::int64_t owner_id, SkillUIRangeType type, SkillUIRangeColorType colorType, float scale, float width,
            float angle, const engine::Vector3& pos, float startDelay, float remainTime, float totalTime,
            float rotate, int viewType);
  void Hide(std::int64_t owner_id);
  void ClearRelayStart();

  MirelFiredSkillRange* PopProjectorPool(int viewType);
  void PushProjectorPool(int viewType, MirelFiredSkillRange* range);
  void OnHide(MirelFiredSkillRange& range);

  std::vector<MirelFiredSkillRange*> FiredRanges() const;
  int PoolCount(int viewType) const;

  // Every object the pools of any manager have made, released when a
  // manager goes (outside an application restart).
  static const std::vector<engine::Ref<engine::SceneObject>>& ReleaseObjects() { return lstReleaseObjects; }
  // Forgets the made objects without releasing them (also on an engine reset).
  static void ClearVariables() { lstReleaseObjects.clear(); }

 private:
  using Pool = MirelObjectPool<engine::Ref<MirelFiredSkillRange>>;
  std::unique_ptr<Pool> CreatePool(const std::string& templateName, int index);
  MirelFiredSkillRange* FindShown(std::int64_t owner_id) const;
  void Unlist(const MirelFiredSkillRange& range);
  MirelFiredSkillRange* Take(std::int64_t owner_id, int viewType, bool& found);

  std::map<int, std::unique_ptr<Pool>> dicFiredRangePool;
  std::vector<engine::Ref<MirelFiredSkillRange>> lstFiredRange;
  std::map<int, std::string> _dicDistanceMarkType;
  // The manager's object, the parent of every range the pools make.
  engine::Ref<engine::SceneObject> holder_;
  static inline std::vector<engine::Ref<engine::SceneObject>> lstReleaseObjects;
  // The ranges' hide callbacks check that the manager still exists.
  std::shared_ptr<MirelFiredSkillRangeManager*> self_;
};
