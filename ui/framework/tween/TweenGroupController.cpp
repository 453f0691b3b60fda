/*
 * Plays tween groups in one of two modes, chosen by useTweenGroupSet_. In list mode Awake gathers
 * groups from the direct children, OnStart plays one by index, and a count of finished tweens
 * raises groupFinishAction_ and may start the next group. In set mode the named sets do the
 * playing and are looked up here by name. runId_ ties list-mode callbacks to the run that made
 * them.
 */
#include "ui/framework/tween/TweenGroupController.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "ui/framework/tween/TweenerBase.h"
#include "ui/framework/tween/TweenerGroup.h"

void TweenGroupController::Awake() {
  engine::Transform* t = sceneObject()->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    // Takes at most one group per child and keeps it only if its own object is switched on. List
    // indices can thus differ from child indices: if the first child's group is off, the second
    // child's becomes 0.
    if (auto* group = t->GetChild(i)->sceneObject()->GetComponentInChildren<TweenerGroup>(true)) {
      if (group->sceneObject()->activeSelf()) tweenGroupList_.emplace_back(group);
    }
  }
}

void TweenGroupController::Start() {
  if (useTweenGroupSet_) {
    for (TweenerGroupSet& set : tweenGroupSet_)
      if (set.isAutoPlay_) set.StartGroupPlay(this);
    return;
  }
  if (!tweenGroupList_.empty() && startGroupIndex_ >= 0) OnStart(startGroupIndex_);
}

void TweenGroupController::OnStart(int startIndex) {
  if (startIndex < 0 || startIndex >= static_cast<int>(tweenGroupList_.size())) return;
  currentGroupIndex_ = startIndex;
  TweenerGroup* group = tweenGroupList_[static_cast<std::size_t>(startIndex)].Get();
  if (!group) return;
  // Callbacks of an earlier run hold an older id and return without counting.
  const int run = ++runId_;
  const int total = static_cast<int>(group->TweenArray().size());
  auto counter = std::make_shared<int>(0);
  engine::Ref<TweenGroupController> self(this);
  for (const auto& ref : group->TweenArray()) {
    TweenerBase* tween = ref.Get();
    if (!tween) continue;
    tween->OnReset();
    tween->OnStart(nullptr, [self, counter, total, run] {
      TweenGroupController* me = self.Get();
      if (!me || run != me->runId_) return;
      // The counter is shared by this run's callbacks; with three tweens, the third finish ends
      // the group.
      if (++*counter != total) return;
      me->groupFinishAction_.Invoke();
      // After the last group the index is out of range, so OnStart returns and the sequence ends.
      if (me->isSequentialPlay_) me->OnStart(me->currentGroupIndex_ + 1);
    });
  }
}

void TweenGroupController::OnRestart() {
  TweenStop();
  OnStart(startGroupIndex_);
}

void TweenGroupController::TweenStop() {
  if (useTweenGroupSet_) {
    for (TweenerGroupSet& set : tweenGroupSet_) set.TweenStop();
    return;
  }
  // Raised before the tweens stop, so a finish callback fired by stopping cannot start the next
  // group.
  ++runId_;
  for (const auto& groupRef : tweenGroupList_) {
    if (TweenerGroup* group = groupRef.Get()) {
      for (const auto& ref : group->TweenArray())
        if (TweenerBase* tween = ref.Get()) tween->TweenStop();
    }
  }
}

// The first match wins. The pointer leads into tweenGroupSet_, so do not keep it across changes to
// that vector.
TweenerGroupSet* TweenGroupController::FindSet(const std::string& groupName) {
  for (TweenerGroupSet& set : tweenGroupSet_)
    if (set.name_ == groupName) return &set;
  return nullptr;
}

// Unlike FindSet, this is false in list mode even when a set has the name.
bool TweenGroupController::IsAvailableGroupSet(const std::string& groupName) const {
  if (!useTweenGroupSet_) return false;
  for (const TweenerGroupSet& set : tweenGroupSet_)
    if (set.name_ == groupName) return true;
  return false;
}

void TweenGroupController::OnStartGroup(const std::string& groupName) {
  if (TweenerGroupSet* set = FindSet(groupName)) set->StartGroupPlay(this);
}

void TweenGroupController::OnSkipGroup(const std::string& groupName) {
  if (TweenerGroupSet* set = FindSet(groupName)) set->SkipGroupPlay();
}

void TweenGroupController::OnStopGroup(const std::string& groupName) {
  if (TweenerGroupSet* set = FindSet(groupName)) set->TweenStop();
}

void TweenGroupController::AddGroupCloseHandle(const std::string& groupName, std::function<void()> action) {
  if (TweenerGroupSet* set = FindSet(groupName)) set->groupFinishAction_.Add(std::move(action));
}

bool TweenGroupController::CheckSequenceItems(const TweenerGroupSet* groupSet) const {
  return groupSet && groupSet->FindNextSyncElementIndex(0) >= 0;
}
