/*
 * Runs the tutorial manager in tests against recording doubles. SetUp installs a fresh data
 * registry, starts the play scene and hooks up an overlay that writes the actions asked of it as
 * text into overlayCalls. A test pushes a catalogue, places targets on the HUD canvas, advances
 * the manager with Update and then reads Reports and Count. TearDown releases the manager before
 * it undoes the rest.
 */
#include "features/tutorials/testing/TutorialTestBed.h"

#include "engine/testing/UiTestScene.h"
#include "features/tutorials/data/SourceTutorialSet.h"
#include "features/tutorials/data/TargetTutorial.h"
#include "features/tutorials/play/ListenerTargetTutorial.h"
#include "features/tutorials/targets/TutorialRegister.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "services/SceneLifecycle.h"
#include "ui/framework/UIManager.h"

using Core::DataObserver::DataObserver;
using Core::DataObserver::DataObserverRegistry;

void TutorialTestBed::SetUp() {
  EngineTest::SetUp();
  registry_ = std::make_shared<DataObserverRegistry>();
  registry_->AddSource<Data::Tutorial::SourceTutorialSet>()
      .AddTarget<Data::Tutorial::TargetTutorial>()
      .AddListener<Data::Tutorial::ListenerTargetTutorial>();
  // Installed before the reset, so the reset runs with this test's registry in place.
  DataObserverRegistry::Install(registry_);
  DataObserver::Reset();
  SceneLifecycle::Start(LifecycleScene::Play);
  hudCanvas = engine::testing::UiTestScene::MakeCanvas("HUD");
  tutorialCanvas = engine::testing::UiTestScene::MakeCanvas("Tutorial", 10);
  // A static pointer that outlives the fixture, which is why TearDown sets it back to null.
  UIManager::_TutorialCanvas = tutorialCanvas;
  InstallOverlay();
}

void TutorialTestBed::TearDown() {
  // The overlay hooks given to the manager capture this fixture, so the manager goes first, while
  // the canvas and the scene still stand.
  MirelTutorialManager::ReleaseDefault();
  UIManager::_TutorialCanvas = nullptr;
  SceneLifecycle::End(LifecycleScene::Play);
  // An empty registry stands in during the reset, so it runs with none of the tutorial types
  // registered. Only then is the registry taken away.
  DataObserverRegistry::Install(std::make_shared<DataObserverRegistry>());
  DataObserver::Reset();
  DataObserverRegistry::Install(nullptr);
  EngineTest::TearDown();
}

void TutorialTestBed::InstallOverlay() {
  // Count compares these texts whole, so their format is part of what tests rely on: a reset with
  // type 2 is recorded as "Reset(2)".
  TutorialOverlayHooks& o = Manager().Overlay();
  o.exists = [] { return true; };
  o.reset = [this](int type) { overlayCalls.push_back("Reset(" + std::to_string(type) + ")"); };
  o.show = [this] {
    overlayShown = true;
    overlayCalls.push_back("Show");
  };
  o.hide = [this] {
    overlayShown = false;
    overlayCalls.push_back("Hide");
  };
  // Answers from the flag that show and hide flip, so it agrees with the last of the two calls.
  o.isShown = [this] { return overlayShown; };
  o.setUntouchable = [this](bool on) { overlayCalls.push_back(on ? "Untouchable(on)" : "Untouchable(off)"); };
  o.showBubbleText = [this](const std::string& key, const std::string& side) {
    overlayCalls.push_back("Bubble(" + key + "," + side + ")");
  };
  o.setFocusArea = [this](const TutorialOverlayHooks::FocusRequest& request) {
    overlayCalls.push_back("Focus(" + std::to_string(request.eventType) + ")");
    // Replaces the handler of the previous focus.
    focused3dTap = request.on3dTap;
    TutorialOverlayHooks::FocusResult result;
    // Event type 0 claims nothing. For another type overlayTakesDrag picks the one flag that is
    // set, drag or tap.
    if (request.eventType != 0) (overlayTakesDrag ? result.tookDrag : result.tookTap) = true;
    return result;
  };
  o.playTargetUIClickEvent = [this] { overlayCalls.push_back("PlayTargetClick"); };
  o.showGuideTarget = [this](const std::shared_ptr<TutorialTargetItem>& target, const std::string&,
                             const std::string&) {
    // Needs a target that carries an action, as both are dereferenced unchecked.
    overlayCalls.push_back("Highlight(" + target->DataAction()->TargetTagid + ")");
  };
  o.closeAllHighlights = [this] { overlayCalls.push_back("CloseHighlights"); };
}

KVNF::TutorialDisplay_Data TutorialTestBed::Step(int step, const std::string& actionType, const std::string& tag) {
  KVNF::TutorialDisplay_Data data;
  data.set_step(step);
  data.set_actiontype(actionType);
  data.set_targettagid(tag);
  return data;
}

KVNF::TutorialDisplay TutorialTestBed::Tutorial(int key, int type, std::vector<KVNF::TutorialDisplay_Data> steps) {
  KVNF::TutorialDisplay record;
  record.set_key(key);
  record.set_type(type);
  // The steps were taken by value, so their contents can be moved; their order is kept.
  for (auto& step : steps) *record.add_datas() = std::move(step);
  return record;
}

void TutorialTestBed::Push(std::vector<KVNF::TutorialDisplay> tutorials) {
  google::protobuf::RepeatedPtrField<KVNF::TutorialDisplay> list;
  for (auto& t : tutorials) *list.Add() = std::move(t);
  // The source is given a pointer to the local list, which lives until UpdateSources has returned.
  DataObserver::UpdateSources({&Data::Tutorial::SourceTutorialSet::Get().Set(&list)});
}

engine::SceneObject* TutorialTestBed::Target(const std::string& tag, bool active) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(tag, hudCanvas->transform());
  // Set before the component is added, so an inactive target is already inactive when it
  // registers. The explicit Register doesn't depend on the object being enabled.
  object->SetActive(active);
  TutorialRegister::AddRegister(object)->Register(tag);
  return object;
}

void TutorialTestBed::Update(int frames, float deltaTime) {
  // The frame time is passed whole to each update: three frames of 0.1 advance the clock by 0.3.
  for (int i = 0; i < frames; ++i) Manager().ManualUpdate(deltaTime);
}

std::vector<std::string> TutorialTestBed::Reports() const {
  std::vector<std::string> out;
  for (const KVNF::cs_ui_interaction_push* push : connector.SentOf<KVNF::cs_ui_interaction_push>()) {
    if (push->ui_tagid() != "tutorial") continue;
    // Type 0 reads as a start and any other type as a finish, so type 1 with value 7 gives
    // "finish:7". Pushes with another tag id were skipped above.
    out.push_back((push->event_type() == 0 ? "start:" : "finish:") + std::to_string(push->event_value()));
  }
  return out;
}

int TutorialTestBed::Count(const std::string& overlayCall) const {
  int n = 0;
  for (const auto& call : overlayCalls) n += call == overlayCall ? 1 : 0;
  return n;
}
