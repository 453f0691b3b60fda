#pragma once

#include <map>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "services/TutorialsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the tutorial calls and answers from its fields; keeps the content-map callback (provide it with ScopedFace).
class RecordingTutorials : public TutorialsFace, public RecordingDouble {
 public:
  bool IsOpenContents(int contentsType) override { return openContents.count(contentsType) > 0; }
  void ChangeLockedContentsList(const google::protobuf::RepeatedField<int>& /*keys*/) override {
    Note("ChangeLockedContentsList");
  }
  void UpdateUnlcokedContentsList(
      const google::protobuf::RepeatedPtrField<KVNF::PCControlUnlockedContents>& /*list*/) override {
    Note("UpdateUnlcokedContentsList");
  }
  void ClearContentMapChecker() override { Note("ClearContentMapChecker"); }
  void AddContentMapChangeOnce(std::function<void()> callback) override {
    Note("AddContentMapChangeOnce");
    contentMapChange = std::move(callback);
  }
  bool HasAIModeManager() override { return hasAIModeManager; }
  void ClearAIMode() override { Note("ClearAIMode"); }
  void SetAIModeState(const KVNF::PCAIMode& /*state*/) override { Note("SetAIModeState"); }
  void SetCheckInputConditionClick(bool value) override { Note("SetCheckInputConditionClick", value); }
  void SetCheckInputConditionDrag(bool value) override { Note("SetCheckInputConditionDrag", value); }
  void OfflineRewardSet(const KVNF::PCControlOfflineReward& /*reward*/) override { Note("OfflineRewardSet"); }
  void OfflineRewardAddItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& /*items*/) override {
    Note("OfflineRewardAddItems");
  }
  void OfflineRewardExecute() override { Note("OfflineRewardExecute"); }
  void ChangeDarkPlay(std::string_view text) override { Note("ChangeDarkPlay", text); }
  void StopTutorial(int tutorialKey) override { Note("StopTutorial", tutorialKey); }
  void StopTutorials(bool isAll) override { Note("StopTutorials", isAll); }

  // Opens a directing as handle `nextHandle` (0: it cannot open) and keeps
  // it until Finish or HideDirectUI.
  int ShowDirectUI(const DirectingData& data, engine::SceneObject* /*parent*/) override {
    Note("ShowDirectUI", data.path, data.useSkip, data.intParam, data.intParam2, data.context, data.isShowSkipText);
    if (nextHandle == 0) return 0;
    const int handle = nextHandle++;
    directings[handle] = data;
    return handle;
  }
  void HideDirectUI(int handle) override {
    Note("HideDirectUI", handle);
    Finish(handle);
  }
  // The directing of the handle ends: its close callback runs once.
  void Finish(int handle) {
    auto it = directings.find(handle);
    if (it == directings.end()) return;
    DirectingData data = std::move(it->second);
    directings.erase(it);
    if (data.closeEvent) data.closeEvent(data.context);
  }
  int nextHandle = 1;
  std::map<int, DirectingData> directings;

  // The answers of the queries.
  bool hasAIModeManager = false;
  std::set<int> openContents;
  std::function<void()> contentMapChange;

  Core::DataObserver::ISource* SetTutorialSet(
      const google::protobuf::RepeatedPtrField<KVNF::TutorialDisplay>* list) override {
    Note("SetTutorialSet", list != nullptr);
    return nullptr;
  }
  bool IsAIModeState(int state) override { return aiModeState == state; }
  void SendAutoModeSetting(bool on) override { Note("SendAutoModeSetting", on); }
  bool IsPlayingNormal() override { return isPlayingNormal; }
  int aiModeState = -1;
  bool isPlayingNormal = false;
  void ReturnTutorialStart(int tutorialKey, int step) override { Note("ReturnTutorialStart", tutorialKey, step); }
  bool IsPlayingAll() override { return isPlayingAll; }
  bool isPlayingAll = false;

  // The content checker answers from the rows, locks and texts set here.
  int GetContentsType(int contentsButtonType) override {
    auto it = contentsTypes.find(contentsButtonType);
    return it == contentsTypes.end() ? 0 : it->second;
  }
  std::shared_ptr<GameContentsMapData> FindFirstContentsMapData(int contentsType) override {
    auto it = firstRows.find(contentsType);
    return it == firstRows.end() ? nullptr : it->second;
  }
  std::shared_ptr<GameContentsMapData> FindFirstContentMapDataByContentType(const std::string& contentsType) override {
    auto it = firstRowsByName.find(contentsType);
    return it == firstRowsByName.end() ? nullptr : it->second;
  }
  bool IsOpenContentsMapData(const GameContentsMapData* row) override { return row && openRows.count(row) > 0; }
  bool IsOpenContentsByName(const std::string& contentsType) override {
    auto it = firstRowsByName.find(contentsType);
    return it == firstRowsByName.end() || openRows.count(it->second.get()) > 0;
  }
  std::string GetOpeningConditionString(const GameContentsMapData* row) override {
    if (!row) return "contentsData is NULL";
    auto it = conditionTexts.find(row);
    return it == conditionTexts.end() ? std::string() : it->second;
  }
  bool IsOpened(int contentsType) override { return openedContents.count(contentsType) > 0; }
  int AddContentsMapConditionListener(std::function<void()> listener) override {
    conditionListeners[++lastListener] = std::move(listener);
    return lastListener;
  }
  void RemoveContentsMapConditionListener(int handle) override { conditionListeners.erase(handle); }
  int AddTutorialEvent(std::function<void(int, int)> listener) override {
    tutorialListeners[++lastListener] = std::move(listener);
    return lastListener;
  }
  void RemoveTutorialEvent(int handle) override { tutorialListeners.erase(handle); }
  // A tutorial step event to every listener.
  void RaiseTutorialEvent(int tutorialKey, int state) {
    auto listeners = tutorialListeners;
    for (auto& [handle, listener] : listeners)
      if (listener) listener(tutorialKey, state);
  }
  // Raises onChangeContentsMapCondition.
  void ChangeContentsMapCondition() {
    auto listeners = conditionListeners;
    for (auto& [handle, listener] : listeners)
      if (listener) listener();
  }
  std::map<int, int> contentsTypes;
  std::map<int, std::shared_ptr<GameContentsMapData>> firstRows;
  std::map<std::string, std::shared_ptr<GameContentsMapData>> firstRowsByName;
  std::set<const GameContentsMapData*> openRows;
  std::map<const GameContentsMapData*, std::string> conditionTexts;
  std::set<int> openedContents;
  std::map<int, std::function<void()>> conditionListeners;
  std::map<int, std::function<void(int, int)>> tutorialListeners;
  int lastListener = 0;
};
