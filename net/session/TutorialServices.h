#pragma once

#include <string>

#include "net/session/SessionServiceBase.h"

namespace KVNF {
class InvenItem;
class PCAIMode;
class PCControlOfflineReward;
class PCControlUnlockedContents;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
template <typename Element>
class RepeatedField;
}  // namespace google::protobuf

// What the session uses of tutorials and progression aids: the content
// unlock checker, auto play, the tutorial input flags and the offline
// reward node.
class TutorialServices : public SessionServiceBase {
 public:
  static TutorialServices& Get() { return SessionServiceSlot<TutorialServices>::Get(); }
  static void Install(TutorialServices* s) { SessionServiceSlot<TutorialServices>::Install(s); }

  static constexpr int AI_NONE = 0, AI_AUTOATTACK = 1, AI_AUTOSUPPRESS = 2, AI_AUTOQUEST = 4, AI_AUTOMOVE = 5;

  // MirelContentMapChecker.Instance.
  virtual void ChangeLockedContentsList(const google::protobuf::RepeatedField<int>& keys) {
    (void)keys;
    Note("ChangeLockedContentsList");
  }
  virtual void UpdateUnlcokedContentsList(const google::protobuf::RepeatedPtrField<KVNF::PCControlUnlockedContents>& list) {
    (void)list;
    Note("UpdateUnlcokedContentsList");
  }
  virtual void ClearContentMapChecker() { Note("ClearContentMapChecker"); }

  // AIModeManager.
  virtual bool HasAIModeManager() { return false; }
  virtual void ClearAIMode() { Note("ClearAIMode"); }
  virtual void SetAIModeState(const KVNF::PCAIMode& state) {
    (void)state;
    Note("SetAIModeState");
  }
  virtual int AIModeState() { return AI_NONE; }
  virtual std::string AIModeQuestId() { return {}; }

  // MirelTutorialManager.SetCheckInputConditionFlag(value, CLICK).
  virtual void SetCheckInputConditionClick(bool value) { Note("SetCheckInputConditionClick", value); }

  // The offline reward node: Set and AddItems any number of times, then run it once.
  virtual void OfflineRewardSet(const KVNF::PCControlOfflineReward& reward) {
    (void)reward;
    Note("OfflineRewardSet");
  }
  virtual void OfflineRewardAddItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items) {
    (void)items;
    Note("OfflineRewardAddItems");
  }
  virtual void OfflineRewardExecute() { Note("OfflineRewardExecute"); }
};
