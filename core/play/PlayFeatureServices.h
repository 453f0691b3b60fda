#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/play/PlayServiceRecorder.h"
#include "engine/math/Vector3.h"

namespace KVNF {
class PCUpdate;
class sc_detail_pc_info_res;
class sc_gamecenter_ranking_list_res;
class sc_gamecenter_ranking_set_res;
class sc_pc_option_change_res;
class sc_postboxlist_res;
class sc_postboxreceive_res;
}  // namespace KVNF

// What the play scene starts, ticks and clears of the feature managers
// around it: static data and assets, quests and
// dialogs, items and tooltips, fusion, the cash shop and ads, chat, mail
// and friends, guilds and parties, the alliance battle, collections,
// dungeons, exchange, world map and waypoints, mini-games, tutorials and
// auto play, settings, platform notices and sound. Each group is marked
// with the subsystem it belongs to.
//
// The base is the stand-in: answers "nothing there" (or its fields), and
// records each call in `calls`.
class PlayFeatureServices : public PlayServiceRecorder {
 public:
  static PlayFeatureServices& Get() { return SessionServiceSlot<PlayFeatureServices>::Get(); }
  static void Install(PlayFeatureServices* s) { SessionServiceSlot<PlayFeatureServices>::Install(s); }

  // ---- static data and strings ----
  virtual int SystemValue(const std::string& key) {
    (void)key;
    return systemValue;
  }
  virtual void ClearCommonStrings() { Note("ClearCommonStrings"); }
  virtual void ClearGameDataCache() { Note("ClearGameDataCache"); }

  // ---- assets and downloads ----
  virtual void InitInventorySpriteCache() { Note("InitInventorySpriteCache"); }
  virtual void UnloadUnusedAssets() { Note("UnloadUnusedAssets"); }
  // Releases the debug marker of an actor through the asset subsystem.
  virtual void ReleaseGhostDebug(std::int64_t id) { Note("ReleaseGhostDebug", id); }
  // The prologue portal's server value in split-download mode; the
  // download state is All_Completed.
  virtual void SetProloguePortalServerValue(bool notClosed) { Note("SetProloguePortalServerValue", notClosed); }
  virtual bool IsDownloadAllCompleted() { return downloadAllCompleted; }

  // ---- quests, dialogs, NPCs ----
  virtual void StartQuestIconManager() { Note("StartQuestIconManager"); }
  virtual void ClearQuestIconManager() { Note("ClearQuestIconManager"); }
  virtual void CreateNpcInteractionManager() { Note("CreateNpcInteractionManager"); }
  virtual void ClearDialogManager() { Note("ClearDialogManager"); }
  // With a quest manager: its selected quest id cleared and itself disabled.
  virtual void DisableQuestManager() { Note("DisableQuestManager"); }

  // ---- items, tooltips, fusion ----
  virtual void InitDropItems() { Note("InitDropItems"); }
  virtual void InitItemTrails() { Note("InitItemTrails"); }
  virtual void ClearDropItems() { Note("ClearDropItems"); }
  virtual void CleanupItemTrails() { Note("CleanupItemTrails"); }
  virtual void ClearItemCoolTimes() { Note("ClearItemCoolTimes"); }
  virtual void ClearInventoryIcons() { Note("ClearInventoryIcons"); }
  virtual void ClearInventoryItemEffect() { Note("ClearInventoryItemEffect"); }
  virtual void ClearItemQueryManager() { Note("ClearItemQueryManager"); }
  virtual void UpdateFastEquipPopup() {}
  virtual void ClearFastEquipPopup() { Note("ClearFastEquipPopup"); }
  virtual void ClearTooltipPools() { Note("ClearTooltipPools"); }
  virtual void ReleaseFusionControl() { Note("ReleaseFusionControl"); }

  // ---- cash shop and ads ----
  virtual void ReleaseCashShop() { Note("ReleaseCashShop"); }
  virtual void SendAdCompleted() { Note("SendAdCompleted"); }
  virtual void SendAdCancelled() { Note("SendAdCancelled"); }

  // ---- chat, mail and friends ----
  virtual void LoadChatFilter() { Note("LoadChatFilter"); }
  virtual void ClearChatContext() { Note("ClearChatContext"); }
  virtual void SwitchChatTabAll() { Note("SwitchChatTabAll"); }
  virtual bool IsPostBoxShown() { return postBoxShown; }
  virtual void OnPostBoxListRes(const KVNF::sc_postboxlist_res& res) {
    (void)res;
    Note("OnPostBoxListRes");
  }
  virtual void OnPostBoxReceiveRes(const KVNF::sc_postboxreceive_res& res) {
    (void)res;
    Note("OnPostBoxReceiveRes");
  }
  virtual bool HasNicknameClickPopup() { return nicknamePopup; }
  virtual void OpenPartyInvitation(const std::string& guid) { Note("OpenPartyInvitation", guid); }
  virtual void ShowFriendSummary(const KVNF::sc_detail_pc_info_res& res) {
    (void)res;
    Note("ShowFriendSummary");
  }

  // ---- guilds and parties ----
  virtual bool HasJoinedGuild() { return joinedGuild; }
  virtual std::string JoinedGuildName() { return joinedGuildName; }
  virtual void DisconnectGuildAgent() { Note("DisconnectGuildAgent"); }
  // The modal popup of a guild change; the confirm redraws the guild
  // management panel when it is shown.
  virtual void ShowGuildChangePopup(const std::string& text) { Note("ShowGuildChangePopup", text); }
  virtual void RequestGuildJoinList() { Note("RequestGuildJoinList"); }
  virtual bool HasPartyManager() { return partyManager; }
  virtual void ReinitPartyManager() { Note("ReinitPartyManager"); }
  virtual bool IsPartyMember(std::int64_t id) {
    (void)id;
    return false;
  }
  virtual void RemovePartyMemberFromHud(std::int64_t id) { Note("RemovePartyMemberFromHud", id); }

  // ---- PvP: the alliance battle ----
  virtual void UpdateAllianceBattle(float deltaTime) { (void)deltaTime; }
  virtual void CloseAllianceBattleAlarm() { Note("CloseAllianceBattleAlarm"); }
  virtual void ReleaseAllianceMatching() { Note("ReleaseAllianceMatching"); }

  // ---- collections, private land, exchange ----
  virtual void ClearCollectionManager() { Note("ClearCollectionManager"); }
  virtual void ClearExchangeManager() { Note("ClearExchangeManager"); }

  // ---- dungeons ----
  virtual void InitInstantDungeonManager() { Note("InitInstantDungeonManager"); }
  virtual bool IsBossReadyCutScenePlayed() { return bossReadyPlayed; }
  virtual void AddBossReadyHiddenActor(std::int64_t id) { Note("AddBossReadyHiddenActor", id); }
  virtual bool IsInstantMazeHudOpen() { return false; }
  virtual void NotifyInstantMazeActor(std::int64_t id) { Note("NotifyInstantMazeActor", id); }
  virtual bool IsBossClearActor(std::int64_t id) {
    (void)id;
    return false;
  }

  // ---- world map and waypoints ----
  virtual void CreateNaviInstruction() { Note("CreateNaviInstruction"); }
  virtual void GetWaypointManager() { Note("GetWaypointManager"); }
  virtual void ClearWaypoints() { Note("ClearWaypoints"); }
  virtual void ClearWorldMapData() { Note("ClearWorldMapData"); }
  // The world map's NPC quest data (its capsule id and floor stay).
  virtual void SetNpcQuestData(int actorKey, const engine::Vector3& actorPos, const std::string& actorUid,
                               const engine::Vector3& capsulePos, const std::string& questId) {
    Note("SetNpcQuestData", actorKey, actorPos.x, actorPos.y, actorPos.z, actorUid, capsulePos.x, capsulePos.y,
         capsulePos.z, questId);
  }

  // ---- mini-games ----
  virtual void UpdateMiniGameMode() {}
  virtual void CleanupRoulette() { Note("CleanupRoulette"); }
  virtual void SetGameCabinetActive(bool active) { Note("SetGameCabinetActive", active); }
  // The roulette of an actor takes an update; false without one.
  virtual bool ApplyRouletteUpdate(const std::string& guid, const KVNF::PCUpdate& update, std::int64_t timestamp) {
    (void)update;
    Note("ApplyRouletteUpdate", guid, timestamp);
    return false;
  }
  // The game pack of the first cabinet whose pack and device ids match.
  virtual void OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& res) {
    (void)res;
    Note("OnResRankingList");
  }
  virtual void OnResSetRankingResult(const KVNF::sc_gamecenter_ranking_set_res& res) {
    (void)res;
    Note("OnResSetRankingResult");
  }

  // ---- tutorials, auto play, content maps ----
  virtual void ClearAIModeChangeEvent() { Note("ClearAIModeChangeEvent"); }
  virtual void ClearAutoPlay() { Note("ClearAutoPlay"); }
  virtual void UpdateTutorial() {}
  virtual void TutorialOnPlaySceneDestroy() { Note("TutorialOnPlaySceneDestroy"); }
  // Appended to the content-map checker's one-shot callback.
  virtual void AddContentMapChangeOnce(std::function<void()> callback) {
    Note("AddContentMapChangeOnce");
    contentMapChange = std::move(callback);
  }

  // ---- settings ----
  virtual void InitSettings() { Note("InitSettings"); }
  virtual void UpdateLowSpecGuide(float deltaTime) { (void)deltaTime; }

  // ---- platform and sound ----
  virtual void ClearLocalPush() { Note("ClearLocalPush"); }
  virtual bool CanPlayPopupNotices() { return canPlayPopupNotices; }
  virtual void PlayPopupNotices() { Note("PlayPopupNotices"); }
  virtual void Play3DSound(const std::string& event, const engine::Vector3& position, float minDistance,
                           float maxDistance) {
    Note("Play3DSound", event, position.x, position.y, position.z, minDistance, maxDistance);
  }
  virtual void SetAmbientHour(float hour) { Note("SetAmbientHour", hour); }
  virtual bool IsMobilePlatform() { return mobile; }

  // ---- private land ----
  // The private-land object-bookmark data source takes an option answer.
  virtual void UpdatePrivateLandBookmarks(const KVNF::sc_pc_option_change_res& res) {
    (void)res;
    Note("UpdatePrivateLandBookmarks");
  }

  // ---- data observer layer ----
  virtual void ResetDataObserver() { Note("ResetDataObserver"); }

  // ---- the stand-in's state ----
  int systemValue = 0;
  bool downloadAllCompleted = false;
  bool postBoxShown = false;
  bool nicknamePopup = false;
  bool joinedGuild = false;
  std::string joinedGuildName;
  bool partyManager = false;
  bool bossReadyPlayed = false;
  bool canPlayPopupNotices = true;
  bool mobile = false;
  std::function<void()> contentMapChange;
};
