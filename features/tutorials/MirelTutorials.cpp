/*
 * Passes the face's calls on to one shared MirelTutorialManager and ties it to the HUD, the
 * network and the play scene. The constructor does the tying and the destructor takes the two
 * event listeners off again; the methods in between keep no state of their own. Targets and the
 * tutorial list do not go through manager_: targets are entered by TutorialRegister, the list by
 * SourceTutorialSet.
 */
#include "features/tutorials/MirelTutorials.h"

#include "features/tutorials/data/SourceTestTutorialSet.h"
#include "features/tutorials/data/SourceTutorialSet.h"
#include "features/tutorials/data/TargetTutorial.h"
#include "features/tutorials/offline/SourceOfflineRewardInformation.h"
#include "features/tutorials/offline/TargetOfflineReward.h"
#include "features/tutorials/overlay/UITutorial.h"
#include "features/tutorials/play/ListenerTargetTutorial.h"
#include "features/tutorials/targets/TutorialRegister.h"
#include "net/session/NetworkMain.h"
#include "net/session/model/DataObserverRegistry.h"
#include "services/HudFace.h"

// manager_ is declared before overlay_ in the header, so it is already built when overlay_ asks it
// for its view hooks and target control; swapping the members would break this.
MirelTutorials::MirelTutorials()
    : manager_(MirelTutorialManager::getDefaultShared()),
      overlay_(manager_->Overlay(), manager_->TargetControl(), [this](UITutorial& uiTutorial) { manager_->SetUITutorial(uiTutorial); }) {
  // Power saving waits while a forced tutorial runs.
  using ActiveSetType = HudFace::ActiveSetType;
  startEvent_ = manager_->AddTutorialStartEvent(
      [](const Data::Tutorial::DataActionGroup&) { HudFace::Get().SetActiveSetType(false, ActiveSetType::TUTORIAL); });
  stopEvent_ = manager_->AddTutorialStopEvent(
      [](const Data::Tutorial::DataActionGroup&) { HudFace::Get().SetActiveSetType(true, ActiveSetType::TUTORIAL); });
  Network::Main::RegisterOnce<Network::Tutorial::ReturnTutorialStart>();
  // The last member, so it is destroyed first, while the manager_ its callbacks use is still held.
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play,
                                      {.update = [this](float deltaTime) { manager_->ManualUpdate(deltaTime); },
                                       .unload = [this] { manager_->OnDestroyPlayScene(); },
                                       .end = [this] { manager_->OnDestroyPlayScene(); }});
}

// The manager is shared and can outlive this object, so both listeners are removed by their
// handles.
MirelTutorials::~MirelTutorials() {
  manager_->RemoveTutorialStartEvent(startEvent_);
  manager_->RemoveTutorialStopEvent(stopEvent_);
  // Only the default this object took is released; another one set since then stays. manager_
  // keeps the manager alive past this point, as overlay_ is destroyed after this body.
  if (MirelTutorialManager::IsDefault() && MirelTutorialManager::getDefault() == manager_.get())
    MirelTutorialManager::ReleaseDefault();
}

void MirelTutorials::AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry) {
  using namespace Data::Tutorial;
  registry.AddSource<SourceTutorialSet>().AddSource<SourceTestTutorialSet>().AddTarget<TargetTutorial>().AddListener<ListenerTargetTutorial>();
  registry.AddSource<Data::OfflineReward::SourceOfflineRewardInformation>()
      .AddTarget<Data::OfflineReward::TargetOfflineReward>();
}

void MirelTutorials::SetCheckInputConditionClick(bool value) {
  manager_->SetCheckInputConditionFlag(value, TutorialCheckInputConditionFlag::CLICK);
}

void MirelTutorials::SetCheckInputConditionDrag(bool value) {
  manager_->SetCheckInputConditionFlag(value, TutorialCheckInputConditionFlag::DRAG);
}

Core::DataObserver::ISource* MirelTutorials::SetTutorialSet(
    const google::protobuf::RepeatedPtrField<KVNF::TutorialDisplay>* list) {
  // The address of a reference, so never null; callers must not delete it.
  return &Data::Tutorial::SourceTutorialSet::Get().Set(list);
}

void MirelTutorials::StopTutorial(int tutorialKey) { manager_->Stop(tutorialKey); }

// The bool picks another Stop overload than the int key above: Stop(false) and Stop(0) are
// different requests.
void MirelTutorials::StopTutorials(bool isAll) { manager_->Stop(isAll); }

bool MirelTutorials::IsPlayingNormal() { return manager_->IsPlayingNormal(); }

std::optional<int> MirelTutorials::NormalTutorialTargetKey() { return manager_->NormalTutorialTargetKey(); }

bool MirelTutorials::IsPlayingAll() { return manager_->IsPlayingAll(); }

// Type and item are set before Register, so the entry is complete when it goes in under the tag.
// Steps search by the value shown now: in a strip of 12 tabs, order 12 finds the cell whose index
// is 11.
void MirelTutorials::RegisterDynamicTarget(engine::SceneObject& target, ITutorialDynamicItem& item,
                                           engine::Component& owner, const std::string& tagId) {
  TutorialRegister::AddRegister(&target)
      ->SetType(TutorialRegister::RegisterType::DYNAMIC_ITEM)
      .SetDynamicItem(&item, &owner)
      .Register(tagId);
}

void MirelTutorials::RegisterTarget(engine::SceneObject& target, const std::string& tagId) {
  TutorialRegister::AddRegister(&target)->Register(tagId);
}

void MirelTutorials::RegisterScrollTarget(engine::SceneObject& target, ITutorialMoveScrollview& mover,
                                          engine::Component& owner, const std::string& tagId) {
  TutorialRegister* registration = TutorialRegister::AddRegister(&target);
  registration->SetType(TutorialRegister::RegisterType::MOVE_SCROLL_VIEW);
  registration->SetMoveScrollview(&mover, &owner);
  registration->Register(tagId);
}

void MirelTutorials::Focus3dObject(engine::SceneObject* target, float manualScale) {
  UITutorial* overlay = UITutorial::Instance();
  // Without an overlay or a target the call is silently dropped.
  if (!overlay || !target) return;
  overlay->ShowActiveMask(overlay->Set3dObjectFocusRectFrame(target, manualScale), false);
  overlay->SetActiveTouchTarget(false);
}

void MirelTutorials::ReturnTutorialStart(int tutorialKey, int step) {
  Network::Tutorial::ReturnTutorialStart::Send(tutorialKey, step, "");
}

// An empty listener is not added and gets 0, since calling it from the wrapper would throw. The
// state goes out as an int, so callers need not know TutorialState.
int MirelTutorials::AddTutorialEvent(std::function<void(int tutorialKey, int state)> listener) {
  if (!listener) return 0;
  return manager_->AddTutorialEvent(
      [listener = std::move(listener)](int key, TutorialState state) { listener(key, static_cast<int>(state)); },
      MirelTutorialManager::TYPE_FORCE);
}

void MirelTutorials::RemoveTutorialEvent(int handle) {
  // The type has to match the one AddTutorialEvent registered the handle with.
  manager_->RemoveTutorialEvent(handle, MirelTutorialManager::TYPE_FORCE);
}
