#include "services/testing/RecordingActors.h"

#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/session/MirelPCControlUpdateEvent.h"

RecordingActors::Actor& RecordingActors::AddActor(std::int64_t id, const std::string& cuid) {
  Actor& a = spawned[id];
  a.info.instanceId = id;
  a.info.curCUID = cuid;
  a.info.isControlActor = id == controlActorId;
  return a;
}

RecordingActors::Actor& RecordingActors::SetControlActor(std::int64_t id) {
  controlActorId = id;
  return AddActor(id);
}

RecordingActors::Actor* RecordingActors::Find(std::int64_t id) {
  auto it = spawned.find(id);
  return it == spawned.end() ? nullptr : &it->second;
}

MirelDummyActor* RecordingActors::FindDummy(std::int64_t id) {
  auto it = dummies.find(id);
  return it == dummies.end() ? nullptr : &it->second;
}

void RecordingActors::FinishLoading(std::int64_t id) {
  MirelDummyActor* a = FindDummy(id);
  if (!a) return;
  a->baseModelLoaded = true;
  if (auto cb = a->onLoaded) cb(id);
}

bool RecordingActors::HasControlActor() { return controlActorId >= 0 && spawned.count(controlActorId) > 0; }

void RecordingActors::CreateControlActor(const KVNF::PC& pc) {
  Note("CreateControlActor", pc.name());
  SetControlActor(pc.id()).guid = pc.guid();
}

void RecordingActors::ClearControlActorValidationCapsule() {
  Note("ClearControlActorValidationCapsule");
  validationCapsule = false;
}

bool RecordingActors::SetTargetActor(std::int64_t actorId) {
  Note("SetTargetActor", actorId);
  return HasActor(actorId);
}

void RecordingActors::UpdateOptionList(int type, const google::protobuf::RepeatedPtrField<KVNF::Param>& data,
                                       std::int64_t context, int result) {
  Note("UpdateOptionList", type, data.size(), context, result);
}

bool RecordingActors::SendOptionChange(int type, const std::vector<KVNF::Param>& updateList,
                                       const std::vector<int>& deleteList, std::function<void(bool)> listener) {
  Note("SendOptionChange", type, updateList.size(), deleteList.size());
  if (!HasControlActor()) return false;
  optionChanges.push_back({type, updateList, deleteList, std::move(listener)});
  return true;
}

const KVNF::Param* RecordingActors::GetOption(int type, int id) {
  auto it = storedOptions.find(type);
  if (it == storedOptions.end()) return nullptr;
  for (const KVNF::Param& p : it->second) {
    if (p.id() == id) return &p;
  }
  return nullptr;
}

bool RecordingActors::AnswerOptionChange(bool taken) {
  if (optionChanges.empty()) return false;
  OptionChange change = std::move(optionChanges.front());
  optionChanges.erase(optionChanges.begin());
  std::vector<KVNF::Param>& stored = storedOptions[change.type];
  if (taken) {
    for (int id : change.deletes) {
      std::erase_if(stored, [id](const KVNF::Param& p) { return p.id() == id; });
    }
    for (const KVNF::Param& update : change.updates) {
      std::erase_if(stored, [&update](const KVNF::Param& p) { return p.id() == update.id(); });
      stored.push_back(update);
    }
  }
  if (change.listener) change.listener(taken);
  return true;
}

void RecordingActors::SetPlayerData(const KVNF::PC& pc) { Note("SetPlayerData", pc.name()); }

void RecordingActors::SetGuild(std::int64_t id, const std::string& name, int level, std::int64_t alliance) {
  guildId = id;
  guildName = name;
  guildLevel = level;
  allianceGroupId = alliance;
}

void RecordingActors::AddPCControlUpdateEvent(std::shared_ptr<MirelPCControlUpdateEvent> command) {
  Note("AddPCControlUpdateEvent", command ? command->priority_time_stamp : 0);
  queuedCommands.push_back(std::move(command));
}

void RecordingActors::SendUpdateItemMessage(const MirelPCControlUpdateEvent& command, bool& goodItem) {
  (void)goodItem;
  Note("SendUpdateItemMessage", command.item_change_reason, command.item_update_list.size());
}

bool RecordingActors::SpawnControlActor(const KVNF::PC& pc, const engine::Vector3& start,
                                        const engine::Vector3& target, float facing, float moveSpd,
                                        std::function<void()> onLoaded) {
  Note("SpawnControlActor", pc.id(), facing, moveSpd);
  if (spawnFails.count(pc.id())) return false;
  Actor& a = SetControlActor(pc.id());
  a.guid = pc.guid();
  a.position = start;
  a.target = target;
  a.facing = facing;
  a.moveSpd = moveSpd;
  onBaseModelLoaded = std::move(onLoaded);
  return true;
}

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
  const std::int64_t id = ++lastDummyId;
  Note("SpawnDummyActor", id, preview.actorDataKey, preview.itemKeys.size());
  dummies[id] = preview;
  return id;
}

std::optional<MirelActorInfo> RecordingActors::GetActor(std::int64_t id) {
  const Actor* a = Find(id);
  if (!a) return std::nullopt;
  return a->info;
}

void RecordingActors::RemoveActor(std::int64_t id, float delay, int tempType, int reason) {
  Note("RemoveActor", id, delay, tempType, reason);
  removed.emplace_back(id, delay);
  spawned.erase(id);
}

void RecordingActors::RemoveDummyActor(std::int64_t id) {
  Note("RemoveDummyActor", id);
  dummies.erase(id);
}

void RecordingActors::Clear(bool isClearAll) {
  Note("Clear", isClearAll);
  for (auto it = spawned.begin(); it != spawned.end();) {
    it = !isClearAll && it->first == controlActorId ? std::next(it) : spawned.erase(it);
  }
}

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

std::optional<std::int64_t> RecordingActors::TargetId(std::int64_t id) {
  const Actor* a = Find(id);
  return a ? a->targetId : std::nullopt;
}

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

bool RecordingActors::IsRender(std::int64_t id, int mask) {
  (void)mask;
  const Actor* a = Find(id);
  return a && a->visible;
}

bool RecordingActors::HasChangeDarkMode(std::int64_t id) {
  const Actor* a = Find(id);
  return a && a->darkMode;
}

void RecordingActors::SetNaviPosition(std::int64_t id, const engine::Vector3& p, bool applyImmediate) {
  Note("SetNaviPosition", id, p.x, p.y, p.z, applyImmediate);
  if (Actor* a = Find(id)) a->position = p;
}

void RecordingActors::UpdateDPadMove(std::int64_t id, const std::vector<engine::Vector3>& wayPoints, float speed) {
  Note("UpdateDPadMove", id, wayPoints.size(), speed);
  if (Actor* a = Find(id); a && !wayPoints.empty()) a->target = wayPoints.back();
}

std::optional<int> RecordingActors::CurrentStateType(std::int64_t id) {
  auto it = currentStates.find(id);
  if (it == currentStates.end()) return std::nullopt;
  return it->second;
}

void RecordingActors::AddActorEvent(std::int64_t id, std::shared_ptr<MirelActorEvent> event, bool fromReceiveServer) {
  Note("AddActorEvent", id, fromReceiveServer);
  queued.push_back({id, std::move(event), fromReceiveServer});
}

void RecordingActors::ApplyBuffPacket(std::int64_t id, const google::protobuf::RepeatedPtrField<KVNF::Buff>& buffs,
                                      int duration, std::int64_t time, bool initial, bool silent) {
  Note("ApplyBuffPacket", id, buffs.size(), duration, time, initial, silent);
}

void RecordingActors::SetVisible(std::int64_t id, bool visible) {
  if (MirelDummyActor* a = FindDummy(id)) a->visible = visible;
}

bool RecordingActors::IsBaseModelLoaded(std::int64_t id) {
  const MirelDummyActor* a = FindDummy(id);
  return a && a->baseModelLoaded;
}

void RecordingActors::ReEquip(std::int64_t id, const std::vector<int>& itemKeys) {
  Note("ReEquip", id, itemKeys.size());
  if (MirelDummyActor* a = FindDummy(id)) a->itemKeys = itemKeys;
}

void RecordingActors::LoadAsyncModelParts(std::int64_t id) {
  Note("LoadAsyncModelParts", id);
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
  if (MirelDummyActor* a = FindDummy(id)) return a->animator.Get();
  const auto it = fieldAnimators.find(id);
  return it == fieldAnimators.end() ? nullptr : it->second;
}

engine::Transform* RecordingActors::MovingAnimatorTransform(std::int64_t id) {
  if (const auto it = fieldMovingAnimators.find(id); it != fieldMovingAnimators.end()) return it->second;
  engine::SceneObject* actor = ActorObject(id);
  if (!actor) return nullptr;
  engine::Transform* moving = actor->transform()->Find("Moving");
  return moving ? moving : engine::SceneObject::Create("Moving", actor->transform())->transform();
}

engine::SceneObject* RecordingActors::ActorObject(std::int64_t id) {
  if (!dummies.count(id)) return nullptr;
  engine::Ref<engine::SceneObject>& object = dummyObjects[id];
  if (!object) {
    object = engine::SceneObject::Create("DummyActor_" + std::to_string(id));
    engine::SceneObject::Create("Model", object->transform());
  }
  return object.Get();
}

engine::SceneObject* RecordingActors::ModelObject(std::int64_t id) {
  engine::SceneObject* root = ActorObject(id);
  engine::Transform* model = root ? root->transform()->Find("Model") : nullptr;
  return model ? model->sceneObject() : nullptr;
}

void RecordingActors::SetCentreSocketHeight(std::int64_t id, float height) {
  if (MirelDummyActor* a = FindDummy(id)) a->centreSocketHeight = height;
}
