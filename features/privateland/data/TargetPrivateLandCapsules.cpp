/*
 * Keeps one shared record per capsule id and applies the land's source updates to these records.
 * Capsule updates make and fill them; the state update works out the land flags first and then
 * passes object states to the current record. Creating and removing objects go through Current()
 * and do nothing without it, while game machines are looked up by their own capsule id.
 */
#include "features/privateland/data/TargetPrivateLandCapsules.h"

#include "data/rows/GameHousingLevelData.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/PrivateLandPlayer.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/ActorsFace.h"

namespace Data::PrivateLand {

std::shared_ptr<StructureCapsule> TargetPrivateLandCapsules::GetCapsuleById(const std::string& capsuleId) const {
  if (capsuleId.empty()) return nullptr;
  // Uses find, because operator[] would insert an empty record for an unknown id.
  const auto it = capsules_.find(capsuleId);
  return it == capsules_.end() ? nullptr : it->second;
}

std::shared_ptr<StructureCapsule> TargetPrivateLandCapsules::Current() const {
  const MirelEnterPacketContext& context = *MirelEnterPacketContext::getDefault();
  // The identifier only decides whether a capsule is current; the lookup itself goes by the loaded
  // GUID.
  if (!context.curCapsuleIdent) return nullptr;
  return GetCapsuleById(context.loadedCapsuleGUID());
}

void TargetPrivateLandCapsules::OnUpdate(SourcePrivateLandCapsule& source) {
  for (const SourcePrivateLandCapsule::Field& field : source.Fields()) {
    const bool noRemoval = field.RemoveObjectsId && field.RemoveObjectsId->empty();
    const bool noObjects = field.Objects && field.Objects->empty();
    // Two lists that are present but empty leave the map untouched. An absent list does not count
    // as empty, so a field without either list still gets a record.
    if (noRemoval && noObjects) continue;
    // A reference into the map: for a new id it is a null pointer, and the next line fills that
    // same slot.
    std::shared_ptr<StructureCapsule>& capsule = capsules_[field.Cuid];
    if (!capsule) capsule = StructureCapsule::Make(field.Cuid, field.ObjectTableKey);
    // Removal goes first, so an id named in both lists is handed to the record again afterwards.
    if (field.RemoveObjectsId && !field.RemoveObjectsId->empty()) capsule->RemoveObjectsByObjectsId(*field.RemoveObjectsId);
    const SourcePrivateLandCapsule::Structures* objects = field.Objects ? &*field.Objects : nullptr;
    if (field.IsSetObjects) {
      capsule->ObjectsSet(objects);
    } else {
      capsule->ObjectsUpdate(objects);
    }
  }
}

void TargetPrivateLandCapsules::OnUpdate(PCControl::SourcePrivateLandState& source) {
  const PrivateLandStateValues& s = source.Values;
  const bool oldPrivateLand = IsPrivateLand;
  const bool oldEditing = IsEditing;
  IsPrivateLand = s.IsPrivateLand;
  // Going straight from one owner's land to another's also counts as entering. The stored owner is
  // still the previous one here, so this has to run before the basic values are copied below.
  IsPrivateLandEnter = IsPrivateLand && (oldPrivateLand != IsPrivateLand || Basic.OwnerGuid != s.Basic.OwnerGuid);
  IsPrivateLandExit = oldPrivateLand != IsPrivateLand && !IsPrivateLand;
  if (!PrivateLandPlayer::HasControlActor()) return;
  IsMine = IsPrivateLand && PrivateLandPlayer::IsOwner(s.Basic.OwnerGuid);
  IsEditing = IsMine && s.IsEditing;
  // On the player's own land, old false and incoming true give a start; old true and incoming
  // false give an end.
  IsEditStart = oldEditing != s.IsEditing && IsEditing;
  IsEditEnd = oldEditing != s.IsEditing && !IsEditing;
  if (s.IsBasicUpdate) {
    Basic.StageIndex = s.Basic.StageIndex;
    Basic.OwnerGuid = s.Basic.OwnerGuid;
    Basic.OwnerNickname = s.Basic.OwnerNickname;
    Basic.Level = s.Basic.Level;
    Basic.ExperienceValue = s.Basic.ExperienceValue;
    if (IsMine) {
      MineLevel = Basic.Level;
      const auto next = GameHousingLevelData::GetByLevel(MineLevel + 1);
      // The bound comes from the next level's row: at level 4 it is row 5's value, and 0 when
      // there is no such row.
      MineExperienceMax = next ? next->need_SNG_Exp : 0;
      MineExperienceValue = Basic.ExperienceValue;
    }
    Basic.IsHousingOpen = s.Basic.IsHousingOpen;
    Basic.IsUserOwner = s.Basic.IsUserOwner;
    Basic.High = s.Basic.High;
    PlacementCost = DataPlacementCost::ListFrom(s.PlacementCost);
  }
  IsBookmark = IsPrivateLand && s.Bookmark;
  const auto actor = ActorsFace::Get().GetActor(ActorsFace::Get().ControlActorId());
  const bool inCapsule = actor && !actor->inCapsule.empty();
  std::shared_ptr<StructureCapsule> current = Current();
  if (!IsMine || !inCapsule || !current) return;
  for (const auto& item : source.PrivateLandObjectStates) {
    // A state whose object id has no record in the capsule is passed over.
    if (auto object = current->GetObjectByObjectId(item.data_id())) object->Set(item);
  }
}

void TargetPrivateLandCapsules::OnUpdate(Data::PC::SourceGameMachine& source) {
  // Each machine goes to the object of its own actor's capsule: object ids
  // repeat from land to land, so the current capsule's object of the same id
  // may be another land's table, not this machine.
  for (const auto& [actor, game] : source.List()) {
    const auto capsule = GetCapsuleById(actor.CapsuleId);
    const auto object = capsule ? capsule->GetObjectByObjectId(actor.ObjectId) : nullptr;
    if (object) object->Set(PrivateLandActorRef{actor.ActorGuid, actor.ActorId}, &game);
  }
}

void TargetPrivateLandCapsules::OnUpdate(SourcePrivateLandObjectSelect& source) { Main::SetSelectPlacement(source.ObjectId); }

void TargetPrivateLandCapsules::OnUpdate(SourcePrivateLandObjectRemoveAll& /*source*/) {
  if (auto current = Current()) {
    current->ClearObject();
    Main::SetSelectPlacement(0);
  }
}

void TargetPrivateLandCapsules::OnUpdate(SourcePrivateLandObjectCreate& source) {
  if (auto current = Current()) current->ObjectCreate(source);
}

}  // namespace Data::PrivateLand
