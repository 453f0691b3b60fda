#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/FaceSlot.h"

namespace Core::DataObserver {
class ISource;
}

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

class ITutorialDynamicItem;
class ITutorialMoveScrollview;

class GameContentsMapData;

namespace KVNF {
class InvenItem;
class PCAIMode;
class PCControlOfflineReward;
class PCControlUnlockedContents;
class TutorialDisplay;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
template <typename Element>
class RepeatedField;
}  // namespace google::protobuf

// The directing views that reward panels open (MirelDirectingUI).
enum class DirectingView { PackageOpen, CostumePackageOpen, SummonPackageOpen };

// MirelDirectingUI.CreateDirectingData<T>: the record of one directing.
// `useSkip` is the touch-to-open flag, `intParam` the rarity rank,
// `intParam2` the jackpot value; `closeEvent(context)` runs once when the
// directing ends or is hidden before its end.
struct DirectingData {
  DirectingView view = DirectingView::PackageOpen;
  std::string path;
  bool useSkip = false;
  int intParam = 0;
  int intParam2 = 0;
  std::string context;
  bool isShowSkipText = false;
  std::function<void(const std::string& context)> closeEvent;
  std::function<void(const std::string& context, engine::SceneObject* model)> onLoadedEvent;
};

// Tutorials, directing and progression aids: the content unlock checker,
// auto play, the tutorial input flags and the offline reward node. The
// tutorial's update and play-scene end, the AI mode change event and the
// auto play clean-up follow the play scene through SceneLifecycle.
class TutorialsFace {
 public:
  static constexpr std::string_view kFaceName = "tutorials";

  static constexpr int kContentsWebEvent = 124;  // ContentsType.web_event
  // AIModeManager states.
  static constexpr int AI_NONE = 0, AI_AUTOATTACK = 1, AI_AUTOSUPPRESS = 2, AI_AUTOQUEST = 4, AI_AUTOMOVE = 5;

  virtual ~TutorialsFace() = default;

  static TutorialsFace& Get() { return FaceSlot<TutorialsFace>::Get(); }

  // ---- MirelContentMapChecker.Instance ----
  virtual bool IsOpenContents(int contentsType) = 0;
  virtual void ChangeLockedContentsList(const google::protobuf::RepeatedField<int>& keys) = 0;
  virtual void UpdateUnlcokedContentsList(
      const google::protobuf::RepeatedPtrField<KVNF::PCControlUnlockedContents>& list) = 0;
  virtual void ClearContentMapChecker() = 0;
  // Appended to the checker's one-shot callback of a content map change.
  virtual void AddContentMapChangeOnce(std::function<void()> callback) = 0;

  // ---- AIModeManager ----
  virtual bool HasAIModeManager() = 0;
  virtual void ClearAIMode() = 0;
  virtual void SetAIModeState(const KVNF::PCAIMode& state) = 0;
  // AIModeManager's change event: `onChanged` runs with the auto-played
  // quest's id (empty without one) after every state the server reports;
  // the handle removes it again.
  virtual int AddAIModeChangedListener(std::function<void(const std::string& questId)> onChanged) = 0;
  virtual void RemoveAIModeChangedListener(int handle) = 0;

  // MirelTutorialManager.SetCheckInputConditionFlag(value, CLICK).
  virtual void SetCheckInputConditionClick(bool value) = 0;
  // The same for DRAG.
  virtual void SetCheckInputConditionDrag(bool value) = 0;

  // The offline reward node: Set and AddItems any number of times, then run it once.
  virtual void OfflineRewardSet(const KVNF::PCControlOfflineReward& reward) = 0;
  virtual void OfflineRewardAddItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items) = 0;
  virtual void OfflineRewardExecute() = 0;

  // Data.Tutorial.SourceTutorialSet.Set: keeps a non-empty list (an absent
  // or empty one marks the source not updated); the source for the update
  // pass, none without the tutorials.
  virtual Core::DataObserver::ISource* SetTutorialSet(
      const google::protobuf::RepeatedPtrField<KVNF::TutorialDisplay>* list) = 0;

  // Shortcut.Directing.ChangeDarkPlay: the darkening view with a text.
  virtual void ChangeDarkPlay(std::string_view text) = 0;
  // MirelTutorialManager.Stop(tutorialKey): stops the tutorial of the key.
  virtual void StopTutorial(int tutorialKey) = 0;
  // MirelTutorialManager.Stop(isAll): false moves each running default
  // (force or guide) tutorial to its stop step; true stops every one.
  virtual void StopTutorials(bool isAll) = 0;

  // AIModeManager.IsState(state) (AUTOQUEST 4).
  static constexpr int kAIModeAutoQuest = 4;
  virtual bool IsAIModeState(int state) = 0;
  // AIModeManager's state: the quest its state names (empty for none).
  virtual std::string AIModeQuestId() = 0;
  // AIModeManager.SendAutoModeSetting: auto battle on or off (the mode
  // change request, action 1).
  virtual void SendAutoModeSetting(bool on) = 0;
  // MirelTutorialManager.IsPlayingNormal: a normal tutorial plays.
  virtual bool IsPlayingNormal() = 0;
  // UITutorial, when it exists: its 3D focus on `target` with the manual
  // scale (Set3dObjectFocusRectFrame), the mask shown on that frame
  // (ShowActiveMask, not deactivated) and its touch target switched off.
  virtual void Focus3dObject(engine::SceneObject* target, float manualScale) = 0;
  // TutorialRegister.AddRegister(target), DYNAMIC_ITEM, registered under
  // `tagId`: a list row's control as a tutorial target, the row (`owner`,
  // implementing `item`) answering its index or key.
  virtual void RegisterDynamicTarget(engine::SceneObject& target, ITutorialDynamicItem& item, engine::Component& owner,
                                     const std::string& tagId) = 0;
  // TutorialRegister.AddRegister(target).Register(tagId): a control as a
  // tutorial target of its own under `tagId`.
  virtual void RegisterTarget(engine::SceneObject& target, const std::string& tagId) = 0;
  // TutorialRegister.AddRegister(target), MOVE_SCROLL_VIEW, registered
  // under `tagId`: a scroll panel (`owner`, implementing `mover`) that a
  // tutorial's scroll step asks to bring an item into sight.
  virtual void RegisterScrollTarget(engine::SceneObject& target, ITutorialMoveScrollview& mover,
                                    engine::Component& owner, const std::string& tagId) = 0;
  // TargetKey_Int of the current step of the active normal tutorial
  // (ActivedNormalTutorialItem.CurrentTutorialData): the key of the item a
  // list scrolls to; none while no normal tutorial step names one.
  virtual std::optional<int> NormalTutorialTargetKey() = 0;
  // MirelDirectingUI.ShowDirectUI: opens the record's directing under
  // `parent` (its own layer when none) and starts it; its handle, 0 when it
  // could not be opened (the close callback then never runs).
  virtual int ShowDirectUI(const DirectingData& data, engine::SceneObject* parent) = 0;
  // IDirectingUI.Hide of an open handle: ends it early, running its close
  // callback if it had not run; nothing for 0 or an ended handle.
  virtual void HideDirectUI(int handle) = 0;
  // Network.Tutorial.ReturnTutorialStart.Send(key, step, empty quest id, no
  // answer callback): asks the server to start a tutorial at a step.
  virtual void ReturnTutorialStart(int tutorialKey, int step) = 0;

  // MirelTutorialManager.IsPlayingAll: any tutorial plays.
  virtual bool IsPlayingAll() = 0;

  // ---- the content unlock checker's rows and conditions ----
  // GetContentsType(ContentsButtonType): the ContentsType that locks a HUD
  // button (QuestFulfill 120, DailyQuest 121, CashShop 72, Event 124,
  // ShopSeasonPass 136), 0 for every other button.
  virtual int GetContentsType(int contentsButtonType) = 0;
  // FindFirstContentsMapData: the first-level contents-map row of a content
  // type, by number or by name; none without one.
  virtual std::shared_ptr<GameContentsMapData> FindFirstContentsMapData(int contentsType) = 0;
  virtual std::shared_ptr<GameContentsMapData> FindFirstContentMapDataByContentType(
      const std::string& contentsType) = 0;
  // IsOpenContents(row): no row of its content type at or below its level
  // is locked; false for a missing row.
  virtual bool IsOpenContentsMapData(const GameContentsMapData* row) = 0;
  // IsOpenContents(string): the same for the type's first-level row; true
  // when the type has no row.
  virtual bool IsOpenContentsByName(const std::string& contentsType) = 0;
  // Plays the open presentation of a newly unlocked content of this type
  // when one waits for its screen; nothing otherwise.
  virtual void ShowContentsUIOpenEvent(const std::string& contentsType) = 0;
  // The localised opening condition of a row; "contentsData is NULL" for none.
  virtual std::string GetOpeningConditionString(const GameContentsMapData* row) = 0;
  // MirelContentMapChecker.ShowOpeningCondition: the opening condition of
  // a content type's first row as a top message.
  virtual void ShowOpeningCondition(int contentsType) = 0;
  // The localised opening condition of a condition kind and its values
  // (the unlock condition of an in-game shop good).
  virtual std::string GetOpeningConditionText(const std::string& conditionType, int value01, const std::string& text01,
                                              int value02, const std::string& text02) = 0;
  // IsOpened(ContentsType): the content's opening condition is met.
  virtual bool IsOpened(int contentsType) = 0;
  // onChangeContentsMapCondition: raised when the locked list changes; the
  // handle removes the listener.
  virtual int AddContentsMapConditionListener(std::function<void()> listener) = 0;
  virtual void RemoveContentsMapConditionListener(int handle) = 0;
  // MirelTutorialManager.AddTutorialEvent / RemoveTutorialEvent: a listener
  // of the tutorials' steps (tutorial key, TutorialState: SET_STEP 2,
  // STOP 6); the handle removes it.
  static constexpr int kTutorialSetStep = 2;
  static constexpr int kTutorialStop = 6;
  virtual int AddTutorialEvent(std::function<void(int tutorialKey, int state)> listener) = 0;
  virtual void RemoveTutorialEvent(int handle) = 0;
};
