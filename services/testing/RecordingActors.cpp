/*
 * Plays the game's actor service in tests, with plain tables in place of a running scene. Spawned
 * actors and preview dummies live in two separate tables, and most per-actor calls look the id up
 * in one of them and quietly do nothing, or give a default, when it is not there. Many commands
 * are passed to Note, and some also change the tables so that later queries agree with them. Work
 * that would finish later, such as loading, jumps, teleports and option changes, is held back
 * until the test completes it through a separate call or by running the stored callback. A number
 * of answers depend on the control actor, so a test usually sets that one up first.
 */
#include "services/testing/RecordingActors.h"

#include <utility>

#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/session/MirelPCControlUpdateEvent.h"

RecordingActors::RecordingActors() = default;
RecordingActors::~RecordingActors() = default;

// Creates the entry or reuses the one with the same id. On reuse only the id, the capsule and the
// control flag are rewritten; position, guid and the rest keep their old values. The reference
// leads to the stored entry, so a test can fill in further fields through it.
RecordingActors::Actor& RecordingActors::AddActor(std::int64_t id, const std::string& cuid) {
  Actor& a = spawned[id];
  a.info.instanceId = id;
  a.info.curCUID = cuid;
  a.info.isControlActor = id == controlActorId;
  return a;
}

RecordingActors::Actor& RecordingActors::SetControlActor(std::int64_t id) {
  // Has to be set before AddActor, which compares the id with controlActorId to decide the actor's
  // control flag.
  controlActorId = id;
  return AddActor(id);
}

// Searches spawned actors only. A preview dummy is not found here, so methods built on Find treat
// a dummy's id as unknown; FindDummy covers the other table.
RecordingActors::Actor* RecordingActors::Find(std::int64_t id) {
  auto it = spawned.find(id);
  return it == spawned.end() ? nullptr : &it->second;
}

MirelDummyActor* RecordingActors::FindDummy(std::int64_t id) {
  auto it = dummies.find(id);
  return it == dummies.end() ? nullptr : &it->second;
}

// The test's way to complete a dummy's load. An unknown id is ignored, and a second call runs the
// callback again because it is not cleared.
void RecordingActors::FinishLoading(std::int64_t id) {
  MirelDummyActor* a = FindDummy(id);
  if (!a) return;
  // Set before the callback, so that a callback asking IsBaseModelLoaded already gets true.
  a->baseModelLoaded = true;
  // Runs a copy of the callback: it may remove the dummy, which would otherwise destroy the
  // function while it is running.
  if (auto cb = a->onLoaded) cb(id);
}

// Needs both a valid id and a spawned entry. After RemoveActor on the control actor,
// controlActorId still holds the old id but this answers false, and the getters that depend on it
// go empty.
bool RecordingActors::HasControlActor() { return controlActorId >= 0 && spawned.count(controlActorId) > 0; }

void RecordingActors::CreateControlActor(const KVNF::PC& pc) {
  Note("CreateControlActor", pc.name());
  SetControlActor(pc.id()).guid = pc.guid();
}

void RecordingActors::ClearControlActorValidationCapsule() {
  Note("ClearControlActorValidationCapsule");
  validationCapsule = false;
}

// Succeeds for any known id, dummies included. The answer of SelectedTargetId does not change; a
// test sets selectedTarget itself.
bool RecordingActors::SetTargetActor(std::int64_t actorId) {
  Note("SetTargetActor", actorId);
  return HasActor(actorId);
}

// Only the number of entries is recorded. The list is not written to storedOptions, so GetOption
// does not see it.
void RecordingActors::UpdateOptionList(int type, const google::protobuf::RepeatedPtrField<KVNF::Param>& data,
                                       std::int64_t context, int result) {
  Note("UpdateOptionList", type, data.size(), context, result);
}

// The call is noted even when it is refused for want of a control actor; in that case nothing is
// queued and the listener is not called. An accepted change waits in optionChanges and has no
// effect on the stored options until AnswerOptionChange.
bool RecordingActors::SendOptionChange(int type, const std::vector<KVNF::Param>& updateList,
                                       const std::vector<int>& deleteList, std::function<void(bool)> listener) {
  Note("SendOptionChange", type, updateList.size(), deleteList.size());
  if (!HasControlActor()) return false;
  optionChanges.push_back({type, updateList, deleteList, std::move(listener)});
  return true;
}

// Unlike GetOptionList, this works without a control actor. The pointer leads into storedOptions,
// so it must not be kept across AnswerOptionChange, which may erase or move the entries.
const KVNF::Param* RecordingActors::GetOption(int type, int id) {
  auto it = storedOptions.find(type);
  if (it == storedOptions.end()) return nullptr;
  for (const KVNF::Param& p : it->second) {
    if (p.id() == id) return &p;
  }
  return nullptr;
}

// Answers the oldest waiting change, first in, first out; with none waiting it returns false.
bool RecordingActors::AnswerOptionChange(bool taken) {
  if (optionChanges.empty()) return false;
  // Taken out of the queue before anything else happens, so a listener that sends a new change
  // adds to a consistent queue and does not disturb this one.
  OptionChange change = std::move(optionChanges.front());
  optionChanges.erase(optionChanges.begin());
  // Indexing creates the list for this type even when the change is refused. From then on
  // GetOptionList gives an empty list for the type where it gave null before.
  std::vector<KVNF::Param>& stored = storedOptions[change.type];
  if (taken) {
    // Deletions come first, so an id that is in both lists ends up present with its updated value.
    for (int id : change.deletes) {
      std::erase_if(stored, [id](const KVNF::Param& p) { return p.id() == id; });
    }
    for (const KVNF::Param& update : change.updates) {
      // An update replaces the old entry and goes to the end: with ids 1, 2, 3 stored, updating 2
      // leaves 1, 3, 2. If the same id is updated twice, the last one wins.
      std::erase_if(stored, [&update](const KVNF::Param& p) { return p.id() == update.id(); });
      stored.push_back(update);
    }
  }
  // Called last, so the listener already reads the new options. It is told about a refusal as
  // well.
  if (change.listener) change.listener(taken);
  return true;
}

void RecordingActors::SetPlayerData(const KVNF::PC& pc) { Note("SetPlayerData", pc.name()); }

// Leaves no note; a test checks the guild fields themselves, and GuildID answers from the first of
// them.
void RecordingActors::SetGuild(std::int64_t id, const std::string& name, int level, std::int64_t alliance) {
  guildId = id;
  guildName = name;
  guildLevel = level;
  allianceGroupId = alliance;
}

void RecordingActors::AddPCControlUpdateEvent(std::shared_ptr<MirelPCControlUpdateEvent> command) {
  // The time stamp has to be read before the move below empties the pointer. A null command is
  // noted as 0 and is still queued, so the queue may hold null entries.
  Note("AddPCControlUpdateEvent", command ? command->priority_time_stamp : 0);
  queuedCommands.push_back(std::move(command));
}

// goodItem is never written, so the caller keeps the value it passed in.
void RecordingActors::SendUpdateItemMessage(const MirelPCControlUpdateEvent& command, bool& goodItem) {
  (void)goodItem;
  Note("SendUpdateItemMessage", command.item_change_reason, command.item_update_list.size());
}

bool RecordingActors::SpawnControlActor(const KVNF::PC& pc, const engine::Vector3& start,
                                        const engine::Vector3& target, float facing, float moveSpd,
                                        std::function<void()> onLoaded) {
  Note("SpawnControlActor", pc.id(), facing, moveSpd);
  // Ids in spawnFails are refused after the note is made, so a test sees the attempt. Nothing else
  // changes then: the former control actor stays and onLoaded is dropped.
  if (spawnFails.count(pc.id())) return false;
  Actor& a = SetControlActor(pc.id());
  a.guid = pc.guid();
  a.position = start;
  a.target = target;
  a.facing = facing;
  a.moveSpd = moveSpd;
  // Held for the test to run. FinishBaseModelLoading does not call it; that one invokes the
  // handlers added through AddBaseModelLoadHandler.
  onBaseModelLoaded = std::move(onLoaded);
  return true;
}

// The item id, time stamp and move types are recorded but not stored on the actor. Spawning an id
// that is already there rewrites the fields set below and leaves others, such as baseModelLoaded,
// as they were.
bool RecordingActors::SpawnActor(const KVNF::PC& pc, const engine::Vector3& start, const engine::Vector3& target,
                                 float facing, float moveSpd, const std::string& cuid, const std::string& ciid,
                                 std::int64_t timestamp, int moveType, int serverEnterMoveType) {
  Note("SpawnActor", pc.id(), cuid, ciid, timestamp, facing, moveSpd, moveType, serverEnterMoveType);
  if (spawnFails.count(pc.id())) return false;
  Actor& a = AddActor(pc.id(), cuid);
  a.guid = pc.guid();
  a.position = start;
  a.target = target;
  a.facing = facing;
  a.moveSpd = moveSpd;
  return true;
}

std::int64_t RecordingActors::SpawnDummyActor(const MirelDummyActor& preview) {
  // Ids are counted up before use and are not given out again after RemoveDummyActor. Some queries
  // look among the dummies first, so an id that is also used by a spawned actor would be answered
  // from the dummy.
  const std::int64_t id = ++lastDummyId;
  Note("SpawnDummyActor", id, preview.actorDataKey, preview.itemKeys.size());
  dummies[id] = preview;
  return id;
}

// Gives a copy, so a caller holding the result does not see later changes such as a new capsule.
std::optional<MirelActorInfo> RecordingActors::GetActor(std::int64_t id) {
  const Actor* a = Find(id);
  if (!a) return std::nullopt;
  return a->info;
}

// The actor goes at once; the delay is only recorded. `removed` gets an entry even for an id that
// was not spawned. The removal handlers are not run, and data kept by id elsewhere, such as vitals
// and HP listeners, stays.
void RecordingActors::RemoveActor(std::int64_t id, float delay, int tempType, int reason) {
  Note("RemoveActor", id, delay, tempType, reason);
  removed.emplace_back(id, delay);
  spawned.erase(id);
}

void RecordingActors::RemoveDummyActor(std::int64_t id) {
  Note("RemoveDummyActor", id);
  // The scene object built for the dummy stays in dummyObjects, but ActorObject checks this table
  // first and answers null from now on.
  dummies.erase(id);
}

// Without isClearAll the control actor survives: with 5 as the control actor and 5 and 8 spawned,
// Clear(false) leaves 5 and Clear(true) leaves none. Dummies and controlActorId are not touched in
// either case.
void RecordingActors::Clear(bool isClearAll) {
  Note("Clear", isClearAll);
  for (auto it = spawned.begin(); it != spawned.end();) {
    // Erasing invalidates the iterator, so the loop continues from the one that erase returns and
    // has no increment of its own.
    it = !isClearAll && it->first == controlActorId ? std::next(it) : spawned.erase(it);
  }
  tempSummons.clear();
}

// An id that is not spawned gives an empty string. The getters that follow work the same way, with
// an empty row, a default position, a radius of 0 and no target.
std::string RecordingActors::Guid(std::int64_t id) {
  const Actor* a = Find(id);
  return a ? a->guid : std::string();
}

MirelActorRow RecordingActors::Row(std::int64_t id) {
  const Actor* a = Find(id);
  return a ? a->row : MirelActorRow{};
}

engine::Vector3 RecordingActors::Position(std::int64_t id) {
  const Actor* a = Find(id);
  return a ? a->position : engine::Vector3();
}

float RecordingActors::BoundRadius(std::int64_t id) {
  const Actor* a = Find(id);
  return a ? a->radius : 0.0f;
}

// The result is nullopt both for an unknown actor and for one without a target; HasActor tells the
// two apart.
std::optional<std::int64_t> RecordingActors::TargetId(std::int64_t id) {
  const Actor* a = Find(id);
  return a ? a->targetId : std::nullopt;
}

// Feeds IsValidCapsule, which looks only at whether the stored capsule id is empty: setting an
// empty one makes the actor's capsule invalid.
void RecordingActors::SetCurrentCapsuleId(std::int64_t id, const std::string& cuid) {
  Note("SetCurrentCapsuleId", id, cuid);
  if (Actor* a = Find(id)) a->info.curCUID = cuid;
}

bool RecordingActors::IsValidCapsule(std::int64_t id) {
  const Actor* a = Find(id);
  return a && !a->info.curCUID.empty();
}

void RecordingActors::SetAdjustCapsule(std::int64_t id, bool adjust) {
  Note("SetAdjustCapsule", id, adjust);
  if (Actor* a = Find(id)) a->adjustCapsule = adjust;
}

void RecordingActors::SetGatherTime(std::int64_t id, float current, float max) {
  Note("SetGatherTime", id, current, max);
  if (Actor* a = Find(id)) {
    a->gatherTime = current;
    a->gatherMaxTime = max;
  }
}

// The mask plays no part; the actor's visible flag answers for all masks. SetVisible does not
// change that flag, since it works on dummies.
bool RecordingActors::IsRender(std::int64_t id, int mask) {
  (void)mask;
  const Actor* a = Find(id);
  return a && a->visible;
}

bool RecordingActors::HasChangeDarkMode(std::int64_t id) {
  const Actor* a = Find(id);
  return a && a->darkMode;
}

// The position changes at once whether or not applyImmediate is set; the flag is only recorded.
void RecordingActors::SetNaviPosition(std::int64_t id, const engine::Vector3& p, bool applyImmediate) {
  Note("SetNaviPosition", id, p.x, p.y, p.z, applyImmediate);
  if (Actor* a = Find(id)) a->position = p;
}

void RecordingActors::UpdateDPadMove(std::int64_t id, const std::vector<PathGuiderData>& wayPoints, float speed) {
  dpadWayPoints = wayPoints;
  Note("UpdateDPadMove", id, wayPoints.size(), speed);
  // The actor does not travel: its target becomes the last way point and its position stays. An
  // empty path leaves the target alone, as there is no last element to read, but it still replaces
  // dpadWayPoints.
  if (Actor* a = Find(id); a && !wayPoints.empty()) a->target = wayPoints.back().pos;
}

// Reads a table of its own, so a test can give a state to an id that is not spawned, and a spawned
// actor has no state until one is entered.
std::optional<int> RecordingActors::CurrentStateType(std::int64_t id) {
  auto it = currentStates.find(id);
  if (it == currentStates.end()) return std::nullopt;
  return it->second;
}

// The event is kept in `queued` and not carried out, even when the id is unknown; a test inspects
// it there.
void RecordingActors::AddActorEvent(std::int64_t id, std::shared_ptr<MirelActorEvent> event, bool fromReceiveServer) {
  Note("AddActorEvent", id, fromReceiveServer);
  queued.push_back({id, std::move(event), fromReceiveServer});
}

void RecordingActors::ApplyBuffPacket(std::int64_t id, const google::protobuf::RepeatedPtrField<KVNF::Buff>& buffs,
                                      int duration, std::int64_t time, bool initial, bool silent) {
  Note("ApplyBuffPacket", id, buffs.size(), duration, time, initial, silent);
}

// Works on preview dummies only and leaves no note.
void RecordingActors::SetVisible(std::int64_t id, bool visible) {
  if (MirelDummyActor* a = FindDummy(id)) a->visible = visible;
}

// Dummies are asked first. Their flag is set by FinishLoading and that of spawned actors by
// FinishBaseModelLoading, so a test must use the one that matches the kind of actor.
bool RecordingActors::IsBaseModelLoaded(std::int64_t id) {
  if (const MirelDummyActor* a = FindDummy(id)) return a->baseModelLoaded;
  const Actor* a = Find(id);
  return a != nullptr && a->baseModelLoaded;
}

// An id that is not spawned, a dummy's included, gets a default token and the handler is dropped.
// A handler added after loading has finished is not called right away; it waits for the next
// FinishBaseModelLoading.
engine::EventToken RecordingActors::AddBaseModelLoadHandler(std::int64_t id, std::function<void()> handler) {
  Note("AddBaseModelLoadHandler", id);
  if (Find(id) == nullptr) return {};
  return baseModelLoadHandlers[id].Add(std::move(handler));
}

engine::EventToken RecordingActors::AddActorRemovedHandler(std::function<void(const std::string& guid)> handler) {
  Note("AddActorRemovedHandler");
  return actorRemovedHandlers.Add(std::move(handler));
}

void RecordingActors::RemoveActorRemovedHandler(engine::EventToken token) {
  Note("RemoveActorRemovedHandler");
  actorRemovedHandlers.Remove(token);
}

void RecordingActors::RemoveBaseModelLoadHandler(std::int64_t id, engine::EventToken token) {
  Note("RemoveBaseModelLoadHandler", id);
  // Looked up with find, so removing a handler for an unknown id does not create an empty entry.
  auto it = baseModelLoadHandlers.find(id);
  if (it != baseModelLoadHandlers.end()) it->second.Remove(token);
}

// The note names only the capsule. Whether the mode went on or off shows in
// privateLandEditCapsules, which holds the capsules being edited.
void RecordingActors::SetPrivateLandEditMode(bool active, const std::string& cuid) {
  Note("SetPrivateLandEditMode", cuid);
  if (active) privateLandEditCapsules.insert(cuid);
  else privateLandEditCapsules.erase(cuid);
}

void RecordingActors::FinishBaseModelLoading(std::int64_t id) {
  Actor* a = Find(id);
  if (a == nullptr) return;
  // Set before the handlers run, so one that asks IsBaseModelLoaded gets true. The flag is set
  // even when nobody has added a handler.
  a->baseModelLoaded = true;
  auto it = baseModelLoadHandlers.find(id);
  if (it != baseModelLoadHandlers.end()) it->second.Invoke();
}

void RecordingActors::FollowControlActorEquipment(const std::vector<WornItem>& items) {
  Note("FollowControlActorEquipment", items.size());
  worn = items;
}

// Only a dummy takes the new keys, replacing the old list as a whole; for a spawned actor the call
// leaves just the note. The other setters of a dummy's look below follow the same rule.
void RecordingActors::ReEquip(std::int64_t id, const std::vector<int>& itemKeys) {
  Note("ReEquip", id, itemKeys.size());
  if (MirelDummyActor* a = FindDummy(id)) a->itemKeys = itemKeys;
}

void RecordingActors::LoadAsyncModelParts(std::int64_t id) {
  Note("LoadAsyncModelParts", id);
  // Counts the requests, so a test can tell one reload from several after a change of look.
  if (MirelDummyActor* a = FindDummy(id)) ++a->partLoads;
}

void RecordingActors::SetEquipColors(std::int64_t id, const std::vector<std::vector<std::uint32_t>>& colors) {
  Note("SetEquipColors", id, colors.size());
  if (MirelDummyActor* a = FindDummy(id)) a->equipColors = colors;
}

void RecordingActors::SetEnchantLevel(std::int64_t id, int level) {
  Note("SetEnchantLevel", id, level);
  if (MirelDummyActor* a = FindDummy(id)) a->enchantLevel = level;
}

// Sets all three colours without a note, whereas the three Apply methods below change one colour
// each and are noted.
void RecordingActors::SetColors(std::int64_t id, const engine::Color& skin, const engine::Color& hair,
                                const engine::Color& eye) {
  if (MirelDummyActor* a = FindDummy(id)) {
    a->skin = skin;
    a->hair = hair;
    a->eye = eye;
  }
}

void RecordingActors::ApplySkinColor(std::int64_t id, const engine::Color& c) {
  Note("ApplySkinColor", id);
  if (MirelDummyActor* a = FindDummy(id)) a->skin = c;
}

void RecordingActors::ApplyHairColor(std::int64_t id, const engine::Color& c) {
  Note("ApplyHairColor", id);
  if (MirelDummyActor* a = FindDummy(id)) a->hair = c;
}

void RecordingActors::ApplyEyeColor(std::int64_t id, const engine::Color& c) {
  Note("ApplyEyeColor", id);
  if (MirelDummyActor* a = FindDummy(id)) a->eye = c;
}

engine::Transform* RecordingActors::AnimatorTransform(std::int64_t id) {
  // A dummy's own animator is the final answer, even when it has none; fieldAnimators is for the
  // other ids.
  if (MirelDummyActor* a = FindDummy(id)) return a->animator.Get();
  const auto it = fieldAnimators.find(id);
  return it == fieldAnimators.end() ? nullptr : it->second;
}

// A transform entered by the test wins. Otherwise a dummy gets a child called Moving, made on the
// first call and found again by later ones. A spawned actor without an entry gives nullptr,
// because ActorObject builds objects for dummies only.
engine::Transform* RecordingActors::MovingAnimatorTransform(std::int64_t id) {
  if (const auto it = fieldMovingAnimators.find(id); it != fieldMovingAnimators.end()) return it->second;
  engine::SceneObject* actor = ActorObject(id);
  if (!actor) return nullptr;
  engine::Transform* moving = actor->transform()->Find("Moving");
  return moving ? moving : engine::SceneObject::Create("Moving", actor->transform())->transform();
}

engine::SceneObject* RecordingActors::ActorObject(std::int64_t id) {
  if (!dummies.count(id)) return nullptr;
  // Held by reference, so that the object made below is stored in the table and the next call
  // returns the same one.
  engine::Ref<engine::SceneObject>& object = dummyObjects[id];
  if (!object) {
    // Built on first demand: dummy 3 gets a root called DummyActor_3 with one child called Model.
    // ModelObject finds that child by its name, so the two names have to stay the same.
    object = engine::SceneObject::Create("DummyActor_" + std::to_string(id));
    engine::SceneObject::Create("Model", object->transform());
  }
  return object.Get();
}

// Goes through ActorObject, so asking for the model of a dummy builds its objects if need be.
engine::SceneObject* RecordingActors::ModelObject(std::int64_t id) {
  engine::SceneObject* root = ActorObject(id);
  engine::Transform* model = root ? root->transform()->Find("Model") : nullptr;
  return model ? model->sceneObject() : nullptr;
}

// One clip is kept per actor, and the name has to match exactly.
bool RecordingActors::IsPlayingClip(std::int64_t id, const std::string& clipName) {
  auto it = playingClips.find(id);
  return it != playingClips.end() && it->second == clipName;
}

// Looping is a property of the clip here, so the actor is ignored.
bool RecordingActors::IsLoopAnimation(std::int64_t, const std::string& clipName) {
  return loopClips.count(clipName) > 0;
}

void RecordingActors::SetCentreSocketHeight(std::int64_t id, float height) {
  if (MirelDummyActor* a = FindDummy(id)) a->centreSocketHeight = height;
}

// Gives the stored id even after the actor was removed; HasControlActor is the check for whether
// it is still there.
std::int64_t RecordingActors::ControlActorId() { return controlActorId; }

// Without a control actor the values set by the test are withheld. The level, culture, klass,
// fullness and tower floor getters do the same, so an empty answer may mean only that no control
// actor was spawned.
std::optional<std::string> RecordingActors::ControlActorDisplayName() {
  return HasControlActor() ? controlActorDisplayName : std::nullopt;
}

std::optional<std::string> RecordingActors::ControlActorKlass() {
  if (!HasControlActor()) return std::nullopt;
  return controlActorKlass;
}

std::optional<MirelDummyActor> RecordingActors::ActorLook(std::int64_t id) {
  auto it = looks.find(id);
  if (it == looks.end()) return std::nullopt;
  return it->second;
}

void RecordingActors::SetControlActorInstanceId(std::int64_t id) { controlActorInstanceId = id; }

float RecordingActors::ControlActorYaw() { return yaw; }

float RecordingActors::ControlActorToTargetYaw() { return toTargetYaw; }

float RecordingActors::GetMoveSpd() { return moveSpd; }

int RecordingActors::GetWeaponItemType() { return weaponItemType; }

bool RecordingActors::IsControlActorValidationCapsule() { return validationCapsule; }

std::optional<MirelTowerFloor> RecordingActors::ControlActorTowerFloor() {
  return HasControlActor() ? towerFloor : std::nullopt;
}

bool RecordingActors::IsEnemySkillRange(std::int64_t actorId) { return enemySkillRangeActors.count(actorId) > 0; }

// Read straight from the field, with no check for a control actor, unlike IsInHousingCapsule just
// below.
bool RecordingActors::IsControlActorPKStatus() { return controlActorPKStatus; }

bool RecordingActors::IsInHousingCapsule() { return HasControlActor() && inHousingCapsule; }

void RecordingActors::SetChangeChannelExpireTime(std::int64_t ms) { Note("SetChangeChannelExpireTime", ms); }

void RecordingActors::SetSelectedDimension(int d) { Note("SetSelectedDimension", d); }

void RecordingActors::SetSummonCommandMode(int type, bool useMessage) {
  Note("SetSummonCommandMode", type, useMessage);
}

// The three calls on waiting entries only leave notes. HasWaittingEntry and HasWaittingEntryById
// answer from sets that the test fills, so adding or deleting an entry here does not change them.
void RecordingActors::ClearWaittingEntry() { Note("ClearWaittingEntry"); }

void RecordingActors::AddOrUpdateWaittingEntry(const KVNF::PCControlWaittingEntry&) {
  Note("AddOrUpdateWaittingEntry");
}

void RecordingActors::DeleteWaittingEntry(const KVNF::PCControlDelWaittingEntry&) { Note("DeleteWaittingEntry"); }

void RecordingActors::SetControlFlag(const KVNF::PCControlFlag&) { Note("SetControlFlag"); }

// Noted without its contents; GetMoveSpd goes on answering the value the test gave.
void RecordingActors::SetMoveSpd(const KVNF::PCControlMovespd&) { Note("SetMoveSpd"); }

void RecordingActors::SetExcludeFilter(int excludeFlag) { Note("SetExcludeFilter", excludeFlag); }

// Records whether a gauge was passed, not what it holds. Neither the stored gauge nor its
// listeners are touched; ChangeTowerReward does that.
void RecordingActors::SetTowerRewardInfo(const KVNF::PCTtowerGauge* gauge, bool init) {
  Note("SetTowerRewardInfo", gauge != nullptr, init);
}

void RecordingActors::SetFullness(const KVNF::PCControlFullness&) { Note("SetFullness"); }

void RecordingActors::SetAttentionPoint(const KVNF::PCControlAttention&) { Note("SetAttentionPoint"); }

void RecordingActors::OnTeleportArriveCameraAttention(int attentionType, const engine::Vector3& p) {
  Note("OnTeleportArriveCameraAttention", attentionType, p.x, p.y, p.z);
}

void RecordingActors::UnTarget() { Note("UnTarget"); }

void RecordingActors::DoMoveHitPoint(const engine::Vector3& hitPos) {
  Note("DoMoveHitPoint", hitPos.x, hitPos.y, hitPos.z);
}

void RecordingActors::DoRescue(std::int64_t targetActorId) { Note("DoRescue", targetActorId); }

std::int64_t RecordingActors::SelectedTargetId() { return selectedTarget; }

engine::EventToken RecordingActors::AddSelectedTargetListener(std::function<void(std::int64_t)> listener) {
  Note("AddSelectedTargetListener");
  return selectedTargetListeners.Add(std::move(listener));
}

void RecordingActors::RemoveSelectedTargetListener(engine::EventToken token) {
  Note("RemoveSelectedTargetListener");
  selectedTargetListeners.Remove(token);
}

void RecordingActors::SetBattlePowerValue(std::int64_t value) { Note("SetBattlePowerValue", value); }

void RecordingActors::SetBattlePower(const KVNF::PCControlBattlePower&) { Note("SetBattlePower"); }

void RecordingActors::SetServantBattlePowerData(
    const google::protobuf::RepeatedPtrField<KVNF::PCControlSmBattlePower>&) {
  Note("SetServantBattlePowerData");
}

// Null means no control actor or no list for the type, which differs from an empty list. The
// pointer leads into storedOptions and sees later changes there.
const std::vector<KVNF::Param>* RecordingActors::GetOptionList(int type) {
  if (!HasControlActor()) return nullptr;
  auto it = storedOptions.find(type);
  return it == storedOptions.end() ? nullptr : &it->second;
}

bool RecordingActors::IsInDisassembleOption(int rarity, int tier) {
  auto it = disassembleTierByRarity.find(rarity);
  // The stored tier is an upper bound: with 2 entered for a rarity, tiers up to 2 are in the
  // option and 3 is not. A rarity without an entry is never in it.
  return HasControlActor() && it != disassembleTierByRarity.end() && it->second >= tier;
}

bool RecordingActors::IsInExcludeTradeableItemOption() { return HasControlActor() && excludeTradeable; }

bool RecordingActors::IsInExcludeAppraisableItemOption() { return HasControlActor() && excludeAppraisable; }

bool RecordingActors::IsInExcludeCollectibleItemOption() { return HasControlActor() && excludeCollectible; }

std::optional<int> RecordingActors::ControlActorLevel() {
  if (!HasControlActor()) return std::nullopt;
  return controlActorLevel;
}

std::optional<MirelCulture> RecordingActors::ControlActorCulture() {
  if (!HasControlActor()) return std::nullopt;
  return controlActorCulture;
}

std::optional<float> RecordingActors::ControlActorMaxFullness() {
  if (!HasControlActor()) return std::nullopt;
  return controlActorMaxFullness;
}

void RecordingActors::SetAfterServerActorStateActionReady(std::int64_t durationMs) {
  Note("SetAfterServerActorStateActionReady", durationMs);
}

void RecordingActors::PlayJumpActionAfterEvent() { Note("PlayJumpActionAfterEvent"); }

// The jump is accepted for any id and stays open until the test calls the stored completion. The
// component and the position are not recorded.
bool RecordingActors::DoJumpPortal(std::int64_t id, engine::Ref<engine::Component>, const engine::Vector3&,
                                   std::function<void(bool, const std::string&)> onComplete) {
  Note("DoJumpPortal", id);
  jumpCompletions.push_back(std::move(onComplete));
  return true;
}

bool RecordingActors::IsControlActorCarrier(const engine::SceneObject* obj) {
  // Climbs from the object to the root, so the control actor's object and everything below it
  // count. A null object skips the loop and gives false.
  for (const engine::Transform* t = obj ? obj->transform() : nullptr; t != nullptr; t = t->parent()) {
    if (t->sceneObject() == controlActorObject) return true;
  }
  return false;
}

bool RecordingActors::IsControlActorObject(const engine::SceneObject* obj) {
  for (const engine::Transform* t = obj ? obj->transform() : nullptr; t != nullptr; t = t->parent()) {
    // Same climb as in IsControlActorCarrier, but a hit answers controlActorEnabledAll, so a test
    // can have the object recognised as a carrier and still refused here.
    if (t->sceneObject() == controlActorObject) return controlActorEnabledAll;
  }
  return false;
}

bool RecordingActors::IsControlActorPortalOuted() { return portalOuted; }
bool RecordingActors::IsControlActorCanCutNaviPortalJump() { return canCutNaviPortalJump; }
bool RecordingActors::IsControlActorCutNaviMoving() { return cutNaviMoving; }

// No calculation takes place: the state simply goes to false, and a test that wants it true sets
// portalOuted again.
void RecordingActors::ReCalculatePortalOuted() {
  Note("ReCalculatePortalOuted");
  portalOuted = false;
}

bool RecordingActors::HasWaittingEntry(int type) { return waittingEntryTypes.count(type) > 0; }

bool RecordingActors::HasWaittingEntryById(const std::string& entryId) { return waittingEntryIds.count(entryId) > 0; }

std::int64_t RecordingActors::GuildID() { return guildId; }

int RecordingActors::Dimension() { return dimension; }

int RecordingActors::ServerActorState() { return serverActorState; }

// Only noted; ServerActorState keeps answering the test's value.
void RecordingActors::SetServerActorStateAction(int state, const std::string& gatherKlass, std::int64_t targetId,
                                                int skillKey) {
  Note("SetServerActorStateAction", state, gatherKlass, targetId, skillKey);
}

void RecordingActors::SetLevelRanking(int ranking) {
  Note("SetLevelRanking", ranking);
  // The old ranking is saved before it is overwritten, and the listener runs after both are in
  // place. Going from 5 to 3 leaves 5 as the previous and 3 as the current ranking; setting 3
  // again makes both 3.
  preLevelRanking = levelRanking;
  levelRanking = ranking;
  if (levelRankingListener) levelRankingListener();
}

void RecordingActors::SetPCStat(const KVNF::PCStatInfo& /*pcstat*/) { Note("SetPCStat"); }

bool RecordingActors::IsForceSyncLoad() { return forceSyncLoad; }

void RecordingActors::OnFinishProcessRelayStartRes() {
  Note("OnFinishProcessRelayStartRes");
  if (onFinishProcessRelayStartRes) onFinishProcessRelayStartRes();
}

// Counts spawned actors and dummies alike, while GetActorList below returns spawned ones only.
bool RecordingActors::HasActor(std::int64_t id) { return spawned.count(id) > 0 || dummies.count(id) > 0; }

std::vector<std::int64_t> RecordingActors::GetActorList() {
  std::vector<std::int64_t> ids;
  for (const auto& [id, actor] : spawned) ids.push_back(id);
  return ids;
}

void RecordingActors::SetForceTargetActorKey(int actorKey) {
  Note("SetForceTargetActorKey", actorKey);
  forceTargetActorKey = actorKey;
}

bool RecordingActors::IsEquippedSummonStoneActor(int actorKey) { return equippedSummons.count(actorKey) > 0; }

// An actor key without an entry gives 0, so 0 should not be entered as a real summon id.
std::int64_t RecordingActors::GetOwnerSummonActorByKey(int actorKey) {
  const auto found = ownerSummonIds.find(actorKey);
  return found == ownerSummonIds.end() ? 0 : found->second;
}

void RecordingActors::UpdateNicknameOnOff() { Note("UpdateNicknameOnOff"); }

void RecordingActors::UpdateShowHelmetOption() { Note("UpdateShowHelmetOption"); }

void RecordingActors::UpdateChangeCapsulePosition() { Note("UpdateChangeCapsulePosition"); }

void RecordingActors::UpdatePrivateShopOnOff() { Note("UpdatePrivateShopOnOff"); }

void RecordingActors::CheckRemoveActor(const KVNF::sc_channel_relaystart_res&) { Note("CheckRemoveActor"); }

void RecordingActors::FlyMove(std::int64_t id, const engine::Vector3& d, float arriveSeconds) {
  Note("FlyMove", id, d.x, d.y, d.z, arriveSeconds);
}

void RecordingActors::HideSummonMonsterEffect(std::int64_t ownerId, std::int64_t summonId) {
  Note("HideSummonMonsterEffect", ownerId, summonId);
}

void RecordingActors::EnablePhysics(std::int64_t id) { Note("EnablePhysics", id); }
void RecordingActors::DisablePhysics(std::int64_t id) { Note("DisablePhysics", id); }
void RecordingActors::StopCapsuleFlyMove(std::int64_t id) { Note("StopCapsuleFlyMove", id); }
bool RecordingActors::DoTeleport(std::int64_t id, int status, std::function<void()> onFinish) {
  Note("DoTeleport", id, status);
  // The finish callback is held, so the teleport lasts until the test runs it. The id is not
  // checked, and the answer is always true.
  teleportFinishes.push_back(std::move(onFinish));
  return true;
}
// Filled by the test and emptied by Clear, whichever kind of clear it is.
std::vector<std::int64_t> RecordingActors::GetTempSummonActorArray() { return tempSummons; }

void RecordingActors::DoIdle(std::int64_t id, int playType, bool forceTownIdle) {
  Note("DoIdle", id, playType, forceTownIdle);
}

void RecordingActors::ApplyInitBuffPacket(std::int64_t id, const std::vector<const KVNF::Buff*>& buffs) {
  Note("ApplyInitBuffPacket", id, buffs.size());
}

void RecordingActors::SetDynamicOccusion(std::int64_t id, bool value) { Note("SetDynamicOccusion", id, value); }

void RecordingActors::PlaceForCutScene(std::int64_t id, const engine::Vector3& position,
                                       const engine::Quaternion& rotation) {
  Note("PlaceForCutScene", id);
  // Kept apart from the actor's own position, which does not change. The last placement for an id
  // replaces the earlier one.
  cutScenePlaces[id] = {position, rotation};
}

int RecordingActors::ActorKlassType(std::int64_t id) {
  const auto it = klassTypes.find(id);
  return it == klassTypes.end() ? 0 : it->second;
}

// An entry in jumpFinishEvents marks an actor as being in the air, even with an empty list.
// Without one the call returns false and the callback is dropped unrun, so a test has to make the
// entry before the jump.
bool RecordingActors::AddJumpFinishEvent(std::int64_t id, std::function<void()> onFinish) {
  const auto it = jumpFinishEvents.find(id);
  if (it == jumpFinishEvents.end()) return false;
  it->second.push_back(std::move(onFinish));
  return true;
}

void RecordingActors::Land(std::int64_t id) {
  const auto it = jumpFinishEvents.find(id);
  if (it == jumpFinishEvents.end()) return;
  // The callbacks are moved out and the entry is erased before any of them runs. One that calls
  // AddJumpFinishEvent for the same actor is then told it has landed, and cannot change the list
  // being walked.
  std::vector<std::function<void()>> events = std::move(it->second);
  jumpFinishEvents.erase(it);
  for (auto& event : events) event();
}

float RecordingActors::ModelHeight(std::int64_t /*id*/) { return modelHeight; }

void RecordingActors::SetMoveEnabled(std::int64_t id, bool enabled) { Note("SetMoveEnabled", id, enabled); }

void RecordingActors::DoEmotion(std::int64_t id, int emotionType, bool animationEndToIdle,
                                const std::string& playAnimName) {
  Note("DoEmotion", id, emotionType, animationEndToIdle, playAnimName);
}

// Recorded under the same name as the shorter overload, with hideTime as an extra value. Only this
// one replaces emotionEnd, which the test runs to end the emotion; an earlier callback that was
// not run is lost.
void RecordingActors::DoEmotion(std::int64_t id, int emotionType, bool animationEndToIdle,
                                const std::string& playAnimName, std::function<void()> onEndEvent, float hideTime) {
  Note("DoEmotion", id, emotionType, animationEndToIdle, playAnimName, hideTime);
  emotionEnd = std::move(onEndEvent);
}

float RecordingActors::AnimationLength(std::int64_t, const std::string& clip) {
  const auto it = animationLengths.find(clip);
  return it == animationLengths.end() ? 0.0f : it->second;
}

// Matches the exact object; parents are not searched, so a test enters the very object that gets
// hit.
std::optional<MirelPickData> RecordingActors::FindPickData(engine::SceneObject* obj) {
  const auto it = pickData.find(obj);
  if (it == pickData.end()) return std::nullopt;
  return it->second;
}

void RecordingActors::SetHitPoint(std::int64_t actorId, const engine::Vector3& point) {
  // The two lists run in parallel: the point at one index belongs to the actor at the same index.
  // Both have to be extended together.
  hitPoints.push_back(point);
  hitPointActors.push_back(actorId);
}

std::optional<MirelPendingActionMenu> RecordingActors::PendingActionMenu(std::int64_t id) {
  const auto it = pendingActionMenus.find(id);
  if (it == pendingActionMenus.end()) return std::nullopt;
  return it->second;
}

// Drops the menu, so PendingActionMenu gives nullopt afterwards. The id is listed even if nothing
// was pending.
void RecordingActors::ResetActionMenu(std::int64_t id) {
  pendingActionMenus.erase(id);
  resetActionMenus.push_back(id);
}

std::string RecordingActors::TakeRunQuestId(std::int64_t id) {
  const auto it = runQuestIds.find(id);
  if (it == runQuestIds.end()) return {};
  // Reads and empties in one step, so a quest id is handed out once: the first call gives it and
  // the next gives an empty string.
  return std::exchange(it->second, std::string());
}

std::optional<MirelPickActor> RecordingActors::PickActor(std::int64_t id) {
  const auto it = pickActors.find(id);
  if (it == pickActors.end()) return std::nullopt;
  return it->second;
}

bool RecordingActors::IsReadyToPick(bool forActorPick) {
  // Tests only that an id was set, not that the actor is spawned, so a test can use this without a
  // spawned entry. The state queries on the control actor further down do likewise.
  return controlActorId >= 0 && (forActorPick ? readyToPickActors : readyToPick);
}

// Nobody is moved: the request is noted, and the test decides the answer through
// moveTargetRefused.
bool RecordingActors::DoMoveTargetActor(std::int64_t id, int moveAfterActionType, bool isServerAction) {
  Note("DoMoveTargetActor", id, moveAfterActionType, isServerAction);
  return !moveTargetRefused;
}

void RecordingActors::DoMoveTargetHousingObject(const HousingEmotionTarget& target, bool isServerAction) {
  Note("DoMoveTargetHousingObject", target.stringId, target.emotionKey, target.startPoint.x, target.startPoint.y,
       target.startPoint.z, isServerAction);
}

bool RecordingActors::IsJumpActionAfterMove() { return jumpActionAfterMove; }

// Stored without a note and not run here; setting another one replaces it.
void RecordingActors::SetJumpAfterEvent(std::function<void()> onJumpAfter) { jumpAfterEvent = std::move(onJumpAfter); }

void RecordingActors::ResetTarget() { Note("ResetTarget"); }

bool RecordingActors::IsPlayingEmotionOn(std::int64_t id) { return emotionPlayedOn.count(id) > 0; }

void RecordingActors::DoHopping() { Note("DoHopping"); }

std::vector<std::int64_t> RecordingActors::PCActorIds() { return pcActorIds; }

bool RecordingActors::IsControlActorDeadOrGrrogy() { return controlActorId >= 0 && controlActorDeadOrGroggy; }

bool RecordingActors::IsValidInCapsule() { return controlActorId >= 0 && validInCapsule; }

bool RecordingActors::IsPossibleClientEvent() { return controlActorId >= 0 && possibleClientEvent; }

bool RecordingActors::IsControlActorPlayMoving() { return controlActorId >= 0 && playMoving; }
bool RecordingActors::IsControlActorMoving() { return controlActorId >= 0 && moving; }
void RecordingActors::SetupCurrentCapsuleFromPosition(std::int64_t id) { Note("SetupCurrentCapsuleFromPosition", id); }
void RecordingActors::RunControlActorMoveAhead() { Note("RunControlActorMoveAhead"); }
void RecordingActors::RemoveControlActorReserveMove() { Note("RemoveControlActorReserveMove"); }
void RecordingActors::RemoveControlActorAbnormalEffects() { Note("RemoveControlActorAbnormalEffects"); }
bool RecordingActors::IsControlActorAttackState() { return controlActorId >= 0 && attackState; }
bool RecordingActors::IsControlActorSkillStateNotCheckNormalAttack() {
  return controlActorId >= 0 && skillStateNotNormalAttack;
}

void RecordingActors::StopDPadMove(std::int64_t id) { Note("StopDPadMove", id); }

// Kept without a note, so a test reads cullingBand, whereas the camera below is both kept and
// noted.
void RecordingActors::SetActorCullingDistanceBand(float band) { cullingBand = band; }

void RecordingActors::SetActorCullingCamera(engine::Camera* gameCamera) {
  cullingCamera = gameCamera;
  Note("SetActorCullingCamera");
}

std::optional<engine::Vector3> RecordingActors::CenterSocketPosition(std::int64_t id) {
  // The plain position serves as the centre, with no height added. Dummies give nullopt.
  if (Actor* a = Find(id)) return a->position;
  return std::nullopt;
}

void RecordingActors::HidActorHeadInfo() { Note("HidActorHeadInfo"); }

bool RecordingActors::IsFinishLoad(std::int64_t id) { return finishLoaded.count(id) > 0; }

// An actor that is not spawned gives nullopt, while a spawned one without an entry gives a default
// model, so callers can tell the two cases apart.
std::optional<MirelNpcCameraModel> RecordingActors::NpcCameraModel(std::int64_t id) {
  if (!Find(id)) return std::nullopt;
  const auto it = npcCameraModels.find(id);
  return it == npcCameraModels.end() ? MirelNpcCameraModel{} : it->second;
}

void RecordingActors::SetRotationDirSlerp(std::int64_t id, const engine::Vector3& d, float speed) {
  Note("SetRotationDirSlerp", id, d.x, d.y, d.z, speed);
}

std::optional<float> RecordingActors::ActorYawByGuid(const std::string& guid) {
  // Goes through the spawned actors and returns the facing of the first one with this guid. Actors
  // added without a guid share the empty one, so an empty argument would match whichever of them
  // comes first.
  for (const auto& [id, actor] : spawned) {
    if (actor.guid == guid) return actor.facing;
  }
  return std::nullopt;
}

int RecordingActors::GetAreaType() { return areaType; }

void RecordingActors::SetScreenShotEnable(int enableType, int enableSubType) {
  screenShotEnable[enableType] = enableSubType;
}

void RecordingActors::SetEnableRoulletMode(bool value) { roulletMode = value; }

// Stores the settings only. No actor is shown or hidden until SetVirtualCameraEnableActor is
// called, so this call has to come first.
void RecordingActors::SetCutSceneShow(bool playing, int showType, int subShowType, bool useSub) {
  cutScenePlaying = playing;
  cutSceneShowType = showType;
  cutSceneSubShowType = subShowType;
  useShowSubActor = useSub;
}

void RecordingActors::SetVirtualCameraEnableActor(std::int64_t id) {
  Actor* a = Find(id);
  if (!a || !cutScenePlaying) return;
  // Bit 1 of the show type stands for the control actor and bit 2 for the others. A show type of 2
  // hides the control actor and shows another one, and 3 shows both. The sub type plays no part.
  a->cutSceneShown = (cutSceneShowType & (id == controlActorId ? 1 : 2)) != 0;
}

// Hides the control actor as well, and works whether or not a cut scene is playing. Calling
// SetVirtualCameraEnableActor afterwards brings back single actors.
void RecordingActors::SetVirtualCameraEnableAllActor() {
  for (auto& [id, a] : spawned) a.cutSceneShown = false;
}

// Ends the cut scene and shows every spawned actor again, whatever was chosen for it before.
void RecordingActors::RemoveVirtualCameraEnable() {
  cutScenePlaying = false;
  for (auto& [id, a] : spawned) a.cutSceneShown = true;
}

int RecordingActors::TransformStatus(std::int64_t id) {
  Actor* a = Find(id);
  // An actor that is not spawned gives -1, which a test should not use as a real status.
  return a ? a->transformStatus : -1;
}

void RecordingActors::SetTransformStatus(std::int64_t id, int status) {
  Note("SetTransformStatus", id, status);
  if (Actor* a = Find(id)) a->transformStatus = status;
}

void RecordingActors::SetTransformPosition(std::int64_t id, const engine::Vector3& p, int status) {
  Note("SetTransformPosition", id, p.x, p.y, p.z, status);
  // The move counts only while the actor is in the status it was sent for. With the actor in
  // status 1, a position sent for status 2 is noted but not applied, so SetTransformStatus has to
  // come first.
  if (Actor* a = Find(id); a && a->transformStatus == status) a->position = p;
}

void RecordingActors::SetTransformRotation(std::int64_t id, const engine::Quaternion& rotation) {
  if (Actor* a = Find(id)) a->rotation = rotation;
}

std::optional<engine::Vector3> RecordingActors::OriginEulerRotation(std::int64_t id) {
  if (Actor* a = Find(id)) return a->originEuler;
  return std::nullopt;
}

bool RecordingActors::IsContainPool(std::int64_t id) {
  Actor* a = Find(id);
  // An actor that is not spawned counts as being back in the pool, so the answer is true for an
  // unknown id.
  return !a || a->containPool;
}

std::optional<std::string> RecordingActors::DisplayName(std::int64_t id) {
  if (Actor* a = Find(id)) return a->displayName;
  return std::nullopt;
}

engine::Transform* RecordingActors::SocketTransform(std::int64_t id, int socketType) {
  Actor* a = Find(id);
  if (!a) return nullptr;
  const auto it = a->sockets.find(socketType);
  return it == a->sockets.end() ? nullptr : it->second;
}

void RecordingActors::ResetModelObjectTransform(std::int64_t id) {
  if (Actor* a = Find(id)) ++a->modelResets;
}

int RecordingActors::IsPossibleTeleportArea(int /*towerKey*/, int /*floor*/, int /*areaType*/) {
  // The tower, floor and area asked about are ignored; one answer serves for all of them while
  // there is a control actor.
  return HasControlActor() ? possibleTeleportArea : TELEPORT_NOT_POSSIBLE;
}

// Dummies count too. A known actor without an entry gives default vitals, and nullopt is kept for
// ids that are not known at all.
std::optional<MirelActorVitals> RecordingActors::ActorVitals(std::int64_t id) {
  if (!HasActor(id)) return std::nullopt;
  const auto it = vitals.find(id);
  return it == vitals.end() ? MirelActorVitals{} : it->second;
}

// Returns 0 when the actor is unknown or the listener is empty; real ids start at 1, so 0 can
// stand for no subscription.
std::uint64_t RecordingActors::ListenHp(std::int64_t id, MirelHpListener listener) {
  if (!HasActor(id) || !listener) return 0;
  // Shared by all instances, so an id is not repeated across actors or across doubles in one test
  // run.
  static std::uint64_t next = 0;
  hpListeners[id][++next] = std::move(listener);
  return next;
}

void RecordingActors::StopListenHp(std::int64_t id, std::uint64_t listenId) {
  const auto it = hpListeners.find(id);
  if (it != hpListeners.end()) it->second.erase(listenId);
}

void RecordingActors::ChangeHp(std::int64_t id, std::int64_t current, std::int64_t max) {
  MirelActorVitals& v = vitals[id];
  // Read before it is overwritten, because listeners get the old value too: going from 100 to 70
  // out of 100 calls them with 100, 70, 100. For an actor without vitals the entry is created here
  // with defaults.
  const std::int64_t previous = v.curHp;
  v.curHp = current;
  v.maxHp = max;
  if (hpListeners.count(id) == 0) return;
  // Walks a copy, so a listener may stop itself or others while being called. One that is stopped
  // during the round is still called in it. The count check above keeps the lookup from creating
  // an empty entry.
  const std::map<std::uint64_t, MirelHpListener> listeners = hpListeners[id];
  for (const auto& [listenId, listener] : listeners) listener(id, previous, current, max);
}

std::size_t RecordingActors::HpListenerCount(std::int64_t id) const {
  const auto it = hpListeners.find(id);
  return it == hpListeners.end() ? 0 : it->second.size();
}

const KVNF::PCTtowerGauge* RecordingActors::ControlActorTowerRewardInfo() { return towerRewardInfo.get(); }

std::uint64_t RecordingActors::ListenTowerReward(std::function<void(const KVNF::PCTtowerGauge*, bool)> listener) {
  if (!listener) return 0;
  static std::uint64_t next = 0;
  towerRewardListeners[++next] = std::move(listener);
  return next;
}

void RecordingActors::StopListenTowerReward(std::uint64_t listenId) { towerRewardListeners.erase(listenId); }

// Keeps its own copy of the gauge, so the caller's may go away after the call. Null clears the
// stored gauge, and listeners are then called with null.
void RecordingActors::ChangeTowerReward(const KVNF::PCTtowerGauge* info, bool init) {
  towerRewardInfo = info ? std::make_shared<KVNF::PCTtowerGauge>(*info) : nullptr;
  // A copy again, so that listeners can come and go during the round.
  const auto listeners = towerRewardListeners;
  for (const auto& [listenId, listener] : listeners) listener(towerRewardInfo.get(), init);
}

std::uint64_t RecordingActors::ListenMoveEnter(std::function<void()> listener) {
  // Needs a control actor at the time of subscribing, unlike ListenTowerReward. Losing that actor
  // later does not end the subscription.
  if (!HasControlActor() || !listener) return 0;
  static std::uint64_t next = 0;
  moveEnterListeners[++next] = std::move(listener);
  return next;
}

void RecordingActors::StopListenMoveEnter(std::uint64_t listenId) { moveEnterListeners.erase(listenId); }

void RecordingActors::EnterMove() {
  const auto listeners = moveEnterListeners;
  for (const auto& [id, listener] : listeners) listener();
}

// The returned handle is the subscription: the list here holds it weakly, so letting go of the
// handle ends it, and there is no call to stop listening. Without a control actor or a callback
// the result is null.
std::shared_ptr<void> RecordingActors::SubscribeControlActorMoveAhead(std::function<void()> onMoveAhead) {
  Note("SubscribeControlActorMoveAhead");
  if (!HasControlActor() || !onMoveAhead) return nullptr;
  auto held = std::make_shared<std::function<void()>>(std::move(onMoveAhead));
  moveAheadListeners_.push_back(held);
  return held;
}

void RecordingActors::MoveControlActorAhead() {
  // Collects the living listeners before calling any. A listener that drops its own handle is then
  // not destroyed while running, and one that subscribes anew does not disturb the walk over
  // moveAheadListeners_. Expired entries are passed over.
  std::vector<std::shared_ptr<std::function<void()>>> held;
  for (const auto& weak : moveAheadListeners_) {
    if (auto listener = weak.lock()) held.push_back(std::move(listener));
  }
  for (const auto& listener : held) (*listener)();
}
