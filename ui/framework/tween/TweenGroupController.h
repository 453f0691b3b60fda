#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/tween/TweenerGroupSet.h"

class TweenerGroup;

// Plays the tween groups below it: in list mode one group after another
// (each finishes when all its tweens have), in set mode named sets of
// groups (TweenerGroupSet). Starts by itself when its object starts.
class TweenGroupController : public engine::Behaviour {
 public:
  bool isSequentialPlay_ = false;
  int startGroupIndex_ = -1;
  engine::Event<> groupFinishAction_;
  bool useTweenGroupSet_ = false;
  std::vector<TweenerGroupSet> tweenGroupSet_;
  std::vector<engine::Ref<TweenerGroup>> tweenGroupList_;
  int currentGroupIndex_ = 0;

  void OnStart(int startIndex);
  void OnRestart();
  void TweenStop();
  bool IsAvailableGroupSet(const std::string& groupName) const;
  void OnStartGroup(const std::string& groupName);
  void OnSkipGroup(const std::string& groupName);
  void OnStopGroup(const std::string& groupName);
  void AddGroupCloseHandle(const std::string& groupName, std::function<void()> action);
  bool CheckSequenceItems(const TweenerGroupSet* groupSet) const;
  TweenerGroupSet* FindSet(const std::string& groupName);

 protected:
  void Awake() override;
  void Start() override;

 private:
  int runId_ = 0;
};
