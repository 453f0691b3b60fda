#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "net/session/SessionServiceBase.h"

// How a capsule entry moves the player.
enum class MirelCapsuleEntryType : int { PortalToPortal = 0, TelePort = 1, QuickMove = 2, Shift = 3, None = 4 };

// Extended capsule types.
enum class CapsuleExType : int {
  NORMAL = 0, WAITING = 1, BOSS = 2, TOWER_IN = 3, PVP = 4, PVP_WATING = 5, CAMP = 6, DESPAIR = 7,
  ORDEAL_BOSS = 8, CASINO = 9, NPC_HOUSING = 10, PVP_AI = 11, PVP_WATING_AI = 12, ALLIANCE_WAR = 13,
  INFINITE_MAZE = 14, PROLOGUE = 15, UNION = 16,
};

// The parameter of one capsule entry (MirelEntryCapsule.Excute). Every
// member starts at zero; the channel-enter road sets what it needs.
struct MirelEntryCapsuleParam {
  std::string capsuleID;
  std::string guid;
  std::string loadingKeyID;
  std::int64_t seq = 0;
  std::int64_t context = 0;
  bool isFadeOut = false;
  bool isFirstEnter = false;
  bool isNextFloor = false;
  bool isReconnect = false;
  bool isSendRelayStartReq = false;
  bool isSendPlayStartReq = false;
  std::int32_t loadingScreenIndex = 0;
  engine::Ref<engine::Component> destPortalIdent;  // the destination portal's identifier
  float jumpDestPos[3] = {0.0f, 0.0f, 0.0f};
  MirelCapsuleEntryType type = MirelCapsuleEntryType::PortalToPortal;
  std::function<void(bool)> onFinish;
  std::int32_t contentStageKey = 0;
  std::int32_t movetype = 0;
};

// A portal record of the capsule table.
struct MirelPortalRecord {
  bool valid = false;  // PortalData.CHECK_VALID
  int portalType = 0;
};

// One day setting (MirelDayControl.SetDay), its arguments in call order.
struct MirelDaySetting {
  struct Color {
    float r = 0, g = 0, b = 0, a = 0;
  };
  std::string name, front, back, left, right, up, down;
  Color lightColor;
  float lightIntensity = 0;
  bool isNight = false;
  Color focusLightColor;
  float focusLightIntensity = 0;
  float focusLightRange = 0;
  bool useFog = false;
  int fogMode = 0;
  Color fogColor;
  float fogDensity = 0, fogStart = 0, fogEnd = 0;
  Color landscapeColor, environmentSkyColor, environmentEquatorColor, environmentGroundColor;
  std::string environmentFarObject;
  float delayTime = 0;
  float speed = 0;
};

// What the session uses of the world: the capsule manager and the capsule
// entry, portals, the day and weather controls and the navigation meshes.
class WorldServices : public SessionServiceBase {
 public:
  static WorldServices& Get() { return SessionServiceSlot<WorldServices>::Get(); }
  static void Install(WorldServices* s) { SessionServiceSlot<WorldServices>::Install(s); }

  // Portal types that jump.
  static bool IsJumpPortal(int portalType) {
    return portalType == 1 || portalType == 10 || portalType == 22 || portalType == 25 || portalType == 28;
  }

  // ---- MirelCapsuleManager ----
  virtual bool HasCapsuleManager() { return false; }
  virtual void SetMustHasCapsules(const std::vector<std::string>& ids) { Note("SetMustHasCapsules", ids.size()); }
  virtual void SendMapDataList(const std::vector<std::string>& ids, std::int64_t context) {
    Note("SendMapDataList", ids.size(), context);
  }
  // The ids not yet in the capsule table.
  virtual std::vector<std::string> GetRequestCapsules(const std::vector<std::string>& ids) { return ids; }
  virtual bool IsLoadedCapsule(const std::string& id) {
    (void)id;
    return false;
  }
  // 1 loaded, 0 listed but not loaded, -1 not listed.
  virtual int IsLoadedCapsuleState(const std::string& id) {
    (void)id;
    return -1;
  }
  virtual bool IsLoadedMustHasCapsules() { return false; }
  // The capsule is in the capsule table (FindCapsuleDataFromTable).
  virtual bool HasCapsuleInTable(const std::string& id) {
    (void)id;
    return false;
  }
  // The portal identifier of an index of a capsule (the table record's
  // capsule component, or the component on its identifier object); empty
  // when the capsule or the portal is unknown.
  virtual engine::Ref<engine::Component> GetPortalIdent(const std::string& capsuleId, int portalIndex) {
    (void)capsuleId;
    (void)portalIndex;
    return {};
  }
  virtual std::optional<MirelPortalRecord> FindPortal(const std::string& cuid, int portalIndex) {
    (void)cuid;
    (void)portalIndex;
    return std::nullopt;
  }
  virtual void RemoveAllHousingCapsule() { Note("RemoveAllHousingCapsule"); }
  virtual bool CheckOverSummonStage() { return false; }

  // ---- MirelEntryCapsule ----
  virtual void Excute(MirelEntryCapsuleParam param) {
    Note("Excute", param.capsuleID, static_cast<int>(param.type), param.seq, param.isFadeOut, param.isFirstEnter,
         param.isReconnect, param.isNextFloor);
  }
  virtual bool IsReconneted() { return false; }
  // The type of the entry the capsule entry processed last.
  virtual MirelCapsuleEntryType PrevEntryType() { return MirelCapsuleEntryType::None; }

  // ---- MirelDayControl ----
  virtual bool HasDayControl() { return false; }
  virtual void StopDayControl() { Note("StopDayControl"); }
  virtual void ResumeDayConrol() { Note("ResumeDayConrol"); }
  virtual void ClearDay(bool clearBlendQueue) { Note("ClearDay", clearBlendQueue); }
  virtual void SetDay(const MirelDaySetting& day) { Note("SetDay", day.name, day.delayTime, day.speed); }

  // ---- MirelWeatherControl_New ----
  virtual bool BlockServerAction() { return false; }
  virtual void PlayWeather(int seasonSetKey, int windDirection, float windSpeed, float weatherVolume, int duration) {
    Note("PlayWeather", seasonSetKey, windDirection, windSpeed, weatherVolume, duration);
  }
  virtual void ResetWindZone() { Note("ResetWindZone"); }
  virtual void StopWeather() { Note("StopWeather"); }

  // ---- PathGuider ----
  virtual bool CheckLoadedNavMesh(const std::string& name) {
    (void)name;
    return false;
  }
  virtual void DestoryNavMesh(const std::string& name) { Note("DestoryNavMesh", name); }
  virtual void LoadNavMesh(const std::string& name, std::span<const std::uint8_t> buffer) {
    Note("LoadNavMesh", name, buffer.size());
  }
};
