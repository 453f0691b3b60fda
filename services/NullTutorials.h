/*
 * Declares the tutorial service used when no tutorials run, covering content locks, AI mode,
 * offline rewards and tutorial events behind TutorialsFace. Callers may register listeners and
 * push state, but nothing is stored and no listener is called back. The results are therefore
 * constants or depend on the argument of that one call, and code that waits for a change reported
 * from here would not get one.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/TutorialsFace.h"

// No tutorials: no content is open, no AI mode manager; nothing runs.
class NullTutorials final : public TutorialsFace {
 public:
  bool IsOpenContents(int contentsType) override;
  void ChangeLockedContentsList(const google::protobuf::RepeatedField<int>& keys) override;
  void UpdateUnlcokedContentsList(
      const google::protobuf::RepeatedPtrField<KVNF::PCControlUnlockedContents>& list) override;
  void ClearContentMapChecker() override;
  // Ownership of the callback passes in by value; do not rely on it for cleanup or for continuing
  // a sequence, because it is not run.
  void AddContentMapChangeOnce(std::function<void()> callback) override;
  // Returns false, and the AI mode calls below can still be made without a manager, since they
  // need no state.
  bool HasAIModeManager() override;
  void ClearAIMode() override;
  void SetAIModeState(const KVNF::PCAIMode& state) override;
  void SetCheckInputConditionClick(bool value) override;
  void SetCheckInputConditionDrag(bool value) override;
  void OfflineRewardSet(const KVNF::PCControlOfflineReward& reward) override;
  void OfflineRewardAddItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items) override;
  void OfflineRewardExecute() override;
  void ChangeDarkPlay(std::string_view text) override;
  void StopTutorial(int tutorialKey) override;
  void StopTutorials(bool isAll) override;
  // No directing opens.
  int ShowDirectUI(const DirectingData& data, engine::SceneObject* parent) override;
  void HideDirectUI(int handle) override;

  // The returned raw pointer is null and transfers no ownership.
  Core::DataObserver::ISource* SetTutorialSet(
      const google::protobuf::RepeatedPtrField<KVNF::TutorialDisplay>* list) override;

  // True only for AI_NONE, so a test for a specific running mode fails while a test for no mode
  // succeeds.
  bool IsAIModeState(int state) override;
  void SendAutoModeSetting(bool on) override;
  bool IsPlayingNormal() override;

  void ReturnTutorialStart(int tutorialKey, int step) override;
  bool IsPlayingAll() override;

  // No rows and no locks: every content's condition counts as met.
  int GetContentsType(int contentsButtonType) override;
  std::shared_ptr<GameContentsMapData> FindFirstContentsMapData(int contentsType) override;
  std::shared_ptr<GameContentsMapData> FindFirstContentMapDataByContentType(const std::string& contentsType) override;
  // Takes a raw, borrowed pointer that may be null; the shared_ptr from the lookups above can be
  // passed with get().
  bool IsOpenContentsMapData(const GameContentsMapData* row) override;
  bool IsOpenContentsByName(const std::string& contentsType) override;
  std::string GetOpeningConditionString(const GameContentsMapData* row) override;
  bool IsOpened(int contentsType) override;
  int AddContentsMapConditionListener(std::function<void()> listener) override;
  void RemoveContentsMapConditionListener(int handle) override;
  // The listener is dropped and the handle is 0; passing that handle to RemoveTutorialEvent is
  // harmless because it is not looked up.
  int AddTutorialEvent(std::function<void(int tutorialKey, int state)> listener) override;
  void RemoveTutorialEvent(int handle) override;

 private:
  // The only member, so no listener, lock list or AI mode can outlive the call that delivered it.
  AbsentSubsystem absent_{kFaceName};
};
