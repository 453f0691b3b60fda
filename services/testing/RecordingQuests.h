#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/QuestsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the quest calls and answers from its fields (provide it with ScopedFace).
class RecordingQuests : public QuestsFace, public RecordingDouble {
 public:
  bool HasQuestManager() override { return hasQuestManager; }
  void SendCompletedQuestsReq() override { Note("SendCompletedQuestsReq"); }
  void UpdateQuestIcons() override { Note("UpdateQuestIcons"); }
  std::optional<MirelFastBtnQuest> FastBtnTargetQuest() override { return fastBtnTargetQuest; }
  std::optional<QuestActorTopIconData> FindActorQuestIcon(int actorKey) override {
    const auto it = actorQuestIcons.find(actorKey);
    if (it == actorQuestIcons.end()) return std::nullopt;
    return it->second;
  }
  void SetFastBtnStatus(int status) override { Note("SetFastBtnStatus", status); }
  void StartQuestIconManager() override { Note("StartQuestIconManager"); }
  bool IsNPCInteractionMenuShown() override { return isNPCInteractionMenuShown; }
  void CloseActionMenuPanels() override { Note("CloseActionMenuPanels"); }
  std::optional<std::int64_t> CurrentFocusActor() override { return focusActor; }
  void ExcuteActionMenu(const GameActionMenuData* row, std::int64_t actorId,
                        const std::string& directAbility) override {
    Note("ExcuteActionMenu", row != nullptr, actorId, directAbility);
  }
  std::vector<NpcQuestState> GetQuestsByNpcID(int actorKey) override {
    auto it = npcQuests.find(actorKey);
    return it == npcQuests.end() ? std::vector<NpcQuestState>{} : it->second;
  }
  void ShowActionMenu(const std::string& guid, const std::string& name, std::int64_t id) override {
    Note("ShowActionMenu", guid, name, id);
  }
  bool npcInteractionSimpleShown = false;
  bool IsNPCInteractionSimpleShown() override { return npcInteractionSimpleShown; }
  void SetScenarioSimpleDialog(bool isShow, const std::string& sceneDataKey, const std::string& questStat, int typeInt,
                               int showTimeMs) override {
    Note("SetScenarioSimpleDialog", isShow, sceneDataKey, questStat, typeInt, showTimeMs);
  }
  bool IsDialogShow() override { return isDialogShow; }
  void DoClickSpaceKey() override { Note("DoClickSpaceKey"); }
  void OpenQuestInfoPanel(int tabIndex) override { Note("OpenQuestInfoPanel", tabIndex); }
  void OpenMissionPanel() override { Note("OpenMissionPanel"); }
  // The quest HUD keeps the layout, activity and show mode set on it.
  void OnUpdateQuests() override { Note("OnUpdateQuests"); }
  void SetQuestHudLayout(int index) override { questHudLayout = index; }
  void SetQuestHudActive(bool active) override { questHudActive = active; }
  bool IsQuestHudActive() override { return questHudActive; }
  int QuestHudShowMode() override { return questHudShowMode; }
  void SetQuestHudShowMode(int mode) override { questHudShowMode = mode; }
  int questHudLayout = -1;
  bool questHudActive = true;
  int questHudShowMode = kQuestHudMaxShow;
  bool isDialogShow = false;
  void SetData(const KVNF::LoginResult_PCControl_Quests& /*quests*/) override { Note("SetData"); }
  const std::vector<KVNF::InvenItem>* GetQuestReward(const std::string& questId) override {
    auto it = questRewards.find(questId);
    return it == questRewards.end() ? nullptr : &it->second;
  }
  // Each reward cell keeps the key of the item it shows.
  void SetRewardItem(engine::SceneObject& cell, const KVNFCopyClass::InvenItem& item, int preset) override {
    const int key = item.Key();
    Note("SetRewardItem", key, preset);
    rewardCells[&cell] = key;
  }
  void ShowRewardItemComponent(engine::SceneObject& /*cell*/) override { Note("ShowRewardItemComponent"); }

  std::map<std::string, std::vector<KVNF::InvenItem>> questRewards;
  std::map<const engine::SceneObject*, int> rewardCells;

  // The answers of the queries.
  bool hasQuestManager = false;
  std::optional<MirelFastBtnQuest> fastBtnTargetQuest;
  std::map<int, QuestActorTopIconData> actorQuestIcons;  // FindActorQuestIcon's answers by actor key
  bool isNPCInteractionMenuShown = false;
  std::map<int, std::vector<NpcQuestState>> npcQuests;
  std::string GetFormattedQuestParameters(const std::string& questId, const std::string& format) override {
    Note("GetFormattedQuestParameters", questId, format);
    return formattedQuestPrefix + format;
  }
  // Put before every format GetFormattedQuestParameters fills.
  std::string formattedQuestPrefix;
  int FastBtnStatus() override { return fastBtnStatus; }
  int fastBtnStatus = 0;
  void ShowTeleportMovePopup() override { Note("ShowTeleportMovePopup"); }
  std::optional<std::int64_t> focusActor;
};
