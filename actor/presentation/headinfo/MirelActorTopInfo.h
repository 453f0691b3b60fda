#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "util/MirelObjectPool.h"

class CharacterTopInfoPlate;
class MirelActor;
namespace engine {
class SceneObject;
class Template;
}  // namespace engine

// The screen-space name plates: the HUD's plate template
// (UICharacterTopInfo, reached through HudFace) pooled five at a time,
// each bound to one actor, placed over its head and shown or hidden by
// the plates' kind of rule (cut scenes, the dead, distance from the local
// player, the camera's view). Whoever holds the component adds actors,
// calls ManualUpdate and removes them. Main thread only.
class MirelActorTopInfo final : public engine::Behaviour {
 public:
  static constexpr int kPoolSize = 5;
  // The farthest a plate (and a name plate over the head) shows from the
  // local player; the local player's capsule sets it.
  static constexpr float kDefaultViewDistance = 20.0f;
  static float ViewDistance() { return _actorTopInfoViewDistance; }
  static void SetViewDistance(float distance) { _actorTopInfoViewDistance = distance; }

  MirelActorTopInfo();
  ~MirelActorTopInfo() override;

  // The plate template; the HUD's built-in one unless the scene sets another.
  void SetTemplate(std::shared_ptr<const engine::Template> plateTemplate);
  engine::Ref<engine::SceneObject> topInfoLayer;

  // Binds a plate to the actor (the one it has when already bound); none
  // for an object or shadow, or when no plate can be made.
  CharacterTopInfoPlate* Add(MirelActor* ownerActor);
  void Remove(MirelActor* onwerActor);
  CharacterTopInfoPlate* Find(const MirelActor* onwerActor) const;
  CharacterTopInfoPlate* Find(std::int64_t instanceId) const;
  void SetExternalShowControl(std::int64_t instanceId, bool value);
  void ManualUpdate();
  void Show();
  void Hide();
  // The plates bound, in order of adding.
  std::size_t BoundCount() const { return lstCharacterTopInfo.size(); }
  // Forgets the made plates without destroying them.
  void ClearVariables() { releasePools.clear(); }

 private:
  struct Plate {
    engine::Ref<engine::SceneObject> object;
    CharacterTopInfoPlate* plate = nullptr;
  };

  void Awake() override;
  void OnDestroy() override;
  Plate MakePlate();
  void PushBack(Plate entry);
  static int DefaultShowType(const MirelActor& actor);
  // Whether the plate's actor may show now (the update's rule).
  bool IsShowable(MirelActor& actor, const MirelActor& self) const;
  static bool IsInView(MirelActor& actor);
  static bool IsOwnSummon(const MirelActor& actor);
  static void SetNpcMark(CharacterTopInfoPlate& plate, const MirelActor& actor);
  const Plate* FindEntry(const MirelActor* actor) const;

  std::shared_ptr<const engine::Template> _template;
  std::unique_ptr<MirelObjectPool<Plate>> characterTopInfoPool;
  std::vector<Plate> lstCharacterTopInfo;
  // Every plate object the pool made, destroyed with the component.
  std::vector<engine::Ref<engine::SceneObject>> releasePools;
  static inline float _actorTopInfoViewDistance = kDefaultViewDistance;
};
