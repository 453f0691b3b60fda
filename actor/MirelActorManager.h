#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "actor/ActorCodes.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace KVNF {
class sc_channel_relaystart_res;
}
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class MirelActor;
class MirelControlActor;
struct MirelActorSpawn;

// The one registry of every character on screen: makes actors from pools,
// registers them under their server instance id, drives them once per
// frame (culling 30 times a second, the render-layer check 10 times a
// second), and removes them at once or after a delay back into the pools.
// Besides the field actors it keeps preview actors of screens and summons
// parked while their owner moves between areas. Main thread only.
class MirelActorManager {
 public:
  // Actors of one kind made at once when a pool runs empty.
  static constexpr int kFieldBatch = 50, kDummyBatch = 5, kSmallBatch = 10;
  // Pooled actors kept per pool; more are destroyed when they come back.
  static constexpr std::size_t kMaxPooled = 500;

  // ---- creation ----
  static MirelActor* PopActorPool(int type);
  // A field actor: none when the row is missing or the id is registered.
  static MirelActor* Create(int actorDataKey, int actor_type_key, const std::string& nickName,
                            std::int64_t instanceId, std::int64_t owner_instanceId, const std::string& guid);
  static MirelControlActor* CreateControlActor(int actorDataKey, int actor_type_key, const std::string& nickName,
                                               std::int64_t instanceId, const std::string& guid);
  // The registered actor takes another id.
  static void ChangeInstanceId(MirelActor& actor, std::int64_t newId);
  static MirelActor* AddActor(std::int64_t instanceId, MirelActor* actor);
  static MirelActor* CreateDummy(const std::string& assignedName, int actorDataKey, int actorType,
                                 const std::string& npcTypeStringKey, std::int64_t instanceId);

  // ---- per frame ----
  static void UpdateActorManage(float deltaTime);
  static int CheckCullActor(MirelActor& actor);

  // ---- removal ----
  static void RemoveActor(std::int64_t instanceId, float time, int type, int reason);
  static void PushActorPool(MirelActor* actor);
  static void CheckRemoveActor(const KVNF::sc_channel_relaystart_res& relayStartRes);
  static bool IsRemoveActor(const MirelActor& actor, std::int64_t id, const std::string& cuid,
                            const std::string& ciid);
  static void Clear(bool isClearAll);
  static void ClearOtherActor();
  static void RemoveAllOtherActor(bool temporary_actor);
  static bool RemoveDummyActor(std::int64_t instanceId);
  static void ClearVariables();
  // The map data moved the capsules: every actor in a capsule moves with
  // it, and the local player's portal exit areas are rebuilt.
  static void UpdateChangeCapsulePosition();
  // An actor's object went: it is forgotten everywhere.
  static void OnActorDestroyed(MirelActor* actor);

  // ---- parked summons ----
  static MirelActor* GetTempSummonActor(std::int64_t ownerAID, int actorKey);
  static bool IsContainTempSummonActor(std::int64_t aid);
  // The parked summons (none when none is parked) and one of them by id.
  static std::vector<MirelActor*> GetTempSummonActorArray();
  static MirelActor* FindTempSummonActor(std::int64_t aid);
  static bool RemoveTempSummonActor(MirelActor* actor);

  // ---- preview actors ----
  static MirelActor* GetDummyActor(std::int64_t instanceId);
  static MirelActor* GetDummyActor(const std::string& assignedName);
  static std::string GetAssignedNameFromInstanceId(std::int64_t instanceId);

  // ---- area operations ----
  static void ShowNpcsInCapsule(bool show, const std::string& cuid);
  static void ShowPcsInCapsule(bool show, const std::string& cuid);
  static void SetPrivateLandEditMode(bool active, const std::string& cuid);
  // The kinds the land's edit mode keeps drawn, and whether the actor
  // stands in the land being edited now.
  static bool ShowsInPrivateLandEdit(const MirelActor& actor);
  static bool IsInEditedPrivateLand(const MirelActor& actor);

  // ---- spawning ----
  static void CheckActorSpawnEffectPlay(const MirelActorSpawn& loadParam);

  // ---- range tests and target choices ----
  enum class ActorRangeCheckType { NORMAL = 0, OVRLAP = 1 };
  // Skill use types that filter the skill target choice.
  static constexpr int kSelectAlly = 4, kSelectParty = 5, kSelectEnemy = 6;
  static bool IsInRange(engine::Vector3 srcPos, const engine::Vector3& descPos, float range, bool ignoreHeight,
                        ActorRangeCheckType rangeCheckType);
  static bool IsInRangeBody(const MirelActor& src_actor, const MirelActor& desc_actor, float range,
                            ActorRangeCheckType rangeCheckType);
  static engine::Vector3 GetToTargetFrontPos(const MirelActor& src_actor, const MirelActor& desc_actor);
  static engine::Vector3 GetToTargetFrontPos(const MirelActor& src_actor, const engine::Vector3& desc_position);
  static MirelActor* GetAdjacentActor();
  static MirelActor* GetSelectActor(const engine::Vector3& pos, float collision_radius, float max_distance,
                                    int useType);

  // ---- lookups ----
  static MirelActor* GetActor(std::int64_t instanceId);
  static bool TryGetActor(std::int64_t instanceId, MirelActor*& outActor);
  static bool IsExistActor(std::int64_t instanceId, const std::string& cuid);
  static MirelActor* GetActorByActId(std::int64_t actor_id, const std::string& cuid);
  static MirelActor* GetActorByGuid(const std::string& guid);
  static MirelActor* GetActorByKey(int key);
  static MirelActor* GetNPCByActorKey(int key) { return GetActorByKey(key); }
  // The first actor whose data row's string key is `key`.
  static MirelActor* GetNPCByActorStringKey(std::string_view key);
  static MirelActor* GetActorByKeyOwnerActor(int key, std::int64_t owner_instanceId);
  static MirelActor* GetOwnerSummonActorByKey(int summom_actor_key);
  static MirelActor* GetHasSummonStoneActor(std::int64_t instanceId);
  static bool IsEquippedSummonStoneActor(int actor_key);
  static MirelActor* GetBigBoss();
  static const std::vector<MirelActor*>& GetActorValueList();
  static std::vector<MirelActor*> GetActorValueListByNPC();
  static const std::vector<MirelActor*>* GetPCActors();
  static const std::vector<MirelActor*>* GetSummonActors(std::int64_t owner_instanceId);
  static std::string ControlActorNickName();
  static std::vector<std::int64_t> GetActorIDList();
  static std::size_t DummyCount();
  static std::size_t DelayedRemovalCount();
  static std::size_t ParkedSummonCount();
  static std::size_t PooledCount(int type);

  // ---- counts ----
  static int ActivePCActorCount();
  static void SetActivePCActorCount(int value);
  static float ACTOR_UPDATE_INTERVAL();

  // Raised for every removal with its reason.
  static std::function<void(MirelActor&, int)>& OnRemoveActorEvent();
  // The same for every subscriber: listeners that must not replace one
  // another add themselves here.
  static engine::Event<MirelActor&, int>& RemoveActorListeners();

  static engine::Transform* GetActorRootTransform();
  static engine::Transform* GetActorPoolRootTransform();

 private:
  // The entrance of a spawn state: pinned start, default or summon spawn,
  // or a spawn effect that shows the actor.
  static void PlaySpawnEntrance(MirelActor* actor, const MirelActorSpawn& loadParam);
};
