#pragma once

#include <memory>
#include <string_view>

#include "features/tutorials/autoplay/AIModeManager.h"
#include "features/tutorials/directing/DirectingHandles.h"
#include "features/tutorials/offline/OfflineReward.h"
#include "features/tutorials/offline/ReturnOfflineRewardInformation.h"
#include "features/tutorials/unlock/MirelContentMapChecker.h"
#include "services/SceneLifecycle.h"

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
template <typename Element>
class RepeatedField;
}  // namespace google::protobuf

// The progression aids for the run: the content unlock checker with its
// content-open banner, the auto play mirror, the offline reward's return
// popup with its level table and information views, the dark screen and
// the directings the reward panels open, fed from the player-control
// records; the level table's answer is heard from the main scene's start.
// The play scene's unload brings the auto play back to none; its unload or
// end empties the auto play's listeners, so each scene's own subscribers
// (added while the scene is made) alone hear the states. Main thread only.
class TutorialProgression {
 public:
  TutorialProgression();
  ~TutorialProgression();
  TutorialProgression(const TutorialProgression&) = delete;
  TutorialProgression& operator=(const TutorialProgression&) = delete;

  MirelContentMapChecker& Checker() { return checker_; }
  AIModeManager& AIMode() { return aiMode_; }
  Shortcut::OfflineReward::OfflineReward& OfflineRewardNode() { return offlineReward_; }
  DirectingHandles& Directings() { return directings_; }

  void ChangeLockedContentsList(const google::protobuf::RepeatedField<int>& keys);
  void UpdateUnlcokedContentsList(
      const google::protobuf::RepeatedPtrField<KVNF::PCControlUnlockedContents>& list);
  void OfflineRewardSet(const KVNF::PCControlOfflineReward& reward);
  void OfflineRewardAddItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items);
  void OfflineRewardExecute();
  // Shortcut.Directing.ChangeDarkPlay: the dark screen with the text.
  static void ChangeDarkPlay(std::string_view text);

 private:
  MirelContentMapChecker checker_;
  AIModeManager aiMode_;
  Shortcut::OfflineReward::OfflineReward offlineReward_;
  DirectingHandles directings_;
  Network::OfflineReward::ReturnOfflineRewardInformation offlineRewardInformation_;
  SceneLifecycle::Subscription mainScene_;
  SceneLifecycle::Subscription playScene_;
};
