/*
 * Implements the record of a field entry: pending flags that expire when read, a capsule id with
 * the tower numbers parsed from it, the previous and current stage ids, and a jump destination.
 * Setting a flag stamps the shared realtime clock and the matching getter measures from that
 * stamp, so expiry needs no timer or update call. The play-scene teardown passes the event to the
 * relay-start and PC controls, then clears this record's sequence, flag and capsule-load state.
 */
#include "net/session/MirelEnterPacketContext.h"

#include <exception>

#include "engine/core/Log.h"
#include "services/DungeonsFace.h"
#include "net/session/MirelPacketPCControl.h"
#include "net/session/MirelPacketRelayStart.h"
#include "services/PvpFace.h"
#include "services/ClientCoreFace.h"
#include "util/MirelUtil.h"

namespace {

// A field of a tower capsule id that is not a number gives 0, as an id that
// is no tower capsule does.
int TowerField(const std::string& id, bool floor) {
  // Key and floor are parsed by separate calls, each under this catch, so a bad field costs only
  // its own number: "ttower_1_x_12" gives key 0 but still floor 12.
  try {
    return floor ? MirelUtil::GetFloorFromTTowerStr(id) : MirelUtil::GetTTowerKeyFromTTowerStr(id);
  } catch (const std::exception& e) {
    engine::Log::Warning("MirelEnterPacketContext", "capsule id {} has no tower numbers: {}", id, e.what());
    return 0;
  }
}

}  // namespace

bool MirelEnterPacketContext::IsReqChannelEnter() {
  // The comparison is strict, so a flag aged exactly the limit is still pending. Expiry clears the
  // stored flag, so it stays down even if the clock later reads an earlier time.
  if (_isReqChannelEnter &&
      ClientCoreFace::Get().RealtimeSinceStartup() - _reqChannelEnterRealtimeStart > kReqChannelEnterLimit) {
    _isReqChannelEnter = false;
  }
  return _isReqChannelEnter;
}

void MirelEnterPacketContext::SetIsReqChannelEnter(bool value) {
  // Setting true again restarts the 0.6 second window. The stamp is also renewed for false, which
  // has no effect because the getter tests the flag first.
  _isReqChannelEnter = value;
  _reqChannelEnterRealtimeStart = ClientCoreFace::Get().RealtimeSinceStartup();
}

bool MirelEnterPacketContext::IsReqPlayStart() {
  if (_isReqPlayStart && ClientCoreFace::Get().RealtimeSinceStartup() - _reqPlayStartRealtimeStart > kReqPlayStartLimit) {
    _isReqPlayStart = false;
  }
  return _isReqPlayStart;
}

void MirelEnterPacketContext::SetIsReqPlayStart(bool value) {
  _isReqPlayStart = value;
  _reqPlayStartRealtimeStart = ClientCoreFace::Get().RealtimeSinceStartup();
}

void MirelEnterPacketContext::SetcurrentLoadCapsuleGUID(std::string value) {
  _currentLoadCapsuleGUID = std::move(value);
  // Parses the stored member, because value has already been moved from.
  _currentTowerKey = TowerField(_currentLoadCapsuleGUID, false);
  _currentFloor = TowerField(_currentLoadCapsuleGUID, true);
}

void MirelEnterPacketContext::SetcurrentSUID(std::optional<std::string> value) {
  // The old id must be copied before it is overwritten. Every write shifts the pair, even one with
  // the same id, so writing "a" twice makes IsChangedSUID false.
  _prevSUID = _currentSUID;
  _currentSUID = std::move(value);
}

void MirelEnterPacketContext::SetJumpDestLocation(const engine::Vector3& coord, MirelLocation::CoordType type) {
  _jumpDestLocation.SetCoord(coord, type, std::string_view());
}

engine::Vector3 MirelEnterPacketContext::GetJumpDestLocation(MirelLocation::CoordType type) const {
  return type == MirelLocation::CoordType::Client ? _jumpDestLocation.clientCoord : _jumpDestLocation.serverCoord;
}

bool MirelEnterPacketContext::IsUnCommonCapsule() const {
  PvpFace& pvp = PvpFace::Get();
  // The map and area questions are asked only once their manager exists, and either one decides
  // the result whatever capsule identity is recorded.
  if (pvp.HasPvpManager() && pvp.IsPvpMap()) return true;
  DungeonsFace& dungeon = DungeonsFace::Get();
  if (dungeon.HasInstantDungeonManager() && dungeon.IsAreaInstantDungeon()) return true;
  if (!curCapsuleIdent) return false;
  switch (curCapsuleIdent->capsuleExType) {
    case CapsuleExType::WAITING:
    case CapsuleExType::BOSS:
    case CapsuleExType::ORDEAL_BOSS:
      return true;
    default:
      return false;
  }
}

void MirelEnterPacketContext::OnRelayStartRes() {
  if (!OnRelayStartResEvent.Empty()) OnRelayStartResEvent.Invoke();
}

void MirelEnterPacketContext::OnDestroyPlayScene() {
  MirelPacketRelayStart::getDefault()->OnPlaySceneDestroy();
  MirelPacketPCControl::getDefault()->OnPlaySceneDestroy();
  IsWaitEcoSystemSound = false;
  _sendedInitSubscribe = false;
  _cuid.clear();
  _accumulate_seq = 0;
  _seq = 0;
  // -1 differs from the _seq of 0 set above, so after a teardown neither request counts as sent
  // for seq 0. A newly constructed record holds 0 here instead.
  _sendedRelayStartReqSeq = -1;
  _sendedPlayStartReqSeq = -1;
  _context = 0;
  _isReqChannelEnter = false;
  // The two time stamps may keep old values, since they are not read while the flags are down. The
  // stage ids, capsule identity, recall tag and jump destination also survive.
  _isReqPlayStart = false;
  _currentLoadCapsuleGUID.clear();
  _currentLaodCapsuleCIID.clear();
  _prevLoadCapsuleGUID.clear();
  _currentTowerKey = 0;
  _currentFloor = 0;
}
