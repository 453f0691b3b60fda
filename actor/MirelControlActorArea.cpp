// The local player's area: where it stands (tower, floor, stage) after a
// spawn or a capsule set-up, and the area questions the waypoint and world
// map screens ask.
#include <string>

#include "actor/MirelControlActor.h"
#include "core/MirelPlayer.h"
#include "data/rows/GameInstantTableData.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/WorldFace.h"
#include "services/WorldMapFace.h"
#include "util/MirelAreaType.h"
#include "util/MirelUtil.h"
#include "util/StageType.h"

namespace {

// The tower whose teleport entries count as clears for attribution.
constexpr int kClearReportTowerKey = 101;

}  // namespace

// ---- capsule set-up ----

void MirelControlActor::SetupCurrentCapsule(const engine::Vector3& actor_position) {
  MirelActor::SetupCurrentCapsule(actor_position);
  TakeCapsuleStage(false);
}

void MirelControlActor::TakeCapsuleStage(bool withStage) {
  const MirelActorContext::Capsule* capsule = Context().InCapsule();
  if (!capsule) return;
  curFloor_ = MirelUtil::GetFloorFromTTowerStr(capsule->suid);
  MirelEnterPacketContext& entry = *MirelEnterPacketContext::getDefault();
  entry.curCapsuleIdent = MirelCapsuleIdent{static_cast<CapsuleExType>(capsule->capsuleExType), capsule->suid};
  if (withStage) entry.SetcurrentSUID(capsule->suid);
  WorldFace::Get().SetPositionByFloorHeight();
}

// ---- the spawn's set-up of the local player ----

void MirelControlActor::OnLocalPlayerPlaced() {
  if (const MirelActorContext::Capsule* capsule = Context().InCapsule()) {
    MirelPlayer::currentFloor = MirelUtil::GetFloorFromTTowerStr(capsule->cuid);
    MirelPlayer::currentTowerKey = MirelUtil::GetTTowerKeyFromTTowerStr(capsule->cuid);
  }
  SetCapsulePresetCamera();
  if (WorldFace::Get().PrevEntryType() == MirelCapsuleEntryType::TelePort) OnTeleportEntered();
  ShowTendencyOnPortrait();
  ChatFace::Get().UpdateControlActorInfo();
  HudFace::Get().InitMinimapNavigation();
  // Entered another server map unit: entries closed for a while come back.
  if (MirelEnterPacketContext* entry = MirelEnterPacketContext::getDefault(); entry && entry->IsChangedSUID())
    HudFace::Get().CheckIntegratedAlarmReOpen();
}

// A teleport into the clear-report tower writes its clear key; a field
// floor or an instant dungeon shows its title.
void MirelControlActor::OnTeleportEntered() {
  const bool field = IsFieldArea();
  if (MirelPlayer::currentTowerKey == kClearReportTowerKey) {
    const std::string key =
        std::string(field ? "clear_field" : "clear_tower") + "_" + std::to_string(MirelPlayer::currentFloor);
    PlatformFace::Get().WriteKeyRegistered(PlatformFace::WRITE_TYPE_GAME_CLEAR, key);
  }
  if (field && MirelPlayer::currentFloor != 0) {
    HudFace::Get().OpenFloorInformationField(MirelPlayer::currentFloor);
  } else if (IsInstantDungeon()) {
    HudFace::Get().OpenFloorInformationDungeon();
  }
}

// ---- area queries ----

int MirelControlActor::GetAreaType() {
  const std::optional<MirelStageInfo> stage = WorldFace::Get().CurrentStage();
  if (!stage) return static_cast<int>(MirelAreaType::Field);
  if (stage->stageType == static_cast<int>(StageType::UNION)) return static_cast<int>(MirelAreaType::Union);
  if (stage->stageType == static_cast<int>(StageType::DUNGEON)) return static_cast<int>(MirelAreaType::Tower);
  return static_cast<int>(MirelAreaType::Field);
}

std::string MirelControlActor::GetSUID() const {
  const MirelActorContext::Capsule* capsule = Context().InCapsule();
  return capsule ? capsule->suid : std::string();
}

bool MirelControlActor::IsInstantDungeon() const {
  const std::string suid = GetSUID();
  return !suid.empty() && GameInstantTableData::FindSingle(NullableString(suid)) != nullptr;
}

int MirelControlActor::GetTTowerKey() { return MirelEnterPacketContext::getDefault()->currentTowerKey(); }

int MirelControlActor::IsPossibleTeleportArea(int towerKey, int floor, int areaType) const {
  WorldMapFace& worldMap = WorldMapFace::Get();
  if (!worldMap.HasWaypointManager() || !Context().InCapsule()) return ActorsFace::TELEPORT_NOT_POSSIBLE;
  switch (static_cast<MirelAreaType>(areaType)) {
    case MirelAreaType::Union:
      return GetAreaType() == static_cast<int>(MirelAreaType::Union) ? ActorsFace::TELEPORT_NOT_POSSIBLE
                                                                     : ActorsFace::TELEPORT_POSSIBLE;
    case MirelAreaType::Field:
    case MirelAreaType::Tower: {
      if (!worldMap.IsEnableFloor(towerKey, floor, areaType)) return ActorsFace::TELEPORT_NOT_POSSIBLE;
      if (towerKey != MirelPlayer::currentTowerKey || floor != MirelPlayer::currentFloor) {
        return ActorsFace::TELEPORT_POSSIBLE;
      }
      // The same floor: the player is there when it stands on that side.
      const bool towerSide = static_cast<MirelAreaType>(areaType) == MirelAreaType::Tower;
      return IsTowerArea() == towerSide ? ActorsFace::TELEPORT_HERE : ActorsFace::TELEPORT_POSSIBLE;
    }
    default:
      return ActorsFace::TELEPORT_NOT_POSSIBLE;
  }
}
