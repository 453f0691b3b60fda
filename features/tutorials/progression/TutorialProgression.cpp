#include "features/tutorials/progression/TutorialProgression.h"

#include <vector>

#include "net/connector/records/control.pb.h"

TutorialProgression::TutorialProgression()
    : playScene_(SceneLifecycle::Listen(LifecycleScene::Play, {.start = [this] { aiMode_.ClearChangedListeners(); },
                                                               .unload = [this] { aiMode_.Clear(); }})) {}

void TutorialProgression::ChangeLockedContentsList(const google::protobuf::RepeatedField<int>& keys) {
  checker_.ChangeLockedContentsList(std::vector<int>(keys.begin(), keys.end()));
}

void TutorialProgression::UpdateUnlcokedContentsList(
    const google::protobuf::RepeatedPtrField<KVNF::PCControlUnlockedContents>& list) {
  checker_.UpdateUnlcokedContentsList(std::vector<KVNF::PCControlUnlockedContents>(list.begin(), list.end()));
}

void TutorialProgression::OfflineRewardSet(const KVNF::PCControlOfflineReward& reward) { offlineReward_.Set(reward); }

void TutorialProgression::OfflineRewardAddItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items) {
  offlineReward_.AddItems(std::vector<KVNF::InvenItem>(items.begin(), items.end()));
}

void TutorialProgression::OfflineRewardExecute() { offlineReward_.Execute(); }
