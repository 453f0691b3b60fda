// The player update of MirelActorEventWork: equipment, model, skills,
// name plate and emotions of the actor the update names.
#include <memory>
#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "actor/event/MirelActorEventWork.h"
#include "core/MirelHelper.h"
#include "core/play/MirelPlayScene.h"
#include "core/playfx/PlaySceneActorEvents.h"
#include "core/playfx/PlayScenePresentation.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameNpcType.h"
#include "data/rows/WeaponItemType.h"
#include "net/connector/records/channel.pb.h"
#include "services/ActorPresentationFace.h"
#include "services/CombatFace.h"
#include "services/PvpFace.h"

namespace {

// EquipItemType.SM_SKIN: a transformation skin.
constexpr int kEquipTypeSkin = 24;
// The slot the local player gets when an equipment change leaves no weapon in hand.
constexpr int kWeaponFist = static_cast<int>(WeaponItemType::Fist);

// A weapon is any item of weapon sort, a club as much as a sword.
bool IsWeapon(const GameItemData& row) { return row.IsWeaponSort(); }

// Asks the worn items as they are now, so it must be called after the update's changes have been
// applied.
bool HoldsWeapon(const MirelPlayerData& data) { return data.PlayerEquipItem().GetWeaponItem() != nullptr; }

// Where the update's new model key came from.
enum class ModelSource { None, Skin, KeyList };

}  // namespace

// Applies the update in a fixed order: worn items first, then the player data, then model and
// skills. The earlier steps only note which model is wanted; it is loaded once, near the end.
void MirelActorEventWork::ExecutePCUpdate(MirelActorEvent& e) {
  if (!e.pcUpdate) return;
  const KVNF::PCUpdate& update = *e.pcUpdate;
  // The update names its own actor, which is looked up here and need not be the one this work
  // belongs to. If it is not known, the whole update is dropped.
  MirelActor* target = MirelActorManager::GetActor(update.id());
  if (!target) return;
  MirelPlayerData& data = target->PlayerData();
  // Zero means no model change, -1 a return to the actor's own model, and a positive key is looked
  // up according to source.
  int modelKey = 0;
  ModelSource source = ModelSource::None;

  MirelEquipItemManage& worn = data.PlayerEquipItem();
  // Deletions come before additions, so a swap of skins ends right: the old one sets -1, then the
  // new one puts its key over it. The other way round the new skin would be lost.
  for (std::int64_t id : update.del_list()) {
    const MirelEquipItem* held = worn.GetItem(id);
    if (!held) continue;
    // Read before RemoveItem, as held may not be valid afterwards.
    if (held->itemData->equipItemType == kEquipTypeSkin) modelKey = -1;
    worn.RemoveItem(id);
  }
  const bool self = target->IsControlActor();
  // Shared by the add and update lists. Only a skin that is newly added changes the model; an
  // update to one already worn does not.
  const auto equip = [&](const KVNF::Item& item, bool added) {
    std::vector<std::uint32_t> colors(item.color().begin(), item.color().end());
    const MirelEquipItem* entry = worn.Updatetem(item.id(), item.key(), &colors);
    if (!entry) return;
    const std::shared_ptr<const GameItemData>& row = entry->itemData;
    // Comes after Updatetem, so the weapon type is asked for with the new item already recorded.
    if (self && IsWeapon(*row)) CombatFace::Get().SetActiveWeaponSkillSlot(MirelControlActor::GetWeaponItemType());
    if (added && row->equipItemType == kEquipTypeSkin) {
      modelKey = item.key();
      source = ModelSource::Skin;
    }
  };
  for (const KVNF::Item& item : update.add_list()) equip(item, true);
  for (const KVNF::Item& item : update.update_list()) equip(item, false);
  // Only an update that changes the equipment can take the weapon away: a
  // hit or a heal of a player without a skill weapon keeps its slots.
  const bool equipmentChanged = update.del_list_size() > 0 || update.add_list_size() > 0 || update.update_list_size() > 0;
  if (self && equipmentChanged && !HoldsWeapon(data)) CombatFace::Get().SetActiveWeaponSkillSlot(kWeaponFist);
  // Only the first key is used, and it wins over a skin put on or taken off in the same update.
  if (update.key_size() > 0) {
    modelKey = update.key(0);
    source = ModelSource::KeyList;
  }
  if (update.alliancebattle_status_size() > 0) {
    PvpFace::Get().OnPCAllianceBattleOcupancyActorStatus(*target, update.alliancebattle_status(0));
  }
  for (std::int64_t id : update.update_current_target_id()) {
    // An id of 0 is skipped, as it stands for no target.
    if (id != 0) target->ShowTargetFocusEffect(id);
  }

  // Has to run before data.Mode() is read for the top info below.
  data.SetPlayerData(update, MirelHelper::GetPacketGenerateIndex());
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  if (update.groggy_time_size() > 0) {
    // Without a killer in the update, 0 is passed in its place.
    presentation.SetGroggy(target->InstanceID(), update.groggy_time(0),
                           update.killer_aid_size() > 0 ? update.killer_aid(0) : 0, false);
  }
  if (update.has_gauge_state()) {
    target->SetGatherTime(static_cast<float>(update.gauge_state().duration()),
                          static_cast<float>(update.gauge_state().total_duration()));
  }
  if (!self) target->SetPCTopInfo(data.Mode());

  // equipmentChanged goes along because new equipment needs its parts reloaded even when the base
  // model stays.
  ApplyModelChange(*target, modelKey, source == ModelSource::Skin, equipmentChanged);
  ApplySkillStates(*target, update);
  if (update.has_update_interaction_state()) {
    for (const KVNF::PCEmotion& emotion : update.update_interaction_state().update_emotion_state()) {
      actor->DoEmotion(emotion);
    }
  }
  if (update.has_update_display()) presentation.SetNickName(target->InstanceID(), {});
}

// Turns the key into a model name in one of three ways, by its sign and origin, and changes
// nothing if no usable name comes out.
void MirelActorEventWork::ApplyModelChange(MirelActor& target, int modelKey, bool fromSkin, bool equipmentChanged) {
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  if (modelKey == 0) {
    // Same base model: the parts are reloaded, and only if the equipment changed, so a plain hit
    // or heal costs no load.
    if (equipmentChanged) target.LoadAsyncModelParts(true, false);
    return;
  }
  std::string model;
  if (modelKey < 0) {
    // Without actor data the name stays empty and the check below ends the call.
    if (target.ActorData()) model = target.ActorData()->GetModel();
  } else if (fromSkin) {
    const std::shared_ptr<const GameItemData> row = GameItemData::Find(modelKey);
    // An actor with no NPC type counts as false and so takes the row's model_mon.
    const bool pcModel = target.NpcType() && target.NpcType()->isLoadModelPC;
    if (row) model = pcModel ? std::string(row->model_pc.str()) : std::string(row->model_mon.str());
  } else if (const std::shared_ptr<GameActorData> row = GameActorData::Find(modelKey)) {
    model = row->GetModel();
  }
  // The text "null" in a row means no model, just like an empty one; the current model is kept.
  if (model.empty() || model == "null") return;
  presentation.PushChangeBaseModel(target, model);
}

void MirelActorEventWork::ApplySkillStates(MirelActor& target, const KVNF::PCUpdate& update) {
  // There may be no current scene, and a scene may lack its events, so each is tested before use.
  MirelPlayScene* play = MirelPlayScene::Current();
  PlaySceneActorEvents* events = play ? play->ActorEvents() : nullptr;
  const std::int64_t id = target.InstanceID();
  // These effects belong to the running scene; without it they are skipped, not stored for later.
  if (events) {
    if (update.has_skill_state()) events->ApplySkillCast(id, update.skill_state(), 0, 0.0f);
    for (const KVNF::PCSKillMultiCasting& multi : update.add_skill_multi_state()) {
      events->ApllayMuliSkillCast(id, multi, 0, 0.0f);
    }
    if (update.has_shield_state()) events->ApplyShieldSlider(id, &update.shield_state());
  }
  // Tested apart from events, so an area effect still shows when the scene has a presentation but
  // no actor events.
  if (update.has_skill_area_effect() && play && play->Presentation()) {
    play->Presentation()->ShowAreaEffect(&update.skill_area_effect(), update.id());
  }
}
