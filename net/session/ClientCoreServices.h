#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "net/connector/AgentTypes.h"
#include "net/session/SessionServiceBase.h"

namespace KVNF {
class EcoSystem;
class FieldUpdate;
class PC;
class sc_channel_relaystart_res;
}  // namespace KVNF

// The game modes of the scene flow.
enum class MirelGameMode : int { Main = 0, Login = 1, SelectCharacter = 2, Loading = 3, Play = 4, None = 5 };

// The server endpoints record of the global state.
struct MirelNetworkSetting {
  std::string SID;                // text form of the field server id
  bool IsLocalServer = false;     // use the local server id
  bool IsLocalGateway = false;    // use the local gateway
  std::string GatewayServerIP;    // replaced by the loopback address with IsLocalGateway
  int GatewayServerPort = 0;
  std::string CommunityServerIP;  // text form of the community server id
};

// The versions record of the build's base version.
struct MirelVersionsRecord {
  int version_protocol = 0;
  int version_resource = 0;
  int client_version = 0;
  int version_binary = 0;
};

// What the session uses of the client core and scene flow: the global state
// (MirelHelper), the persistent main scene (routine host, disconnect and
// reconnect screens, exit), the scene loader and its game modes, the login
// flow states, the local player (MirelPlayer), the dimension manager, the
// play scene and the build's versions. The client core installs it.
class ClientCoreServices : public SessionServiceBase {
 public:
  static ClientCoreServices& Get() { return SessionServiceSlot<ClientCoreServices>::Get(); }
  static void Install(ClientCoreServices* s) { SessionServiceSlot<ClientCoreServices>::Install(s); }

  // ---- global state ----
  // MirelHelper.NetworkSetting, and the one value the session writes back
  // into it (the loopback address with IsLocalGateway).
  virtual MirelNetworkSetting NetworkSetting() { return networkSetting; }
  virtual void SetGatewayServerIP(const std::string& ip) { networkSetting.GatewayServerIP = ip; }
  // While set (like MirelHelperState::isClosingApp) the field drain does nothing.
  virtual bool isRecheckVersion() { return false; }
  virtual bool isLauncherMode() { return false; }
  virtual bool IsPlayingAds() { return false; }
  virtual bool IsNotShowReconnect() { return false; }
  // Above 0 once the server has ended the session.
  virtual int ExitReason() { return 0; }
  virtual void SetAgentStatus(AGENTSTATUS status) { Note("SetAgentStatus", AgentStatusName(status)); }
  virtual void SetCharacterIdText(const std::string& text) { Note("SetCharacterIdText", text); }
  // The lobby view exists; clearing its character-select-in-progress flag.
  virtual bool HasLobbyMain() { return false; }
  virtual void ClearLobbySelectPCProgress() { Note("ClearLobbySelectPCProgress"); }
  virtual std::string gaid() { return {}; }
  virtual std::string adid() { return {}; }
  // MirelHelper.EventChangeEcoSystem.
  virtual bool HasEcoSystemListeners() { return false; }
  virtual void RaiseChangeEcoSystem(const KVNF::EcoSystem& ecosystem) {
    (void)ecosystem;
    Note("RaiseChangeEcoSystem");
  }

  // ---- main scene ----
  // The behaviour of the persistent main scene that hosts the routines of
  // the entry road (they survive scene switches); none without a main scene.
  virtual engine::Behaviour* MainSceneRoutineHost() { return nullptr; }
  virtual bool HasMainScene() { return false; }
  virtual void DisconnectedGame() { Note("DisconnectedGame"); }
  virtual void GoToLoginAndSocialLogOut() { Note("GoToLoginAndSocialLogOut"); }
  virtual void SendExitApp(int reason) { Note("SendExitApp", reason); }
  virtual void ShowReconnect() { Note("ShowReconnect"); }
  virtual void HideReconnect() { Note("HideReconnect"); }
  virtual int VersionsApp() { return 0; }

  // ---- scene flow ----
  virtual MirelGameMode CurGameMode() { return MirelGameMode::None; }
  virtual void UnLoadScene(MirelGameMode mode) { Note("UnLoadScene", static_cast<int>(mode)); }
  virtual void LoadPlayScene() { Note("LoadPlayScene"); }
  // MirelMainSceneContext.
  virtual bool IsLoginMode() { return false; }
  virtual bool IsLoginStartReadyState() { return false; }
  virtual bool IsLoginSelectSocialState() { return false; }

  // ---- build and versions ----
  virtual std::optional<MirelVersionsRecord> BaseVersionRecord() { return std::nullopt; }
  virtual std::string AppVersion() { return {}; }
  virtual int MarketLoginType() { return 0; }

  // ---- dimensions ----
  virtual int GetAbsoluteSlotIndex(int slotIndex) { return slotIndex; }
  virtual int GetSlotIndexByDimensionKey(int dimension, int slotIndex) {
    (void)dimension;
    return slotIndex;
  }
  virtual bool IsDimensionDataLoaded() { return true; }
  virtual void SendRefreshDimensionData() { Note("SendRefreshDimensionData"); }

  // ---- local player (MirelPlayer) ----
  virtual std::int64_t PlayerInstanceId() { return 0; }
  virtual std::string PlayerCountry() { return {}; }
  virtual std::int64_t WorldChatServerKey() { return worldChatServerKey_; }
  virtual void SetWorldChatServerKey(std::int64_t key) { worldChatServerKey_ = key; }
  virtual bool TryChangeWorldChatServerKey() { return false; }
  virtual void ClearTryChangeWorldChatServerKey() { Note("ClearTryChangeWorldChatServerKey"); }
  virtual void SetPlayerFloor(int floor) { Note("SetPlayerFloor", floor); }
  virtual void SetDungeonPlayRemainTime(int floor, std::int64_t timeout) {
    Note("SetDungeonPlayRemainTime", floor, timeout);
  }

  // ---- play scene ----
  virtual bool HasPlayScene() { return false; }
  // The play scene exists and has finished its initialisation.
  virtual bool IsPlaySceneReady() { return false; }
  virtual void RemoveWaitAddActorRelayStartRes(const KVNF::sc_channel_relaystart_res& res) {
    (void)res;
    Note("RemoveWaitAddActorRelayStartRes");
  }
  // True when the actor's capsule is loaded (then the caller adds it now);
  // otherwise the play scene has queued the actor and retries it.
  virtual bool CheckCapsuleAndAddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& ciid,
                                       std::int64_t context, std::int64_t timestamp, bool capsuleAdjust);
  virtual void Relaystart_Res_AddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& ciid,
                                       std::int64_t timestamp, bool capsuleAdjust);
  virtual void ApplyFieldUpdate(const KVNF::FieldUpdate& fieldUpdate) {
    (void)fieldUpdate;
    Note("ApplyFieldUpdate");
  }
  virtual void PlayCapsuleBGM() { Note("PlayCapsuleBGM"); }
  virtual void PlayCapsuleSE() { Note("PlayCapsuleSE"); }

  // The defaults' own state: the endpoints and the world chat key.
  MirelNetworkSetting networkSetting;

 private:
  std::int64_t worldChatServerKey_ = 0;
};
