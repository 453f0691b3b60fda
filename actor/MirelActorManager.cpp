/*
 * Runs the life cycle of actors: builds them in batches, registers them, updates them per frame
 * and takes them back. A field actor goes from a pool through AddActor into the id map and the
 * ordered list; RemoveActor then moves it to the delayed list, the parked list, its pool or
 * destruction. Preview actors have their own map, list and pool. The containers hold raw pointers,
 * so OnActorDestroyed has to strike a destroyed actor from them. The state lives in one object
 * that an engine reset replaces.
 */
#include "actor/MirelActorManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "actor/MirelActor.h"
#include "actor/MirelActorCullingGroupManager.h"
#include "actor/MirelActorSpawn.h"
#include "actor/MirelActorTargetChange.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelBossActor.h"
#include "actor/MirelControlActor.h"
#include "actor/MirelCropActor.h"
#include "actor/MirelSummonActor.h"
#include "core/MirelHelper.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameNpcType.h"
#include "data/rows/GameSkillKlass.h"
#include "data/strings/GameDataCache.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/ActorPresentationFace.h"
#include "services/ClientCoreFace.h"
#include "services/FaceSlot.h"
#include "services/InputCameraFace.h"
#include "services/CombatFace.h"
#include "services/PrivateLandFace.h"
#include "services/WorldFace.h"

namespace {

// The values index the pool arrays, so kPoolCount has to stay last.
enum PoolKind { kFieldPool, kDummyPool, kSummonPool, kBossPool, kCropPool, kPoolCount };

// dic and lst hold the same field actors, by id and in order of arrival, and must change together;
// the dummy pair works the same way. Parked and delayed actors have already left dic, so a lookup
// by id does not find them.
struct ManagerState {
  // The capsule of the private land being edited; empty outside the edit.
  std::string editedLandCuid;
  std::map<std::int64_t, MirelActor*> dic;
  std::vector<MirelActor*> lst;
  std::map<std::int64_t, MirelActor*> dummyDic;
  std::vector<MirelActor*> dummyLst;
  // Own summons that were set aside during a temporary removal, ready for Create to take up again.
  std::vector<MirelActor*> parked;
  // Actors that are still updated until their remove_tick runs out.
  std::vector<MirelActor*> afterRemove;
  std::array<std::vector<MirelActor*>, kPoolCount> pools;
  // Tells whether a pool has been filled since it was last cleared; PushActorPool destroys actors
  // whose pool has not.
  std::array<bool, kPoolCount> poolMade{};
  // Starts above the culling term, so the first update culls at once instead of waiting a term.
  float cullTick = 1.0f;
  float layerTick = 0.0f;
  int addedPC = 0;
  // Holds until the first call of SetActivePCActorCount, which replaces it with one of its three
  // steps.
  float updateInterval = 0.1f;
  std::function<void(MirelActor&, int)> onRemove;
  engine::Event<MirelActor&, int> removeListeners;
  // Shared result buffer of GetPCActors and GetSummonActors; a call of either overwrites what the
  // other returned.
  std::vector<MirelActor*> findAll;
  std::map<std::string, std::int64_t> assignedNames;
  engine::Ref<engine::SceneObject> actorRoot;
  engine::Ref<engine::SceneObject> poolRoot;
};

constexpr float kCullCheckTerm = 1.0f / 30.0f;
constexpr float kLayerCheckTerm = 0.1f;

ManagerState& S() {
  static ManagerState state;
  static const int reset = engine::Engine::AddResetHandler([] { state = ManagerState{}; });
  (void)reset;
  return state;
}

// Types without a pool of their own, player characters included, share the field pool.
PoolKind PoolOf(int type) {
  switch (type) {
    case ActorType::DUMMY_INVENTORY:
    case ActorType::DUMMY_LOBBY: return kDummyPool;
    case ActorType::STONE_MONSTER: return kSummonPool;
    case ActorType::BIGBOSS: return kBossPool;
    case ActorType::GATHER: return kCropPool;
    default: return kFieldPool;
  }
}

int BatchOf(PoolKind kind) {
  switch (kind) {
    case kFieldPool: return MirelActorManager::kFieldBatch;
    case kDummyPool: return MirelActorManager::kDummyBatch;
    default: return MirelActorManager::kSmallBatch;
  }
}

// An empty slot, as after an engine reset, gets a new root object, which is marked to survive
// scene loads.
engine::Transform* Root(engine::Ref<engine::SceneObject>& slot, const char* name) {
  if (!slot) {
    engine::SceneObject* obj = engine::SceneObject::Create(name);
    engine::Object::DontDestroyOnLoad(obj);
    slot = obj;
  }
  return slot->transform();
}

// Builds two levels: an outer object that is moved between the roots, and an inactive child that
// carries the actor component. Code that re-parents or destroys an actor therefore works on the
// outer object, found through RootObjectOf.
template <class T>
MirelActor* CreateEmptyActor() {
  engine::SceneObject* root = engine::SceneObject::Create("actorRootObj", MirelActorManager::GetActorPoolRootTransform());
  engine::SceneObject* child = engine::SceneObject::Create("MirelActor_Temp", root->transform());
  child->transform()->SetLocalPosition(engine::Vector3());
  child->transform()->SetLocalRotation(engine::Quaternion::Identity());
  child->SetActive(false);
  return child->AddComponent<T>();
}

MirelActor* MakeActor(PoolKind kind) {
  switch (kind) {
    case kSummonPool: return CreateEmptyActor<MirelSummonActor>();
    case kBossPool: return CreateEmptyActor<MirelBossActor>();
    case kCropPool: return CreateEmptyActor<MirelCropActor>();
    default: return CreateEmptyActor<MirelActor>();
  }
}

void Erase(std::vector<MirelActor*>& list, MirelActor* actor) {
  list.erase(std::remove(list.begin(), list.end(), actor), list.end());
}

engine::SceneObject* RootObjectOf(MirelActor& actor) {
  engine::Transform* parent = actor.transform()->parent();
  return parent ? parent->sceneObject() : actor.sceneObject();
}

// Moves the outer object under the field root, then puts the actor itself at the world origin
// without rotation, so nothing of its last place remains.
void PlaceUnderActorRoot(MirelActor& actor) {
  engine::Transform* root = MirelActorManager::GetActorRootTransform();
  engine::SceneObject* rootObj = RootObjectOf(actor);
  if (rootObj->transform()->parent() != root) rootObj->transform()->SetParent(root, false);
  actor.transform()->SetPosition(engine::Vector3());
  actor.transform()->SetRotation(engine::Quaternion::Identity());
}

// The actor row of `key` through the play's row cache: actors of one key
// share the row until the play scene's destruction empties the cache.
std::shared_ptr<GameActorData> ActorRowOf(int key) {
  std::shared_ptr<GameActorData> row;
  GameDataCache::getDefault()->TryGetActorData(key, row);
  return row;
}

// The row must not be null, so callers test it before. The move comes last because the two lines
// above still read the row.
void TakeRow(MirelActor& actor, std::shared_ptr<GameActorData> row) {
  actor.PlayerData().SetOriginMoveSpd(*row);
  actor.SetActorKlassType(static_cast<int>(GameSkillKlass::GetActorKlass(row->klass.str())));
  actor.SetActorData(std::move(row));
}

// This test decides whether an actor counts as a player for the update interval; it depends on the
// npc type, which must be set before AddActor.
bool IsPlayerModel(const MirelActor& actor) { return actor.NpcType() && actor.NpcType()->isLoadModelPC; }

bool Matches(const MirelActor& actor, std::int64_t id, const std::string& cuid, const std::string& ciid) {
  if (actor.InstanceID() != id) return false;
  // The ciid counts once the given cuid or the actor's own ciid is non-empty: cuid "A" with ciid
  // "1" needs both to match. If both of those are empty, the actor matches when its cuid is empty
  // too, whatever ciid was passed.
  if (!cuid.empty() || !actor.CurCIID().empty()) return actor.CurCUID() == cuid && actor.CurCIID() == ciid;
  return actor.CurCUID() == cuid;
}

}  // namespace

// ---- creation ----

MirelActor* MirelActorManager::PopActorPool(int type) {
  ManagerState& s = S();
  const PoolKind kind = PoolOf(type);
  std::vector<MirelActor*>& pool = s.pools[kind];
  // An empty pool is refilled by a whole batch, one of which is handed out below; the rest wait
  // for later calls.
  if (pool.empty()) {
    s.poolMade[kind] = true;
    for (int i = 0; i < BatchOf(kind); ++i) pool.push_back(MakeActor(kind));
  }
  MirelActor* actor = pool.back();
  pool.pop_back();
  // Runs at each handout, so a reused actor goes through it again just like a new one.
  actor->OnCreated();
  return actor;
}

MirelActor* MirelActorManager::Create(int actorDataKey, int actor_type_key, const std::string&,
                                      std::int64_t instanceId, std::int64_t owner_instanceId,
                                      const std::string& guid) {
  std::shared_ptr<GameActorData> row = ActorRowOf(actorDataKey);
  // A missing row or a taken id ends the call before an actor leaves its pool or the parked list.
  if (!row) return nullptr;
  if (S().dic.count(instanceId)) return nullptr;
  const int kind = MirelActor::ActorTypeOfKey(actor_type_key);
  MirelActor* actor = nullptr;
  if (kind == ActorType::STONE_MONSTER) {
    // A stone monster may continue as a parked summon with the same owner and actor key, which
    // saves taking another actor from the pool.
    actor = GetTempSummonActor(owner_instanceId, actorDataKey);
    if (actor) {
      // The buff effects are cleared by the old instance id, so this must come before the new id
      // is set below.
      CombatFace::Get().ClearActorBuffEffects(actor->InstanceID());
      // Leaves the parked list before it is registered, since an actor in both would be updated
      // twice per frame.
      RemoveTempSummonActor(actor);
    }
  }
  if (!actor) {
    actor = PopActorPool(kind);
    // Only an actor from the pool is placed and named here; a parked summon keeps its place and
    // its object name.
    PlaceUnderActorRoot(*actor);
    actor->sceneObject()->SetName("MirelActor@" + std::to_string(instanceId));
  }
  // The reset comes before TakeRow, which writes the row's move speed into the same player data.
  actor->PlayerData().Reset();
  actor->SetActorTypeValue(kind);
  // Set before AddActor, which reads the npc type to count player models.
  actor->Context().SetNpcType(actor_type_key);
  TakeRow(*actor, std::move(row));
  actor->SetGuid(guid);
  actor->SetInstanceID(instanceId);
  actor->SetOwner_instanceId(owner_instanceId);
  actor->SetActorKey(actorDataKey);
  if (!AddActor(instanceId, actor)) {
    // Refused: the actor goes back where it came from.
    PushActorPool(actor);
    return nullptr;
  }
  return actor;
}

MirelControlActor* MirelActorManager::CreateControlActor(int actorDataKey, int actor_type_key, const std::string&,
                                                         std::int64_t instanceId, const std::string& guid) {
  std::shared_ptr<GameActorData> row = ActorRowOf(actorDataKey);
  if (!row || S().dic.count(instanceId)) return nullptr;
  // The controlled actor is built directly instead of coming from a pool; RemoveActor destroys it
  // in turn.
  auto* actor = static_cast<MirelControlActor*>(CreateEmptyActor<MirelControlActor>());
  PlaceUnderActorRoot(*actor);
  actor->sceneObject()->SetName("MirelActor@" + std::to_string(instanceId));
  actor->OnCreated();
  actor->PlayerData().Reset();
  actor->SetActorTypeByKey(actor_type_key);
  actor->Context().SetNpcType(actor_type_key);
  TakeRow(*actor, std::move(row));
  actor->SetGuid(guid);
  actor->SetInstanceID(instanceId);
  actor->SetOwner_instanceId(0);
  actor->SetActorKey(actorDataKey);
  // Registered as the control actor before AddActor, so it is already known as such when it joins
  // the targets.
  MirelControlActor::SetControlActor(actor);
  AddActor(instanceId, actor);
  return actor;
}

void MirelActorManager::ChangeInstanceId(MirelActor& actor, std::int64_t newId) {
  ManagerState& s = S();
  const std::int64_t oldId = actor.InstanceID();
  if (oldId == newId) return;
  auto it = s.dic.find(oldId);
  // The change is refused when this very actor is not registered under its old id or when the new
  // id is taken; the actor then keeps its old id.
  if (it == s.dic.end() || it->second != &actor || s.dic.count(newId)) return;
  s.dic.erase(it);
  // lst needs no change, as it holds pointers and not ids.
  s.dic[newId] = &actor;
  actor.SetInstanceID(newId);
}

MirelActor* MirelActorManager::AddActor(std::int64_t instanceId, MirelActor* actor) {
  ManagerState& s = S();
  // Returns null for a taken id without changing a count or list, so the caller still has to
  // dispose of the actor.
  if (!actor || s.dic.count(instanceId)) return nullptr;
  // RemoveActor applies the same test when it lowers the count. A change of npc type in between
  // would leave the count wrong.
  if (IsPlayerModel(*actor)) SetActivePCActorCount(s.addedPC + 1);
  s.dic[instanceId] = actor;
  s.lst.push_back(actor);
  MirelActorTargetChange::AddTarget(actor);
  return actor;
}

MirelActor* MirelActorManager::CreateDummy(const std::string& assignedName, int actorDataKey, int actorType,
                                           const std::string& npcTypeStringKey, std::int64_t instanceId) {
  // A preview actor goes through neither AddActor nor the target list and does not raise the
  // player count; it is found through the dummy lookups alone.
  std::shared_ptr<GameActorData> row = ActorRowOf(actorDataKey);
  if (!row) return nullptr;
  ManagerState& s = S();
  if (s.dummyDic.count(instanceId)) return nullptr;
  MirelActor* actor = PopActorPool(actorType);
  PlaceUnderActorRoot(*actor);
  actor->PlayerData().Reset();
  actor->sceneObject()->SetName("MirelActor@" + std::to_string(actorDataKey));
  actor->SetActorTypeValue(actorType);
  // Selects the fallback npc type: with an empty type key a lobby dummy becomes "thumbnail_player"
  // and a big boss "thumbnail_monster". A non-empty key takes precedence.
  const bool player =
      actorType == ActorType::PC || actorType == ActorType::DUMMY_INVENTORY || actorType == ActorType::DUMMY_LOBBY;
  actor->Context().SetNpcTypeByStringKey(!npcTypeStringKey.empty() ? npcTypeStringKey
                                         : player                  ? "thumbnail_player"
                                                                   : "thumbnail_monster");
  TakeRow(*actor, std::move(row));
  actor->SetInstanceID(instanceId);
  actor->SetActorKey(actorDataKey);
  actor->SetGuid(std::string());
  s.dummyDic[instanceId] = actor;
  s.dummyLst.push_back(actor);
  // emplace keeps an existing entry, so a name already in use goes on pointing to its first
  // instance id.
  s.assignedNames.emplace(assignedName, instanceId);
  return actor;
}

// ---- per frame ----

void MirelActorManager::UpdateActorManage(float dt) {
  // The early returns come before the ticks, so while there is no play scene, controlled actor or
  // camera, the delayed removals stand still as well.
  if (MirelHelper::isApplicationQuit || !ClientCoreFace::Get().HasPlayScene()) return;
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return;
  const std::optional<engine::Vector3> camera = InputCameraFace::Get().GameCameraPosition();
  if (!camera) return;
  ManagerState& s = S();
  s.cullTick += dt;
  s.layerTick += dt;
  // At 0.02 seconds per frame the tick reaches 0.04 on the second frame, which passes 1/30, so
  // culling runs every other frame.
  const bool cullDue = s.cullTick >= kCullCheckTerm;
  const bool layerDue = s.layerTick > kLayerCheckTerm;
  // A full-screen panel over the field clears the game camera's mask: every
  // actor is hidden until it draws again.
  const bool cameraDrawsNothing = cullDue && MirelActorCullingGroupManager::Instance().CameraDrawsNothing();
  // The walk takes a copy: an actor's update may remove actors.
  const std::vector<MirelActor*> actors = s.lst;
  for (MirelActor* actor : actors) {
    // An earlier actor in this walk may have removed this one, or its id may now belong to another
    // actor, so both id and pointer are checked. The count test comes first because operator[]
    // would insert a missing id.
    if (!s.dic.count(actor->InstanceID()) || s.dic[actor->InstanceID()] != actor) continue;
    // An actor that is not set up yet (no capsule) waits; the others go on.
    if (!actor->Context().IsInit || !actor->Context().IsValidationCapsule) continue;
    // Culling precedes the update, so the actor updates with this frame's verdict.
    if (cullDue) actor->UpdateCulling(cameraDrawsNothing ? ActorCullingType::HIDE : CheckCullActor(*actor));
    // The controlled actor keeps its layer out of this distance-based check.
    if (layerDue && actor != self) actor->UpdateCheckChangeLayer(*camera);
    actor->UpdateActor(dt);
  }
  // Set to zero rather than reduced by the term, so a long frame leads to one pass and not to
  // several in a row.
  if (cullDue) s.cullTick = 0.0f;
  if (layerDue) s.layerTick = 0.0f;
  // Preview actors are updated without the culling and layer checks; the temporary copy lets an
  // update remove one.
  for (MirelActor* actor : std::vector<MirelActor*>(s.dummyLst)) actor->UpdateActor(dt);
  // Walks from the back so that erasing entry i does not shift the entries still to come.
  for (std::size_t i = s.afterRemove.size(); i-- > 0;) {
    MirelActor* actor = s.afterRemove[i];
    actor->UpdateActor(dt);
    actor->remove_tick -= dt;
    // With a remove_tick of 3 seconds and frames of 0.5, the actor goes to its pool on the sixth
    // frame.
    if (actor->remove_tick <= 0.0f) {
      s.afterRemove.erase(s.afterRemove.begin() + static_cast<std::ptrdiff_t>(i));
      PushActorPool(actor);
    }
  }
  // Parked summons still get their updates, although they are out of dic and unreachable for
  // GetActor.
  for (MirelActor* actor : std::vector<MirelActor*>(s.parked)) actor->UpdateActor(dt);
}

int MirelActorManager::CheckCullActor(MirelActor& actor) {
  // The order of the tests matters: the controlled actor is shown even without a valid capsule,
  // while for others an invalid capsule hides them before their npc type is asked.
  if (actor.IsControlActor()) return ActorCullingType::ALWAYS_SHOW;
  const MirelActorContext& context = actor.Context();
  if (!context.IsValidationCapsule) return ActorCullingType::HIDE;
  // Shown regardless of the camera: types with culling switched off, and actors adjusted to a
  // capsule that is not a normal one.
  if ((actor.NpcType() && !actor.NpcType()->cullEnable) || (context.IsAdjustCapsule && !context.IsCapsuleNormalEx)) {
    return ActorCullingType::ALWAYS_SHOW;
  }
  MirelControlActor* self = MirelControlActor::Get();
  // A true IsCameraCulling means in view and close enough, so it leads to SHOW.
  if (!self || context.IsCameraCulling()) return ActorCullingType::SHOW;
  // An actor out of view but within 25 units of the player starts its waiting model load now, so
  // that the model can be there when the actor comes into view. The verdict for this pass is still
  // HIDE.
  if (!actor.Model().IsLoadedBaseModel() && actor.HasPendingModelLoad() &&
      engine::Vector3::Distance(self->Position(), actor.Position()) <= 25.0f) {
    actor.RunPendingModelLoad();
  }
  return ActorCullingType::HIDE;
}

// ---- removal ----

void MirelActorManager::RemoveActor(std::int64_t instanceId, float time, int type, int reason) {
  // During application quit nothing is removed and no listener is called.
  if (MirelHelper::isApplicationQuit) return;
  ManagerState& s = S();
  auto it = s.dic.find(instanceId);
  if (it == s.dic.end()) return;
  MirelActor* actor = it->second;
  // The callback and the listeners run while the actor is still registered, so a lookup by its id
  // still finds it.
  if (s.onRemove) s.onRemove(*actor, reason);
  s.removeListeners.Invoke(*actor, reason);
  // Only the actors that raised the count lower it: were every removal to
  // lower it, removing monsters would pull it below the players still
  // present and the update interval would no longer follow them.
  SetActivePCActorCount(s.addedPC - (IsPlayerModel(*actor) ? 1 : 0));
  // Taken out of the map, the list and the targets before it moves on, so it is not in two places
  // at once.
  s.dic.erase(it);
  Erase(s.lst, actor);
  MirelActorTargetChange::RemoveTarget(actor);
  ClientCoreFace::Get().HideAreaEffect(instanceId);
  // A positive time wins over the type: a summon removed with a delay goes to the delayed list and
  // from there to its pool, not to the parked list.
  if (time > 0.0f) {
    actor->remove_tick = time;
    actor->remove_temp = type;
    s.afterRemove.push_back(actor);
  } else if (type == TemporaryActorType::Summon) {
    // Stays out of the pool with its state kept, until Create reuses it or a clear returns it.
    s.parked.push_back(actor);
  } else if (!actor->IsControlActor()) {
    PushActorPool(actor);
  } else {
    // The static reference is cleared before the object is destroyed, so MirelControlActor no
    // longer hands out this actor.
    MirelControlActor::SetControlActor(nullptr);
    engine::Object::Destroy(RootObjectOf(*actor));
  }
}

void MirelActorManager::PushActorPool(MirelActor* actor) {
  // The caller has to take the actor out of its lists first; this function only adds it to a pool.
  if (!actor) return;
  ManagerState& s = S();
  // Chosen before Reset, while the actor still has the type it was used with.
  const PoolKind kind = PoolOf(actor->ActorTypeValue());
  actor->sceneObject()->SetActive(false);
  engine::SceneObject* rootObj = RootObjectOf(*actor);
  engine::Transform* poolRoot = GetActorPoolRootTransform();
  if (rootObj->transform()->parent() != poolRoot) rootObj->transform()->SetParent(poolRoot, false);
  actor->Reset();
  if (actor->ActorTransform()) actor->ActorTransform()->enable = false;
  // A full pool, or one cleared by ClearVariables and not refilled since, does not take the actor,
  // so its objects are destroyed.
  if (!s.poolMade[kind] || s.pools[kind].size() >= kMaxPooled) {
    engine::Object::Destroy(rootObj);
    return;
  }
  s.pools[kind].push_back(actor);
}

bool MirelActorManager::IsRemoveActor(const MirelActor& actor, std::int64_t id, const std::string& cuid,
                                      const std::string& ciid) {
  return !Matches(actor, id, cuid, ciid);
}

void MirelActorManager::CheckRemoveActor(const KVNF::sc_channel_relaystart_res& res) {
  ManagerState& s = S();
  // After a reconnect or on entering a private land the actors missing from the message go at
  // once; otherwise they stay 3 more seconds on the delayed list.
  const bool atOnce = WorldFace::Get().IsReconneted() ||
                      (FaceSlot<PrivateLandFace>::IsProvided() && PrivateLandFace::Get().IsPrivateLandEnter());
  // RemoveActor erases from lst, so the walk needs its own copy.
  const std::vector<MirelActor*> actors = s.lst;
  for (auto it = actors.rbegin(); it != actors.rend(); ++it) {
    MirelActor* actor = *it;
    // The controlled actor stays whether or not the message lists it.
    if (actor->IsControlActor()) continue;
    bool keep = false;
    // Kept when the message lists the id for the capsule the actor stands in. Actor 7 in capsule
    // "A" stays if 7 is listed under "A", but goes if 7 is listed under "B" alone.
    for (const KVNF::PC& pc : res.pc()) keep = keep || Matches(*actor, pc.id(), res.cuid(), res.ciid());
    // Neighbouring field entries carry their own capsule ids, so their characters are compared
    // with those and not with the ids of the message.
    for (const auto& extra : res.extra_fieldinfo()) {
      for (const KVNF::PC& pc : extra.pc()) keep = keep || Matches(*actor, pc.id(), extra.cuid(), extra.ciid());
    }
    if (!keep) RemoveActor(actor->InstanceID(), atOnce ? 0.0f : 3.0f, TemporaryActorType::None, 0);
  }
}

void MirelActorManager::Clear(bool) {
  ManagerState& s = S();
  // The ids are collected first, because the removals change the map. With no delay and type None,
  // actors go straight to their pools and the controlled one is destroyed.
  std::vector<std::int64_t> ids = GetActorIDList();
  for (auto it = ids.rbegin(); it != ids.rend(); ++it) RemoveActor(*it, 0.0f, TemporaryActorType::None, 0);
  SetActivePCActorCount(0);
  // Collected for the same reason: RemoveDummyActor erases from dummyDic.
  std::vector<std::int64_t> dummies;
  for (const auto& [id, actor] : s.dummyDic) dummies.push_back(id);
  for (auto it = dummies.rbegin(); it != dummies.rend(); ++it) RemoveDummyActor(*it);
  s.dummyLst.clear();
  // PushActorPool does not touch this list itself, so the list is emptied afterwards. The walk
  // from the back stays valid even if a destroyed actor is struck from it meanwhile.
  for (std::size_t i = s.parked.size(); i-- > 0;) PushActorPool(s.parked[i]);
  s.parked.clear();
  for (std::size_t i = s.afterRemove.size(); i-- > 0;) PushActorPool(s.afterRemove[i]);
  s.afterRemove.clear();
  s.editedLandCuid.clear();
  MirelControlActor::ClearStaticValues();
}

void MirelActorManager::ClearOtherActor() {
  ManagerState& s = S();
  // Unlike Clear, this spares the controlled actor and the preview actors, but it also empties the
  // parked and delayed lists.
  const std::int64_t self = MirelControlActor::ControlActorId();
  std::vector<std::int64_t> ids = GetActorIDList();
  for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
    if (*it != self) RemoveActor(*it, 0.0f, TemporaryActorType::None, 0);
  }
  for (std::size_t i = s.parked.size(); i-- > 0;) PushActorPool(s.parked[i]);
  s.parked.clear();
  for (std::size_t i = s.afterRemove.size(); i-- > 0;) PushActorPool(s.afterRemove[i]);
  s.afterRemove.clear();
  // The land's placed objects look their actors up anew.
  if (FaceSlot<PrivateLandFace>::IsProvided()) PrivateLandFace::Get().ResetUsingActors();
}

void MirelActorManager::RemoveAllOtherActor(bool temporary_actor) {
  const std::int64_t self = MirelControlActor::ControlActorId();
  for (std::int64_t id : GetActorIDList()) {
    MirelActor* actor = GetActor(id);
    // The id list is a snapshot, so an actor may have gone since; GetActor then returns null and
    // the id is skipped.
    if (!actor || id == self || actor->IsActorType(ActorType::DUMMY_INVENTORY) ||
        actor->IsActorType(ActorType::DUMMY_LOBBY)) {
      continue;
    }
    int type = TemporaryActorType::None;
    if (temporary_actor) {
      // Own stone monsters are parked for reuse. Normal has no branch of its own in RemoveActor,
      // so without a delay those actors go to their pools just as with None.
      type = actor->IsActorType(ActorType::STONE_MONSTER) && actor->Owner_instanceId() == self
                 ? TemporaryActorType::Summon
                 : TemporaryActorType::Normal;
    }
    RemoveActor(id, 0.0f, type, 0);
  }
}

bool MirelActorManager::RemoveDummyActor(std::int64_t instanceId) {
  ManagerState& s = S();
  if (MirelHelper::isApplicationQuit) return false;
  auto it = s.dummyDic.find(instanceId);
  if (it == s.dummyDic.end()) return false;
  MirelActor* actor = it->second;
  s.dummyDic.erase(it);
  Erase(s.dummyLst, actor);
  // Drops the name given at creation, so a lookup by name no longer leads to this id; the first
  // entry with the id is taken.
  for (auto n = s.assignedNames.begin(); n != s.assignedNames.end(); ++n) {
    if (n->second == instanceId) {
      s.assignedNames.erase(n);
      break;
    }
  }
  // Gives the whole object the character layer again before it is pooled; a negative layer means
  // there is none to set.
  if (MirelHelper::CharacterLayer >= 0) RootObjectOf(*actor)->SetLayer(MirelHelper::CharacterLayer);
  PushActorPool(actor);
  return true;
}

void MirelActorManager::UpdateChangeCapsulePosition() {
  for (MirelActor* actor : GetActorValueList()) {
    MirelActorTransform* transform = actor ? actor->ActorTransform() : nullptr;
    // Actors without a current capsule, or with one the world has no record of, keep their
    // position.
    if (!transform || transform->CurrentCapsule().empty()) continue;
    const std::optional<MirelCapsuleRecord> capsule = WorldFace::Get().FindCapsuleRecord(transform->CurrentCapsule());
    if (capsule) transform->ApplyChangeCapsulePosition(capsule->worldPos);
  }
  // Comes after the loop, so the portal areas are rebuilt once the actors follow the new capsule
  // positions.
  if (MirelControlActor* self = MirelControlActor::Get()) self->RebuildPortalAreas();
}

void MirelActorManager::ClearVariables() {
  ManagerState& s = S();
  // The registered actors are only forgotten here, not pooled or destroyed; the pooled ones are
  // destroyed below.
  s.dic.clear();
  s.lst.clear();
  s.dummyDic.clear();
  s.dummyLst.clear();
  MirelControlActor::ClearStaticValues();
  MirelActor::ClearVariables();
  // The dummy pool is not in this list and keeps its actors. For the others, clearing poolMade
  // makes PushActorPool destroy late returns until a new batch is built.
  for (PoolKind kind : {kFieldPool, kSummonPool, kBossPool, kCropPool}) {
    for (MirelActor* actor : s.pools[kind]) engine::Object::Destroy(RootObjectOf(*actor));
    s.pools[kind].clear();
    s.poolMade[kind] = false;
  }
}

// Compares pointers instead of ids, because a pooled or parked actor may no longer be registered
// under its id. Without this, the lists would keep a pointer to a destroyed actor.
void MirelActorManager::OnActorDestroyed(MirelActor* actor) {
  ManagerState& s = S();
  for (auto it = s.dic.begin(); it != s.dic.end();) it = it->second == actor ? s.dic.erase(it) : std::next(it);
  for (auto it = s.dummyDic.begin(); it != s.dummyDic.end();) {
    it = it->second == actor ? s.dummyDic.erase(it) : std::next(it);
  }
  Erase(s.lst, actor);
  Erase(s.dummyLst, actor);
  Erase(s.parked, actor);
  Erase(s.afterRemove, actor);
  for (auto& pool : s.pools) Erase(pool, actor);
  Erase(s.findAll, actor);
  MirelActorTargetChange::RemoveTarget(actor);
}

// ---- parked summons ----

MirelActor* MirelActorManager::GetTempSummonActor(std::int64_t ownerAID, int actorKey) {
  // Parked summons belong to the controlled actor, so another owner gets none; otherwise the first
  // one with the actor key is returned and stays parked.
  if (ownerAID != MirelControlActor::ControlActorId()) return nullptr;
  for (MirelActor* actor : S().parked) {
    if (actor->ActorData() && actor->ActorData()->key == actorKey) return actor;
  }
  return nullptr;
}

bool MirelActorManager::IsContainTempSummonActor(std::int64_t aid) { return FindTempSummonActor(aid) != nullptr; }

std::vector<MirelActor*> MirelActorManager::GetTempSummonActorArray() { return S().parked; }

MirelActor* MirelActorManager::FindTempSummonActor(std::int64_t aid) {
  for (MirelActor* actor : S().parked) {
    if (actor->InstanceID() == aid) return actor;
  }
  return nullptr;
}

// Takes the actor off the parked list without pooling or destroying it; the caller decides what
// becomes of it.
bool MirelActorManager::RemoveTempSummonActor(MirelActor* actor) {
  auto& parked = S().parked;
  auto it = std::find(parked.begin(), parked.end(), actor);
  if (it == parked.end()) return false;
  parked.erase(it);
  return true;
}

// ---- preview actors ----

MirelActor* MirelActorManager::GetDummyActor(std::int64_t instanceId) {
  auto it = S().dummyDic.find(instanceId);
  return it == S().dummyDic.end() ? nullptr : it->second;
}

MirelActor* MirelActorManager::GetDummyActor(const std::string& assignedName) {
  auto it = S().assignedNames.find(assignedName);
  return it == S().assignedNames.end() ? nullptr : GetDummyActor(it->second);
}

std::string MirelActorManager::GetAssignedNameFromInstanceId(std::int64_t instanceId) {
  // The map is keyed by name, so finding a name by id takes a walk; an unknown id gives an empty
  // string.
  for (const auto& [name, id] : S().assignedNames) {
    if (id == instanceId) return name;
  }
  return {};
}

// ---- area operations ----

void MirelActorManager::ShowNpcsInCapsule(bool show, const std::string& cuid) {
  for (MirelActor* actor : S().lst) {
    const MirelActorContext::Capsule* c = actor->Context().InCapsule();
    // Covers the values below 1, while ShowPcsInCapsule covers those above 0, so an actor with an
    // npc type falls under exactly one of the two. Without a type it falls under neither.
    if (c && c->cuid == cuid && actor->NpcType() && actor->NpcType()->showPrivateLandEditMode < 1) {
      actor->SetEnable(show, ModelEnableType::CLIENT);
    }
  }
}

void MirelActorManager::ShowPcsInCapsule(bool show, const std::string& cuid) {
  for (MirelActor* actor : S().lst) {
    const MirelActorContext::Capsule* c = actor->Context().InCapsule();
    if (c && c->cuid == cuid && actor->NpcType() && actor->NpcType()->showPrivateLandEditMode > 0) {
      actor->SetEnable(show, ModelEnableType::CLIENT);
    }
  }
}

void MirelActorManager::SetPrivateLandEditMode(bool active, const std::string& cuid) {
  // Remembered so that IsInEditedPrivateLand can answer after this call; leaving the mode empties
  // it.
  S().editedLandCuid = active ? cuid : std::string();
  for (MirelActor* actor : S().lst) {
    const MirelActorContext::Capsule* c = actor->Context().InCapsule();
    if (!c || c->cuid != cuid) continue;
    // On entering, an actor with showPrivateLandEditMode 0 or without an npc type is hidden; on
    // leaving, both are enabled again.
    actor->SetEnable(!active || ShowsInPrivateLandEdit(*actor), ModelEnableType::CLIENT);
  }
}

bool MirelActorManager::ShowsInPrivateLandEdit(const MirelActor& actor) {
  return actor.NpcType() && actor.NpcType()->showPrivateLandEditMode > 0;
}

bool MirelActorManager::IsInEditedPrivateLand(const MirelActor& actor) {
  const std::string& edited = S().editedLandCuid;
  const MirelActorContext::Capsule* c = actor.Context().InCapsule();
  // The empty id stands for no edit, so it is tested first; an actor whose capsule id is empty
  // would match it otherwise.
  return !edited.empty() && c && c->cuid == edited;
}

// ---- lookups ----

MirelActor* MirelActorManager::GetActor(std::int64_t instanceId) {
  auto it = S().dic.find(instanceId);
  return it == S().dic.end() ? nullptr : it->second;
}

bool MirelActorManager::TryGetActor(std::int64_t instanceId, MirelActor*& outActor) {
  outActor = GetActor(instanceId);
  return outActor != nullptr;
}

bool MirelActorManager::IsExistActor(std::int64_t instanceId, const std::string& cuid) {
  MirelActor* actor = GetActor(instanceId);
  return actor && actor->CurCUID() == cuid;
}

MirelActor* MirelActorManager::GetActorByActId(std::int64_t actor_id, const std::string& cuid) {
  for (MirelActor* actor : S().lst) {
    // An empty cuid accepts the actor in whatever capsule it stands.
    if (actor->InstanceID() == actor_id && (cuid.empty() || actor->CurCUID() == cuid)) return actor;
  }
  return nullptr;
}

MirelActor* MirelActorManager::GetActorByGuid(const std::string& guid) {
  for (MirelActor* actor : S().lst) {
    if (actor->Guid() == guid) return actor;
  }
  return nullptr;
}

MirelActor* MirelActorManager::GetActorByKey(int key) {
  for (MirelActor* actor : S().lst) {
    if (actor->ActorData() && actor->ActorData()->key == key) return actor;
  }
  return nullptr;
}

MirelActor* MirelActorManager::GetNPCByActorStringKey(std::string_view key) {
  for (MirelActor* actor : S().lst) {
    if (actor->ActorData() && actor->ActorData()->stringKey.str() == key) return actor;
  }
  return nullptr;
}

MirelActor* MirelActorManager::GetActorByKeyOwnerActor(int key, std::int64_t owner_instanceId) {
  for (MirelActor* actor : S().lst) {
    if (actor->ActorData() && actor->ActorData()->key == key && actor->Owner_instanceId() == owner_instanceId) {
      return actor;
    }
  }
  return nullptr;
}

MirelActor* MirelActorManager::GetOwnerSummonActorByKey(int summom_actor_key) {
  return GetActorByKeyOwnerActor(summom_actor_key, MirelControlActor::ControlActorId());
}

MirelActor* MirelActorManager::GetHasSummonStoneActor(std::int64_t instanceId) {
  for (MirelActor* actor : S().lst) {
    const bool stone = actor->IsActorType(ActorType::STONE_MONSTER) || actor->IsActorType(ActorType::STONE_SHADOW);
    if (stone && actor->Owner_instanceId() == instanceId) return actor;
  }
  return nullptr;
}

bool MirelActorManager::IsEquippedSummonStoneActor(int actor_key) {
  const std::int64_t self = MirelControlActor::ControlActorId();
  if (self < 0) return false;
  for (MirelActor* actor : S().lst) {
    const bool stone = actor->IsActorType(ActorType::STONE_MONSTER) || actor->IsActorType(ActorType::STONE_SHADOW);
    // The owner type must be 0 as well, a condition GetHasSummonStoneActor does not apply.
    if (stone && actor->ActorData() && actor->ActorData()->key == actor_key && actor->Owner_instanceId() == self &&
        actor->PlayerData().OwnerType() == 0) {
      return true;
    }
  }
  return false;
}

MirelActor* MirelActorManager::GetBigBoss() {
  for (MirelActor* actor : S().lst) {
    if (actor->IsActorType(ActorType::BIGBOSS)) return actor;
  }
  return nullptr;
}

// Returns the live list: a caller that may add or remove actors while walking it has to take a
// copy, as UpdateActorManage does.
const std::vector<MirelActor*>& MirelActorManager::GetActorValueList() { return S().lst; }

std::vector<MirelActor*> MirelActorManager::GetActorValueListByNPC() {
  std::vector<MirelActor*> out;
  for (MirelActor* actor : S().lst) {
    if (actor->NpcType() && actor->NpcType()->npcTypeGroup == GameNpcType::TYPE_GROUP_NPC) out.push_back(actor);
  }
  return out;
}

const std::vector<MirelActor*>* MirelActorManager::GetPCActors() {
  ManagerState& s = S();
  s.findAll.clear();
  for (const auto& [id, actor] : s.dic) {
    if (actor->NpcType() && actor->NpcType()->npcTypeGroup == GameNpcType::TYPE_GROUP_PLAYER) s.findAll.push_back(actor);
  }
  // Null stands for no match, so callers test the pointer. The result is valid until the shared
  // buffer is filled again.
  return s.findAll.empty() ? nullptr : &s.findAll;
}

const std::vector<MirelActor*>* MirelActorManager::GetSummonActors(std::int64_t owner_instanceId) {
  ManagerState& s = S();
  s.findAll.clear();
  for (const auto& [id, actor] : s.dic) {
    if (actor->Owner_instanceId() == owner_instanceId) s.findAll.push_back(actor);
  }
  return s.findAll.empty() ? nullptr : &s.findAll;
}

std::string MirelActorManager::ControlActorNickName() {
  MirelControlActor* self = MirelControlActor::Get();
  return self ? self->PlayerData().nickName : std::string();
}

// A snapshot in ascending id order, which lets callers remove actors while they walk it.
std::vector<std::int64_t> MirelActorManager::GetActorIDList() {
  std::vector<std::int64_t> ids;
  for (const auto& [id, actor] : S().dic) ids.push_back(id);
  return ids;
}

std::size_t MirelActorManager::DummyCount() { return S().dummyLst.size(); }
std::size_t MirelActorManager::DelayedRemovalCount() { return S().afterRemove.size(); }
std::size_t MirelActorManager::ParkedSummonCount() { return S().parked.size(); }
// Takes an actor type and not a pool, so types sharing a pool give the same number, as the two
// dummy types do.
std::size_t MirelActorManager::PooledCount(int type) { return S().pools[PoolOf(type)].size(); }

// ---- counts ----

int MirelActorManager::ActivePCActorCount() { return S().addedPC; }

void MirelActorManager::SetActivePCActorCount(int value) {
  ManagerState& s = S();
  // Kept at zero or above, however many removals are counted.
  s.addedPC = std::max(0, value);
  // The interval grows with the number of players: 20 give 0.01, 21 to 40 give 0.2 and 41 give
  // 0.3.
  s.updateInterval = s.addedPC > 40 ? 0.3f : s.addedPC > 20 ? 0.2f : 0.01f;
}

float MirelActorManager::ACTOR_UPDATE_INTERVAL() { return S().updateInterval; }

std::function<void(MirelActor&, int)>& MirelActorManager::OnRemoveActorEvent() { return S().onRemove; }

engine::Event<MirelActor&, int>& MirelActorManager::RemoveActorListeners() { return S().removeListeners; }

engine::Transform* MirelActorManager::GetActorRootTransform() { return Root(S().actorRoot, "MirelActorRoot"); }

engine::Transform* MirelActorManager::GetActorPoolRootTransform() { return Root(S().poolRoot, "MirelActorPool"); }

// ---- spawning ----

void MirelActorManager::CheckActorSpawnEffectPlay(const MirelActorSpawn& loadParam) {
  MirelActor* actor = GetActor(loadParam.id);
  if (!actor) return;
  // Runs before the line below, because the entrance sets the render flag which that line passes
  // on.
  PlaySpawnEntrance(actor, loadParam);
  // The name plate may show exactly while the actor is shown.
  ActorPresentationFace::Get().SetIsExternalShowControl(actor->InstanceID(), actor->IsRender(ModelRenderType::SKILL));
}

void MirelActorManager::PlaySpawnEntrance(MirelActor* actor, const MirelActorSpawn& loadParam) {
  // Without spawn data there is no entrance, and the actor is simply made visible.
  if (!loadParam.pc || !loadParam.pc->has_spawn_state()) {
    actor->SetRender(true, ModelRenderType::SKILL);
    return;
  }
  const KVNF::PCSpawning& s = loadParam.pc->spawn_state();
  bool hasStart = false;
  float facing = 0.0f;
  if (s.has_start_pos()) {
    hasStart = true;
    const engine::Vector3 server(s.start_pos().x(), s.start_pos().y(), s.start_pos().z());
    const engine::Vector3 from = WorldFace::Get().ServerToClientCoord(server, actor->CurCUID());
    // Points from the converted start position to the spawn position, flattened so that a height
    // difference does not affect the facing.
    engine::Vector3 dir = loadParam.startPos - from;
    dir.y = 0.0f;
    const float len = dir.Magnitude();
    // Two equal points would mean a division by zero; the zero vector used instead gives a facing
    // of 0.
    dir = len > 0.00001f ? dir / len : engine::Vector3();
    // A positive degree from the server is used as it is. Otherwise the direction decides: (1, 0,
    // 0) gives atan2(1, 0), which is 90 degrees.
    facing = s.start_pos().degree() > 0.0f ? s.start_pos().degree() : std::atan2(dir.x, dir.z) * 57.29578f;
  }
  // An actor that is already in a state is shown without an entrance, so the animation does not
  // cut into what it is doing.
  if (!actor->IsEmptyState()) {
    actor->SetRender(true, ModelRenderType::SKILL);
    return;
  }
  if (hasStart) {
    // The last argument shrinks as the duration grows: 500 ms gives 1.033 - 0.5, about 0.533
    // seconds.
    actor->SetDelayTransform(facing, loadParam.startPos, 0.6f,
                             31.0f / 30.0f - static_cast<float>(s.duration()) * 0.001f);
  }
  const std::string& anim = s.animation();
  if (anim == "default") {
    actor->PlayDefaultSpawn();
  } else if (anim == "summon_default") {
    actor->PlaySummonSpawn();
  } else if (!anim.empty() && anim != "none") {
    // Gather objects stay visible; others are hidden until the effect shows them.
    if (!(actor->NpcType() && actor->NpcType()->npcTypeGroup == GameNpcType::TYPE_GROUP_GATHER)) {
      actor->SetRender(false, ModelRenderType::SKILL);
    }
    // The spawn effect that shows the actor belongs to the presentation; it
    // is linked to the actor so that a reset removes it.
    engine::SceneObject* effect = engine::SceneObject::Create("SpawnPlay" + std::to_string(actor->InstanceID()));
    // Stays inactive while collider, position and spawn parameters are set, and is switched on at
    // the end.
    effect->SetActive(false);
    effect->AddComponent<engine::CapsuleCollider>();
    effect->transform()->SetPositionAndRotation(actor->Position(), actor->transform()->localRotation());
    ActorPresentationFace::Get().AddSpawnEffect(
        *effect, *actor,
        {.remainTime = static_cast<float>(s.duration()) / 1000.0f,
         .spawnAnimName = anim,
         .startDelay = static_cast<float>(s.start_delay()) / 1000.0f,
         .startupTime = loadParam.startupTime});
    // Linked before the effect is activated, so the actor already knows it when it starts.
    actor->linkSpawn = effect;
    effect->SetActive(true);
  }
}
