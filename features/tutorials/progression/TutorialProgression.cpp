/*
 * Ties the progression aids to the scenes, the views and the network. Construction registers the
 * view templates, gives the unlock checker its banner callback and subscribes to the play and main
 * scenes. From then on the player-control records pass through thin forwarders to the checker and
 * the offline reward.
 */
#include "features/tutorials/progression/TutorialProgression.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "features/tutorials/directing/ContentOpenPlay.h"
#include "features/tutorials/directing/MirelDirectingUI.h"
#include "features/tutorials/directing/UIChangeDark.h"
#include "features/tutorials/directing/UIContentOpen.h"
#include "features/tutorials/offline/UIOfflineRewardInformation.h"
#include "features/tutorials/offline/UIOfflineRewardInformationList.h"
#include "net/session/MirelNetwork.h"
#include "ui/framework/Manager.h"
#include "net/connector/records/control.pb.h"
#include "ui/framework/ViewTemplates.h"

using Core::UI::ViewTemplates;

// The scene callbacks capture this. Both subscriptions are declared last, so they are destroyed
// before the members their callbacks use.
TutorialProgression::TutorialProgression()
    // The auto play's listeners live with the play scene. The scene opens
    // its HUD (whose quest view subscribes) before it reports its start, so
    // they are dropped when a scene goes, not when the next one starts.
    : playScene_(SceneLifecycle::Listen(LifecycleScene::Play,
                                        {.unload =
                                             [this] {
                                               aiMode_.Clear();
                                               aiMode_.ClearChangedListeners();
                                             },
                                         .end = [this] { aiMode_.ClearChangedListeners(); }})) {
  ViewTemplates::Register<UIContentOpen>();
  ViewTemplates::Register<UIChangeDark>();
  ViewTemplates::Register<UI::OfflineReward::UIOfflineRewardInformation>();
  ViewTemplates::Register<UI::OfflineReward::UIOfflineRewardInformationList>();
  Core::UI::Manager::Register<UI::OfflineReward::UIOfflineRewardInformation>();
  Core::UI::Manager::Register<UI::OfflineReward::UIOfflineRewardInformationList>();
  MirelDirectingUI::Register();
  // The checker gets the banner as a callback; it passes on only the open name.
  checker_.SetContentOpenPlay([](const std::string& openName) { ContentOpenPlay::Play(openName); });
  // The checker is assigned to the network when the main scene starts, not at construction,
  // together with the start of the level table's listener.
  mainScene_ = SceneLifecycle::Listen(LifecycleScene::Main,
                                      {.start = [this] {
                                        offlineRewardInformation_.Start();
                                        MirelNetwork::AssignMethod(&checker_);
                                      }});
}

TutorialProgression::~TutorialProgression() {
  // The network was given the address of a member, so it is withdrawn before checker_ is
  // destroyed. This also runs when the main scene never started and nothing was assigned.
  MirelNetwork::RemoveMethod(&checker_);
}

// A string_view need not be null-terminated or own its text, so the dark screen is given a string
// of its own.
void TutorialProgression::ChangeDarkPlay(std::string_view text) { UIChangeDark::Play(std::string(text)); }

// The repeated field is copied into a vector, so the checker's interface stays free of protobuf
// containers; an empty field gives an empty list.
void TutorialProgression::ChangeLockedContentsList(const google::protobuf::RepeatedField<int>& keys) {
  checker_.ChangeLockedContentsList(std::vector<int>(keys.begin(), keys.end()));
}

void TutorialProgression::UpdateUnlcokedContentsList(
    const google::protobuf::RepeatedPtrField<KVNF::PCControlUnlockedContents>& list) {
  checker_.UpdateUnlcokedContentsList(std::vector<KVNF::PCControlUnlockedContents>(list.begin(), list.end()));
}

void TutorialProgression::OfflineRewardSet(const KVNF::PCControlOfflineReward& reward) { offlineReward_.Set(reward); }

// The items are copied as well, so the record they came from is left unchanged.
void TutorialProgression::OfflineRewardAddItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items) {
  offlineReward_.AddItems(std::vector<KVNF::InvenItem>(items.begin(), items.end()));
}

void TutorialProgression::OfflineRewardExecute() { offlineReward_.Execute(); }
