/*
 * Loads one template object per drop address, keeps a small pool of copies for each, and plays a
 * drop on a free copy. Control runs from Create2, which finds the template and a copy, through
 * GetDropPos and Play to DropRoutine, which times the effects and ends in a trail, an event or a
 * disappear effect. The templates, the events and the drop counter are static and shared by all
 * drops. Init has to run, and its loads have to finish, before Create2 can succeed; Clear forgets
 * the templates again.
 */
#include "features/items/drop/MirelDropItem.h"

#include <set>

#include "core/MirelGetItemMessage.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameItemDropActData.h"
#include "data/rows/RowKeys.h"
#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "features/items/drop/MirelItemTrail.h"
#include "sdk/audio/StudioEventEmitter.h"
#include "services/ActorPresentationFace.h"
#include "services/AssetsFace.h"

namespace {

constexpr const char* kTag = "Items";
constexpr const char* kPlayScene = "MirelPlayScene";
constexpr float kBurstStartDelay = 0.07f;
constexpr float kNoRowWait = 0.5f;
constexpr float kDropEffectExtra = 0.6f;
constexpr float kDisappearSeconds = 2.0f;
constexpr float kStopDelay = 0.1f;
// The ray starts 50 above the drop position and is 3000 long, so it finds ground from 50 above to
// 2950 below.
constexpr float kRayLift = 50.0f;
constexpr float kRayLength = 3000.0f;
constexpr float kNearDistance = 0.7f;

// Rows can hold the text "null" as well as an empty address; both mean that nothing is loaded.
bool IsTemplateAddress(const std::string& address) { return !address.empty() && address != "null"; }

// Finds the pool root under the play scene or creates it there. Returns null when there is no play
// scene, and the loaded template then keeps the parent it came with.
engine::Transform* PoolParent() {
  engine::SceneObject* scene = engine::SceneObject::Find(kPlayScene);
  if (!scene) return nullptr;
  engine::Transform* root = scene->transform()->Find(MirelDropItem::POOL_ROOT);
  if (!root) root = engine::SceneObject::Create(MirelDropItem::POOL_ROOT, scene->transform())->transform();
  return root;
}

void DisableAnimatorsUnder(engine::SceneObject& object) {
  for (engine::Animator* animator : object.GetComponentsInChildren<engine::Animator>(true)) animator->SetEnabled(false);
}

// An unknown or absent item counts as SWORD, which in Create2 also means that it gets an item
// trail.
DropType DropTypeOf(const GameItemData* item) {
  if (!item) return DropType::SWORD;
  if (item->itemtype.str() == "rewardExp") return DropType::REWARD_EXP;
  if (item->itemtype.str() == "rewardLevelup") return DropType::REWARD_LEVELUP;
  return DropType::SWORD;
}

}  // namespace

int MirelDropItem::DropIndex = 0;

std::map<int, MirelDropItem::DropItemTemplate>& MirelDropItem::Templates() {
  static std::map<int, DropItemTemplate> templates;
  return templates;
}

engine::Event<DropType, const engine::Vector3&, engine::Transform*>& MirelDropItem::EventDoTrail() {
  static engine::Event<DropType, const engine::Vector3&, engine::Transform*> event;
  return event;
}

engine::Event<DropType, std::int64_t>& MirelDropItem::EventSkipDropItem() {
  static engine::Event<DropType, std::int64_t> event;
  return event;
}

int MirelDropItem::TemplateKey(const std::string& address) { return RowKeys::Hash(address); }

// ---- templates ----

void MirelDropItem::Init() {
  // The set merges rows that share a template, so two rows with one address cause one load.
  std::set<std::string> addresses;
  for (const auto& row : GameItemDropActData::FindAll()) {
    if (row && IsTemplateAddress(row->dropTemplate.str())) addresses.insert(row->dropTemplate.str());
  }
  for (const std::string& address : addresses) {
    // The address is captured by value because the load may finish after this loop and its set are
    // gone.
    AssetsFace::Get().InstantiateAsync(0, address + AssetsFace::TemplateExtension,
                                       [address](engine::SceneObject* instance) { OnTemplateLoaded(address, instance); });
  }
}

void MirelDropItem::OnTemplateLoaded(const std::string& address, engine::SceneObject* instance) {
  if (!instance) {
    engine::Log::Error(kTag, "FAILED DROP EFFECT TEMPLATE : {}", address);
    return;
  }
  const int key = TemplateKey(address);
  // A template that is already registered stays, since its copies may be in use; the newly loaded
  // object is destroyed instead.
  if (Templates().count(key)) {
    engine::Object::Destroy(instance);
    return;
  }
  if (engine::Transform* parent = PoolParent()) instance->transform()->SetParent(parent, true);
  DisableAnimatorsUnder(*instance);
  instance->SetActive(false);
  // Attach also collects inactive children, so it still finds the parts after the object has been
  // switched off.
  Attach(*instance)->Stop();
  DropItemTemplate entry;
  entry.address = address;
  entry.templateObject = engine::Ref<engine::SceneObject>(instance);
  Templates().emplace(key, std::move(entry));
}

void MirelDropItem::Clear() {
  if (engine::SceneObject* scene = engine::SceneObject::Find(kPlayScene)) {
    if (engine::Transform* root = scene->transform()->Find(POOL_ROOT)) engine::Object::Destroy(root->sceneObject());
  }
  // Objects made while there was no play scene do not hang under the pool root, so copies and
  // templates are also destroyed one by one.
  for (auto& [key, entry] : Templates()) {
    for (const auto& copy : entry.caches)
      if (MirelDropItem* drop = copy.Get()) engine::Object::Destroy(drop->sceneObject());
    entry.caches.clear();
    if (engine::SceneObject* object = entry.templateObject.Get()) engine::Object::Destroy(object);
    entry.templateObject = {};
  }
  Templates().clear();
}

// The pointer refers to an entry inside the map. Adding other templates does not move it, but
// Clear makes it invalid.
MirelDropItem::DropItemTemplate* MirelDropItem::GetDropItemTemplate(int key) {
  auto it = Templates().find(key);
  return it == Templates().end() ? nullptr : &it->second;
}

MirelDropItem* MirelDropItem::DropItemTemplate::GetCache() {
  if (!templateObject.Get()) return nullptr;
  // Idle copies are used again before a new one is made, so with one drop at a time the pool stays
  // at a single copy.
  for (const auto& copy : caches) {
    MirelDropItem* drop = copy.Get();
    if (drop && !drop->isPlaying()) return drop;
  }
  if (static_cast<int>(caches.size()) >= MAX_CACHE) return nullptr;
  return New();
}

MirelDropItem* MirelDropItem::DropItemTemplate::New() {
  engine::SceneObject* original = templateObject.Get();
  if (!original) return nullptr;
  // The copy is instantiated from the address, not cloned from the template object, which here
  // only supplies the parent and shows that the entry is still loaded.
  engine::SceneObject* copy = AssetsFace::Get().Instantiate(address + AssetsFace::TemplateExtension);
  if (!copy) return nullptr;
  if (engine::Transform* parent = original->transform()->parent()) copy->transform()->SetParent(parent, true);
  DisableAnimatorsUnder(*copy);
  MirelDropItem* drop = Attach(*copy);
  // Leaves the new copy hidden and marked as not playing before it joins the pool.
  drop->Stop();
  caches.emplace_back(drop);
  return drop;
}

MirelDropItem* MirelDropItem::Attach(engine::SceneObject& object) {
  MirelDropItem* drop = object.GetComponent<MirelDropItem>();
  // A template may already carry the component; a second one on the same object would have its own
  // state and routines.
  if (!drop) drop = object.AddComponent<MirelDropItem>();
  drop->CollectParts();
  return drop;
}

void MirelDropItem::CollectParts() {
  parts_.Collect(*sceneObject(), true);
  sounds_.clear();
  for (auto* emitter : sceneObject()->GetComponentsInChildren<sdk::audio::StudioEventEmitter>(true))
    sounds_.emplace_back(emitter);
}

// ---- a drop ----

bool MirelDropItem::Create2(const MirelDropItemRequest& request) {
  // A request without a row, a row whose template is not loaded and a pool with no free copy all
  // end in a null drop and take the same skip path.
  DropItemTemplate* entry =
      request.dropActData ? GetDropItemTemplate(TemplateKey(request.dropActData->dropTemplate.str())) : nullptr;
  MirelDropItem* drop = entry ? entry->GetCache() : nullptr;
  if (!drop) {
    EventSkipDropItem().Invoke(DropType::SWORD, request.dropActorId);
    return false;
  }
  const DropType type = DropTypeOf(request.itemData.get());
  // Rewards get no item trail; FinishDrop raises EventDoTrail for them.
  const bool doTrail = type == DropType::SWORD;
  const int itemKey = request.itemData ? request.itemData->Key : 0;
  drop->Play(type, request.dropActData, request.startPos, GetDropPos(request.startPos), request.level,
             request.delayIndex, request.target, doTrail, request.useDisappear, itemKey, request.getItemMessage,
             request.callback);
  return true;
}

engine::Vector3 MirelDropItem::GetDropPos(const engine::Vector3& pos) {
  const int mask = static_cast<int>(engine::Layers::GetMask({GROUND_LAYER}));
  for (int attempt = 0; attempt < MAX_LANDING_TRIES; ++attempt) {
    // The counter carries on between calls, so successive drops spread out. Index 3 gives 135
    // degrees at 0.7 + 0.7 = 1.4, index 4 gives 180 degrees at 0.7, and after eight indices the
    // pattern repeats.
    const int i = DropIndex++;
    const engine::Vector3 direction =
        engine::Quaternion::Euler(0.0f, static_cast<float>(i % 8) * 45.0f, 0.0f) * engine::Vector3(1, 0, 0);
    const float distance = kNearDistance + static_cast<float>(i % 2) * kNearDistance;
    const engine::Vector3 origin = pos + direction * distance + engine::Vector3(0, kRayLift, 0);
    engine::RaycastHit hit;
    // A mask of 0 means that no layer bears the ground name; no ray is cast then, yet the counter
    // still advances on each attempt.
    if (mask != 0 && engine::Physics::Raycast(origin, engine::Vector3(0, -1, 0), hit, kRayLength, mask)) return hit.point;
  }
  return pos;
}

void MirelDropItem::Play(DropType dropType, std::shared_ptr<const GameItemDropActData> dropActData,
                         const engine::Vector3& start, const engine::Vector3& dest, std::int64_t /*level*/,
                         int delayIndex, engine::Ref<engine::Transform> target, bool doTrail, bool useDisappear,
                         int itemKey, std::shared_ptr<MirelGetItemMessage> getItemMessage,
                         std::function<void()> callback) {
  if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
  dropType_ = dropType;
  itemDropActData_ = std::move(dropActData);
  startPos_ = start;
  destPos_ = dest;
  delayIndex_ = delayIndex;
  target_ = std::move(target);
  doTrail_ = doTrail;
  useDisappear_ = useDisappear;
  itemKey_ = itemKey;
  getItemMessage_ = std::move(getItemMessage);
  // Set at once, not when the routine shows the object, so that GetCache does not hand this copy
  // to another drop of the same burst during its start delay.
  isPlaying_ = true;
  transform()->SetPosition(start);
  // The routine reads its input from the fields, so they are all filled in first; only the
  // callback travels as an argument.
  StartRoutine(DropRoutine(std::move(callback)));
}

void MirelDropItem::Stop() {
  parts_.Stop();
  // This also ends DropRoutine, which is why the routine calls Stop as its last step.
  StopAllRoutines();
  isPlaying_ = false;
}

engine::Routine MirelDropItem::DropRoutine(std::function<void()> callback) {
  // Staggers a burst: index 3 starts 0.21 seconds after index 0.
  if (delayIndex_ > 0) co_await engine::Seconds(delayIndex_ * kBurstStartDelay);
  parts_.RestartAnimators();
  // The wait grows with the index too. Without a row, index 2 waits 0.4 + 0.5 = 0.9 seconds.
  float wait = DROP_INTERVAL * static_cast<float>(delayIndex_) + kNoRowWait;
  if (itemDropActData_) {
    // durationTime is in milliseconds: 500 at index 1 gives 0.5 + 0.2 = 0.7 seconds, and the
    // attached effect then lives for 1.3.
    wait = static_cast<float>(itemDropActData_->durationTime) * 0.001f + DROP_INTERVAL * static_cast<float>(delayIndex_);
    PlayAttachedEffect(itemDropActData_->dropEffect.str(), wait + kDropEffectExtra);
  }
  parts_.PlayParticles();
  // The renderers come on after the animators have been rewound, so the copy does not appear in
  // the pose its last drop ended with.
  parts_.ShowRenderers();
  PlaySounds();
  // The rate gains 2 per second, so this phase holds the object at its landing point for about
  // half a second before the wait begins.
  for (float rate = 0.0f; rate <= 1.0f; rate += engine::Time::deltaTime() * 2.0f) {
    transform()->SetPosition(destPos_);
    co_await engine::NextFrame();
  }
  co_await engine::Seconds(wait);
  // Needs the row for its effect path. This ending runs the callback even if the target is gone,
  // and sends neither trail nor event.
  if (useDisappear_ && itemDropActData_) {
    PlayAttachedEffect(itemDropActData_->disappearEffect.str(), kDisappearSeconds);
    if (callback) callback();
    Stop();
    co_return;
  }
  FinishDrop(callback);
  // The object stays visible for a moment after its trail has set off.
  co_await engine::Seconds(kStopDelay);
  Stop();
}

void MirelDropItem::FinishDrop(const std::function<void()>& callback) {
  engine::Transform* target = target_.Get();
  // With the target gone there is no trail, event, message or callback; DropRoutine still goes on
  // to free the copy.
  if (!target) return;
  const engine::Vector3 here = transform()->position();
  if (doTrail_) {
    // The trail keeps its own reference to the message. By the time it arrives, this copy may be
    // playing another drop that has replaced getItemMessage_.
    std::shared_ptr<MirelGetItemMessage> message = getItemMessage_;
    MirelItemTrail::Create(here, target, TrailType::GET_ITEM, 0.0f, [message] {
      if (message) message->Show();
    });
  } else {
    EventDoTrail().Invoke(dropType_, here, target);
  }
  // Runs when the trail sets off, not when it arrives.
  if (callback) callback();
}

void MirelDropItem::PlayAttachedEffect(const std::string& path, float seconds) {
  ActorPresentationFace::EffectRequest effect;
  effect.isCheckIgnoreMaxCnt = true;
  effect.effectPath = path;
  effect.parent = transform();
  effect.isLocalPos = true;
  effect.isLocalRot = true;
  effect.destroyTime = seconds;
  ActorPresentationFace::Get().PlayAsync(std::move(effect));
}

void MirelDropItem::PlaySounds() {
  for (const auto& sound : sounds_) {
    sdk::audio::StudioEventEmitter* emitter = sound.Get();
    // Emitters without an event path are passed over.
    if (emitter && !emitter->eventPath.empty()) emitter->Play();
  }
}

void MirelDropItem::OnDestroy() {
  parts_.Clear();
  sounds_.clear();
  target_ = {};
}
