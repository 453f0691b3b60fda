#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "features/items/drop/DropEffectSet.h"
#include "features/items/drop/DropType.h"
#include "services/ItemsFace.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace sdk::audio {
class StudioEventEmitter;
}
class GameItemDropActData;
class MirelGetItemMessage;

// The loot presentation near the actor that dropped it: a drop object
// (chosen by the item's drop action row) lands beside the actor, plays its
// animation and effect, waits, and sends a trail to the receiver (or, for
// experience and level-up rewards, hands the flight to the skill HUD).
// One loaded template object per distinct drop template of the drop action
// rows, with at most five copies of each flying at once. The play scene
// prepares the templates when it starts and clears them when it ends.
// Main thread only.
class MirelDropItem final : public engine::Behaviour {
 public:
  static constexpr float DROP_INTERVAL = 0.2f;
  static constexpr int MAX_LANDING_TRIES = 17;
  static constexpr const char* GROUND_LAYER = "WalkableGround";
  static constexpr const char* POOL_ROOT = "DropItemPoolRoot";

  // One drop template: its loaded object (kept inactive) and its copies.
  struct DropItemTemplate {
    static constexpr int MAX_CACHE = 5;
    std::string address;
    engine::Ref<engine::SceneObject> templateObject;
    std::vector<engine::Ref<MirelDropItem>> caches;

    // A free copy, a new one while fewer than MAX_CACHE exist, else none;
    // none when the template object is gone.
    MirelDropItem* GetCache();
    // A new copy of the template, stopped, added to the caches; none when
    // the template object is gone or the copy does not load.
    MirelDropItem* New();
  };

  // Asks for every distinct drop template of the drop action rows; drops
  // before a template has arrived are skipped.
  static void Init();
  // Destroys the pool root, every copy and template object, and forgets
  // them.
  static void Clear();
  // Starts one drop; false (and the skip event) when no copy can play it,
  // in which case neither the message nor the callback has been used.
  static bool Create2(const MirelDropItemRequest& request);
  static DropItemTemplate* GetDropItemTemplate(int key);
  // The hash key of a template address.
  static int TemplateKey(const std::string& address);
  // A landing point near `pos` on the walkable ground, taking the next drop
  // positions of the shared counter; `pos` after 17 misses.
  static engine::Vector3 GetDropPos(const engine::Vector3& pos);

  // A reward drop landed without its own trail: its type, where it is and
  // the target.
  static engine::Event<DropType, const engine::Vector3&, engine::Transform*>& EventDoTrail();
  // A drop that could not play: SWORD and the dropping actor's id.
  static engine::Event<DropType, std::int64_t>& EventSkipDropItem();
  // The shared counter of drop positions; it only grows.
  static int DropIndex;

  void Play(DropType dropType, std::shared_ptr<const GameItemDropActData> dropActData, const engine::Vector3& start,
            const engine::Vector3& dest, std::int64_t level, int delayIndex, engine::Ref<engine::Transform> target,
            bool doTrail, bool useDisappear, int itemKey, std::shared_ptr<MirelGetItemMessage> getItemMessage,
            std::function<void()> callback);
  // Hidden, routines stopped, free again.
  void Stop();
  // Collects the parts under the object; a drop object does so once, when
  // it is made.
  void CollectParts();

  bool isPlaying() const { return isPlaying_; }
  DropType dropType() const { return dropType_; }
  int delayIndex() const { return delayIndex_; }
  int itemKey() const { return itemKey_; }
  const engine::Vector3& startPos() const { return startPos_; }
  const engine::Vector3& destPos() const { return destPos_; }
  const DropEffectSet& parts() const { return parts_; }

 protected:
  void OnDestroy() override;

 private:
  static std::map<int, DropItemTemplate>& Templates();
  static void OnTemplateLoaded(const std::string& address, engine::SceneObject* instance);
  static MirelDropItem* Attach(engine::SceneObject& object);
  engine::Routine DropRoutine(std::function<void()> callback);
  void PlayAttachedEffect(const std::string& path, float seconds);
  void PlaySounds();
  void FinishDrop(const std::function<void()>& callback);

  bool isPlaying_ = false;
  engine::Vector3 startPos_;
  engine::Vector3 destPos_;
  int delayIndex_ = 0;
  engine::Ref<engine::Transform> target_;
  DropEffectSet parts_;
  std::vector<engine::Ref<sdk::audio::StudioEventEmitter>> sounds_;
  DropType dropType_ = DropType::SWORD;
  std::shared_ptr<const GameItemDropActData> itemDropActData_;
  bool doTrail_ = true;
  bool useDisappear_ = false;
  int itemKey_ = 0;
  std::shared_ptr<MirelGetItemMessage> getItemMessage_;
};
