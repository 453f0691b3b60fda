#pragma once

#include <memory>

#include "features/tutorials/play/MirelTutorialManager.h"
#include "features/tutorials/play/TutorialStartRequest.h"
#include "features/tutorials/progression/TutorialProgression.h"
#include "features/tutorials/views/TutorialOverlayBinding.h"
#include "services/SceneLifecycle.h"
#include "services/TutorialsFace.h"

namespace Core::DataObserver {
class DataObserverRegistry;
}

// Tutorials as the other subsystems reach them: the tutorial manager with
// its forced, guide and simple-guide items and its target registry, the
// tutorial catalogue of the channel-update push, the input conditions that
// target components clear and the tutorial-start request, the tutorial
// overlay bound into the manager's view hooks, and the progression aids
// (the content unlock checker, the auto play mirror, the offline reward
// node, the dark and content-open views and the reward panels' opening
// directings; MirelTutorialsProgression.cpp). The play scene's update
// drives the tutorials every frame and its unload stops them all. Main
// thread only.
class MirelTutorials final : public TutorialsFace {
 public:
  MirelTutorials();
  ~MirelTutorials() override;
  MirelTutorials(const MirelTutorials&) = delete;
  MirelTutorials& operator=(const MirelTutorials&) = delete;

  static void AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry);
  MirelTutorialManager& Manager() { return *manager_; }

  // ---- the tutorials ----
  void SetCheckInputConditionClick(bool value) override;
  void SetCheckInputConditionDrag(bool value) override;
  Core::DataObserver::ISource* SetTutorialSet(
      const google::protobuf::RepeatedPtrField<KVNF::TutorialDisplay>* list) override;
  void StopTutorial(int tutorialKey) override;
  void StopTutorials(bool isAll) override;
  bool IsPlayingNormal() override;
  std::optional<int> NormalTutorialTargetKey() override;
  void Focus3dObject(engine::SceneObject* target, float manualScale) override;
  void RegisterDynamicTarget(engine::SceneObject& target, ITutorialDynamicItem& item, engine::Component& owner,
                             const std::string& tagId) override;
  void RegisterTarget(engine::SceneObject& target, const std::string& tagId) override;
  void RegisterScrollTarget(engine::SceneObject& target, ITutorialMoveScrollview& mover, engine::Component& owner,
                            const std::string& tagId) override;
  bool IsPlayingAll() override;
  void ReturnTutorialStart(int tutorialKey, int step) override;
  // The forced item's step listeners.
  int AddTutorialEvent(std::function<void(int tutorialKey, int state)> listener) override;
  void RemoveTutorialEvent(int handle) override;

  // ---- the progression aids ----
  bool IsOpenContents(int contentsType) override;
  void ChangeLockedContentsList(const google::protobuf::RepeatedField<int>& keys) override;
  void UpdateUnlcokedContentsList(
      const google::protobuf::RepeatedPtrField<KVNF::PCControlUnlockedContents>& list) override;
  void ClearContentMapChecker() override;
  void AddContentMapChangeOnce(std::function<void()> callback) override;
  bool HasAIModeManager() override;
  void ClearAIMode() override;
  void SetAIModeState(const KVNF::PCAIMode& state) override;
  int AddAIModeChangedListener(std::function<void(const std::string& questId)> onChanged) override;
  void RemoveAIModeChangedListener(int handle) override;
  void OfflineRewardSet(const KVNF::PCControlOfflineReward& reward) override;
  void OfflineRewardAddItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items) override;
  void OfflineRewardExecute() override;
  void ChangeDarkPlay(std::string_view text) override;
  bool IsAIModeState(int state) override;
  std::string AIModeQuestId() override;
  void SendAutoModeSetting(bool on) override;
  int ShowDirectUI(const DirectingData& data, engine::SceneObject* parent) override;
  void HideDirectUI(int handle) override;
  int GetContentsType(int contentsButtonType) override;
  std::shared_ptr<GameContentsMapData> FindFirstContentsMapData(int contentsType) override;
  std::shared_ptr<GameContentsMapData> FindFirstContentMapDataByContentType(const std::string& contentsType) override;
  bool IsOpenContentsMapData(const GameContentsMapData* row) override;
  bool IsOpenContentsByName(const std::string& contentsType) override;
  void ShowContentsUIOpenEvent(const std::string& contentsType) override;
  std::string GetOpeningConditionString(const GameContentsMapData* row) override;
  void ShowOpeningCondition(int contentsType) override;
  std::string GetOpeningConditionText(const std::string& conditionType, int value01, const std::string& text01,
                                      int value02, const std::string& text02) override;
  bool IsOpened(int contentsType) override;
  int AddContentsMapConditionListener(std::function<void()> listener) override;
  void RemoveContentsMapConditionListener(int handle) override;

 private:
  std::shared_ptr<MirelTutorialManager> manager_;
  TutorialProgression progression_;
  TutorialOverlayBinding overlay_;
  int startEvent_ = 0;
  int stopEvent_ = 0;
  SceneLifecycle::Subscription playScene_;
};
