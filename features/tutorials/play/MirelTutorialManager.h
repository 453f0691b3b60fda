#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/tutorials/data/DataActionGroup.h"
#include "features/tutorials/play/TutorialOverlayHooks.h"
#include "features/tutorials/play/TutorialPlayItem.h"
#include "features/tutorials/play/TutorialPlayItems.h"
#include "features/tutorials/targets/MirelTutorialTargetControl.h"
#include "util/Default.h"

class UITutorial;

// The one owner of the running tutorials: the forced and the guide item
// (reused for every tutorial of their type), the simple guides (one item per
// key), the target registry and the views' hooks. It starts a tutorial by
// key at a step, stops tutorials by kind or by key, drives every item once
// per frame while the play scene runs, and answers whether a tutorial
// plays. Main thread only.
class MirelTutorialManager : public Default<MirelTutorialManager> {
 public:
  static constexpr int TYPE_FORCE = 0;
  static constexpr int TYPE_GUIDE = 1;
  static constexpr int TYPE_SIMPLE_GUIDE = 2;

  using GroupListener = std::function<void(const Data::Tutorial::DataActionGroup&)>;

  MirelTutorialManager();
  ~MirelTutorialManager() override;

  // step_number -1: the group's first action's step. A server start of a
  // key that the forced or guide item holds is refused.
  void Play(int tutorial_key, int step_number, bool isTestMode, bool is_server_start);
  void Stop(bool isAll);
  void Stop(int tutorialKey);
  void StopAll();
  void ManualUpdate(float deltaTime);
  void OnDestroyPlayScene() { StopAll(); }

  bool IsPlayingNormal() const;
  bool IsPlayingHelp() const;
  bool IsPlayingAll() const { return IsPlayingNormal() || IsPlayingHelp(); }
  TutorialPlayItem& ForceTutorialItem() const;
  TutorialPlayItem& GuideTutorialItem() const;
  // The first default item (force, then guide) that plays; none.
  TutorialPlayItem* ActivedNormalTutorialItem() const;
  // TargetKey_Int of the active normal item's current step
  // (ActivedNormalTutorialItem.CurrentTutorialData); none without a playing
  // force or guide item or without a current step.
  std::optional<int> NormalTutorialTargetKey() const;
  const TutorialPlayItems& SimpleGuideItems() const { return _multiPlayItems; }

  // Listeners of the forced or guide item's steps; 0 (nothing added) for
  // another type.
  int AddTutorialEvent(TutorialPlayItem::StateListener listener, int tutorial_type);
  void RemoveTutorialEvent(int handle, int tutorial_type);
  void SetCheckInputConditionFlag(bool value, TutorialCheckInputConditionFlag flag);
  // A tap on the overlay's touch area reaches each default item, force first.
  void OnClickTargetEvent();
  // Makes a tap on the touch area of a newly made overlay reach the items.
  void SetUITutorial(UITutorial& uiTutorial);
  void ForceStop(const std::string& errorMsg);

  // Raised when the forced item begins a tutorial and when its stop is
  // requested; the handle removes the listener.
  int AddTutorialStartEvent(GroupListener listener);
  int AddTutorialStopEvent(GroupListener listener);
  void RemoveTutorialStartEvent(int handle) { _onTutorialStartEvent.erase(handle); }
  void RemoveTutorialStopEvent(int handle) { _onTutorialStopEvent.erase(handle); }

  MirelTutorialTargetControl& TargetControl() { return _tutorialTargetControl; }
  TutorialOverlayHooks& Overlay() { return _overlay; }
  const TutorialOverlayHooks& Overlay() const { return _overlay; }

  // What the items ask of the rest of the client: the forced target, an
  // actor of a static-data key in the field, the potion slots' page and
  // swipe paging, the contents top bar kept to one panel.
  void SetForceTargetActorKey(int actorKey);
  bool HasActorByKey(int actorKey);
  void SetQuickSlotGestures(bool on);
  void GoToQuickSlotPage(int page);
  void RemoveContentsRemainOne();

 private:
  void OnPlayTutorial(const Data::Tutorial::DataActionGroup& group);
  void OnStopTutorial(const Data::Tutorial::DataActionGroup& group);
  TutorialPlayItem* DefaultItem(int type) const;
  void UpdateItems(float deltaTime);

  MirelTutorialTargetControl _tutorialTargetControl;
  TutorialOverlayHooks _overlay;
  std::map<int, std::unique_ptr<TutorialPlayItem>> _defaultPlayItems;
  TutorialPlayItems _multiPlayItems;
  std::vector<std::unique_ptr<TutorialPlayItem>> _droppedItems;
  bool _updating = false;
  std::map<int, GroupListener> _onTutorialStartEvent;
  std::map<int, GroupListener> _onTutorialStopEvent;
  int _nextListener = 1;
};
