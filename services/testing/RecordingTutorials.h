#pragma once

#include <map>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"
#include "services/ITutorialMoveScrollview.h"
#include "services/TutorialsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the tutorial calls and answers from its fields; keeps the content-map callback (provide it with ScopedFace).
class RecordingTutorials : public TutorialsFace, public RecordingDouble {
 public:
  RecordingTutorials();
  ~RecordingTutorials() override;

  bool IsOpenContents(int contentsType) override;
  void ChangeLockedContentsList(const google::protobuf::RepeatedField<int>& /*keys*/) override;
  void UpdateUnlcokedContentsList(
      const google::protobuf::RepeatedPtrField<KVNF::PCControlUnlockedContents>& /*list*/) override;
  void ClearContentMapChecker() override;
  void AddContentMapChangeOnce(std::function<void()> callback) override;
  bool HasAIModeManager() override;
  void ClearAIMode() override;
  void SetAIModeState(const KVNF::PCAIMode& /*state*/) override;
  // The change listeners by handle; NotifyAIMode runs them.
  int AddAIModeChangedListener(std::function<void(const std::string& questId)> onChanged) override;
  void RemoveAIModeChangedListener(int handle) override;
  void NotifyAIMode(const std::string& questId);
  std::map<int, std::function<void(const std::string&)>> aiModeListeners;
  int lastAIModeHandle = 0;
  void SetCheckInputConditionClick(bool value) override;
  void SetCheckInputConditionDrag(bool value) override;
  void OfflineRewardSet(const KVNF::PCControlOfflineReward& /*reward*/) override;
  void OfflineRewardAddItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& /*items*/) override;
  void OfflineRewardExecute() override;
  void ChangeDarkPlay(std::string_view text) override;
  void StopTutorial(int tutorialKey) override;
  void StopTutorials(bool isAll) override;

  // Opens a directing as handle `nextHandle` (0: it cannot open) and keeps
  // it until Finish or HideDirectUI.
  int ShowDirectUI(const DirectingData& data, engine::SceneObject* /*parent*/) override;
  void HideDirectUI(int handle) override;
  // The directing of the handle ends: its close callback runs once.
  void Finish(int handle);
  int nextHandle = 1;
  std::map<int, DirectingData> directings;

  // The answers of the queries.
  bool hasAIModeManager = false;
  std::set<int> openContents;
  std::function<void()> contentMapChange;

  Core::DataObserver::ISource* SetTutorialSet(
      const google::protobuf::RepeatedPtrField<KVNF::TutorialDisplay>* list) override;
  bool IsAIModeState(int state) override;
  std::string AIModeQuestId() override { return aiModeQuestId; }
  void SendAutoModeSetting(bool on) override;
  bool IsPlayingNormal() override;
  // Notes the target's name and the scale.
  void Focus3dObject(engine::SceneObject* target, float manualScale) override;
  // Notes the target's name and the tag id, and keeps the registration so
  // that a test can look a target up the way a tutorial step does.
  void RegisterDynamicTarget(engine::SceneObject& target, ITutorialDynamicItem& item, engine::Component& owner,
                             const std::string& tagId) override;
  void RegisterTarget(engine::SceneObject& target, const std::string& tagId) override;
  void RegisterScrollTarget(engine::SceneObject& target, ITutorialMoveScrollview& mover, engine::Component& owner,
                            const std::string& tagId) override;
  // The registrations in their order, each kept while its objects live.
  struct Registration {
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Component> owner;
    ITutorialDynamicItem* item = nullptr;
    ITutorialMoveScrollview* mover = nullptr;
    std::string tagId;
  };
  std::vector<Registration> registrations;
  // The live, active target a step asking for `tagId` finds, matched the way
  // the target registry matches a dynamic item: `order` 1-based (0: any),
  // `keyInt` (0: any), `keyStr` (empty: any); none without one.
  engine::SceneObject* FindTarget(const std::string& tagId, int order = 0, int keyInt = 0,
                                  const std::string& keyStr = "") const;
  // The live scroll panel registered under `tagId`; none without one.
  ITutorialMoveScrollview* FindScrollView(const std::string& tagId) const;
  std::optional<int> NormalTutorialTargetKey() override;
  std::optional<int> normalTutorialTargetKey;
  int aiModeState = -1;
  std::string aiModeQuestId;
  bool isPlayingNormal = false;
  void ReturnTutorialStart(int tutorialKey, int step) override;
  bool IsPlayingAll() override;
  bool isPlayingAll = false;

  // The content checker answers from the rows, locks and texts set here.
  int GetContentsType(int contentsButtonType) override;
  std::shared_ptr<GameContentsMapData> FindFirstContentsMapData(int contentsType) override;
  std::shared_ptr<GameContentsMapData> FindFirstContentMapDataByContentType(const std::string& contentsType) override;
  bool IsOpenContentsMapData(const GameContentsMapData* row) override;
  bool IsOpenContentsByName(const std::string& contentsType) override;
  void ShowContentsUIOpenEvent(const std::string& contentsType) override;
  std::string GetOpeningConditionString(const GameContentsMapData* row) override;
  void ShowOpeningCondition(int contentsType) override;
  // "<type>:<value01>" of the condition.
  std::string GetOpeningConditionText(const std::string& conditionType, int value01, const std::string& text01,
                                      int value02, const std::string& text02) override;
  bool IsOpened(int contentsType) override;
  int AddContentsMapConditionListener(std::function<void()> listener) override;
  void RemoveContentsMapConditionListener(int handle) override;
  int AddTutorialEvent(std::function<void(int, int)> listener) override;
  void RemoveTutorialEvent(int handle) override;
  // A tutorial step event to every listener.
  void RaiseTutorialEvent(int tutorialKey, int state);
  // Raises onChangeContentsMapCondition.
  void ChangeContentsMapCondition();
  std::map<int, int> contentsTypes;
  std::map<int, std::shared_ptr<GameContentsMapData>> firstRows;
  std::map<std::string, std::shared_ptr<GameContentsMapData>> firstRowsByName;
  std::set<const GameContentsMapData*> openRows;
  // Rows open by key (the row lookups hand out new rows).
  std::set<int> openRowKeys;
  std::map<const GameContentsMapData*, std::string> conditionTexts;
  std::set<int> openedContents;
  std::map<int, std::function<void()>> conditionListeners;
  std::map<int, std::function<void(int, int)>> tutorialListeners;
  int lastListener = 0;
};
