/*
 * Loads a request's model, fits it with a controller and plays it phase by phase, telling the
 * requester when it loads and closes. SetData prepares the view once and loads the model; Show or
 * StartAfter then plays start, and the controller reports finished phases to the two OnFinished
 * methods, which subclasses override to decide what follows. Two life tokens guard the callbacks:
 * viewLife_ lasts as long as the view, modelLife_ as long as the current model, and a callback
 * whose token has expired does nothing.
 */
#include "features/tutorials/directing/DirectingUICore.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "features/tutorials/directing/DirectingStateName.h"
#include "services/AssetsFace.h"
#include "services/InputCameraFace.h"
#include "ui/framework/AnimatorController.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/PlaybleDirectorController.h"
#include "util/StringHelpers.h"

DirectingUICore::DirectingUICore() : viewLife_(std::make_shared<const char>(0)) {}

DirectingUICore::~DirectingUICore() {
  // The token goes first: stopping a timeline can raise its end callbacks, and those must not call
  // into an object that is being destroyed.
  modelLife_.reset();
  StopTimelines();
}

// ---------------------------------------------------------------- driving

IDirectingUI* DirectingUICore::Show(std::function<void()> onLoadCompleted) {
  KeepLoadCompleted(std::move(onLoadCompleted));
  Play(DirectingState::start);
  return this;
}

void DirectingUICore::Hide() {
  // Undoes whatever time scale was set while the directing ran, as the scale applies to the whole
  // game and not to this view.
  engine::Time::SetTimeScale(1.0f);
  Stop();
  View().Close();
}

IDirectingUI* DirectingUICore::SetData(const DirectingData& data) {
  // Must come before the load, which puts the model under _transformTarget.
  InitControl();
  _directingData = data;
  // Cleared before the load, because a model that loads at once sets it again inside LoadModel.
  loadEnded_ = false;
  LoadModel([this](engine::SceneObject* model) { LoadEnd(model); });
  return this;
}

void DirectingUICore::OnFinishedAnimationEnd(const std::string& /*context*/) {}

void DirectingUICore::OnFinishedNormalizedTimeEnd(const std::string& /*context*/) {}

void DirectingUICore::OnClickClose() {
  const std::string context = _directingData.context;
  if (_directingData.closeEvent) _directingData.closeEvent(context);
  View().Close();
}

bool DirectingUICore::IsCloseButtonInteractable() const {
  engine::Button* button = _buttonClose.Get();
  return button && button->interactable();
}

// ------------------------------------------------------------- set-up

void DirectingUICore::InitControl() {
  if (_isInit) return;
  _isInit = true;
  View().transform()->SetLocalPosition({0, 0, 0});
  _curState = DirectingState::none;
  // A view without a target of its own gets a plain object. It is also kept in loadTarget_, so
  // that DropLoadTarget destroys this one and never a target from the template.
  if (!_transformTarget) {
    loadTarget_ = engine::SceneObject::Create("loadTarget");
    _transformTarget = loadTarget_->transform();
  }
  if (engine::Button* button = _buttonClose.Get()) {
    // The button takes no touches until SetButtonState turns it on.
    button->SetInteractable(false);
    Core::UI::ExtensionButton::AddOnClick(button, [this] { OnClickClose(); });
  }
  ShowRoot(false);
}

void DirectingUICore::LoadEnd(engine::SceneObject* model) {
  // Set before the callbacks run. If the show's callback is not there yet, KeepLoadCompleted sees
  // the flag and runs it on arrival.
  loadEnded_ = true;
  if (_directingData.onLoadedEvent) _directingData.onLoadedEvent(_directingData.context, model);
  if (_OnLoadCompleted) _OnLoadCompleted();
}

void DirectingUICore::KeepLoadCompleted(std::function<void()> onLoadCompleted) {
  _OnLoadCompleted = std::move(onLoadCompleted);
  // The request's model loads while the view takes its data, before it is
  // shown: the callback that comes with the show hears of it now.
  if (loadEnded_ && _OnLoadCompleted) _OnLoadCompleted();
}

// ------------------------------------------------------------- the model

bool DirectingUICore::IsCutScenePath(const std::string& path) {
  // Lowered first and then searched folder by folder: "Cut/Events/Box" has the part "events" and
  // matches, "Directing/event/Box" does not.
  std::string lower = StringHelpers::Lower(path);
  std::stringstream parts(lower);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part.find("events") != std::string::npos) return true;
  }
  return false;
}

void DirectingUICore::LoadModel(std::function<void(engine::SceneObject*)> onLoaded) {
  const std::string& path = _directingData.path;
  // No path counts as a load that ended without a model: the callbacks run with null and _isReady
  // stays as it is.
  if (path.empty()) {
    onLoaded(nullptr);
    return;
  }
  engine::SceneObject* model = AssetsFace::Get().Instantiate(path);
  if (!model) return;
  if (IsCutScenePath(path)) {
    // An in-game cut scene: the cut-scene player starts it and hands it
    // back; the view keeps it and lets it go like any model.
    std::weak_ptr<const char> view = viewLife_;
    // A Ref and not the bare pointer, as the model may be gone by the time the player answers.
    engine::Ref<engine::SceneObject> made(model);
    InputCameraFace::Get().PlayCreateActor(
        model, CutSceneMode::INGAME,
        [this, view, made, onLoaded](engine::SceneObject* started) {
          // Tested before any member is used: the player may answer after the view is gone, when
          // `this` is no longer valid.
          if (!view.lock()) return;
          if (started) {
            TakeModel(*started, onLoaded);
          } else if (made) {
            engine::Object::Destroy(made.Get());
          }
        },
        {});
    return;
  }
  engine::Transform* target = _transformTarget.Get();
  if (target) {
    // Placed at the target's world position without rotation, then attached with its world
    // placement kept, so the target's own rotation does not turn the model.
    model->transform()->SetPositionAndRotation(target->position(), engine::Quaternion());
    model->transform()->SetParent(target, true);
  }
  TakeModel(*model, onLoaded);
}

void DirectingUICore::TakeModel(engine::SceneObject& model, const std::function<void(engine::SceneObject*)>& onLoaded) {
  // The old model goes before any field is set, because releasing clears the same fields the new
  // one fills.
  ReleaseModel();
  _directingObj = &model;
  // A new token for each model, so phase callbacks made for the previous one stay silent.
  modelLife_ = std::make_shared<const char>(0);
  _isReady = true;
  SetController(model);
  SetRarityFx(model);
  SetJackpotFx(model);
  // A phase that is already current is played on the new model at once; with `none` the model
  // waits for the first Play.
  if (_curState != DirectingState::none) Play(_curState);
  onLoaded(&model);
}

void DirectingUICore::SetController(engine::SceneObject& model) {
  Core::UI::BaseUIView<void>& host = View();
  // One timeline anywhere under the model, even on an inactive object, decides for the timeline
  // controller; otherwise the animator drives the phases.
  if (model.GetComponentInChildren<engine::PlayableDirector>(true))
    _controller = std::make_unique<UI::Common::PlaybleDirectorController>(&host, &model);
  else
    _controller = std::make_unique<UI::Common::AnimatorController>(&host, &model);
}

// Goes through every object whose name contains the family word, switches on the one named `shown`
// and switches off the others, leaving `keep` alone. Whole names are compared: with "fx_rare1"
// shown, "fx_rare10" goes off. If no object has the shown name, the whole family ends up dark.
void DirectingUICore::ShowOnly(engine::SceneObject& model, const std::string& family, const std::string& shown,
                               const std::string& keep) {
  for (engine::Transform* each : model.GetComponentsInChildren<engine::Transform>(true)) {
    engine::SceneObject* object = each->sceneObject();
    const std::string& name = object->name();
    if (name.find(family) == std::string::npos || name == keep) continue;
    object->SetActive(name == shown);
  }
}

void DirectingUICore::SetRarityFx(engine::SceneObject& model) {
  // A request without a rarity, or with one below 3, shows "fx_rare3"; the pickup directings
  // override this for picked items.
  const int rarity = std::max(_directingData.intParam, 3);
  ShowOnly(model, "fx_rare", "fx_rare" + std::to_string(rarity), {});
}

void DirectingUICore::SetJackpotFx(engine::SceneObject& model) {
  // The group "fx_jackpot" belongs to the family by name but holds the numbered effects, so
  // switching it off would hide the chosen one as well.
  ShowOnly(model, "fx_jackpot", "fx_jackpot" + std::to_string(_directingData.intParam2), "fx_jackpot");
}

void DirectingUICore::ReleaseModel() {
  // The order matters: without the token a stopped timeline is not taken for a finished phase, and
  // the controller is dropped last because it still listens while the timelines stop.
  modelLife_.reset();
  StopTimelines();
  if (engine::SceneObject* model = _directingObj.Get()) engine::Object::Destroy(model);
  _directingObj = nullptr;
  _isReady = false;
  _controller.reset();
}

void DirectingUICore::StopTimelines() {
  // A timeline still playing stops now, while its controller still hears
  // it, rather than when the model goes after the controller.
  engine::SceneObject* model = _directingObj.Get();
  if (!model) return;
  for (engine::PlayableDirector* director : model->GetComponentsInChildren<engine::PlayableDirector>(true))
    director->Stop();
}

void DirectingUICore::DropLoadTarget() {
  if (engine::SceneObject* target = loadTarget_.Get()) engine::Object::Destroy(target);
  loadTarget_ = nullptr;
}

// ------------------------------------------------------------- phases

void DirectingUICore::Play(DirectingState state) {
  // Before a model is there the phase is not even recorded, so _curState keeps its old value.
  if (!_isReady) return;
  _curState = state;
  if (!_controller) return;
  aniData.Clear();
  // The phase name serves both as the animation state and as the context, from which the
  // OnFinished methods can tell which phase is over.
  aniData.animationName = DirectingStateName::Of(state);
  aniData.context = aniData.animationName;
  // Only end is held for a second after it has played before its animation end is reported.
  aniData.endDelayTime = state == DirectingState::end ? 1.0f : 0.0f;
  // A phase of a model since released reports nothing.
  std::weak_ptr<const char> model = modelLife_;
  aniData.animationEndEvent = [this, model](const std::string& context) {
    // The token is checked when the event arrives, not when it is set up, so a model replaced in
    // the meantime is noticed.
    if (model.lock()) OnFinishedAnimationEnd(context);
  };
  aniData.normalizedTimeEndEvent = [this, model](const std::string& context) {
    if (model.lock()) OnFinishedNormalizedTimeEnd(context);
  };
  _controller->Play(aniData);
}

void DirectingUICore::Stop() {
  if (_controller) _controller->Stop();
}

void DirectingUICore::SetButtonState(bool active) {
  if (engine::Button* button = _buttonClose.Get()) button->SetInteractable(active);
}

void DirectingUICore::ClearData() {
  // The load callback is the one field that outlives the clearing; path, context and close
  // callback are all reset.
  auto onLoaded = std::move(_directingData.onLoadedEvent);
  _directingData = DirectingData();
  _directingData.onLoadedEvent = std::move(onLoaded);
}

void DirectingUICore::RunCloseEvent() {
  // Moved out and cleared before the call. A second run finds no callback, and a new request
  // stored by the callback is not wiped afterwards.
  auto closeEvent = std::move(_directingData.closeEvent);
  const std::string context = _directingData.context;
  ClearData();
  if (closeEvent) closeEvent(context);
}

engine::Routine DirectingUICore::StartAfter(float seconds) {
  co_await engine::Seconds(seconds);
  // No model has arrived in time, because the path was empty or the load gave nothing. The
  // directing then ends here and reports its close, so the requester is not left waiting.
  if (!_isReady) {
    // The view goes first: the requester's next request may take a
    // one-at-a-time view of this class.
    auto closeEvent = std::move(_directingData.closeEvent);
    const std::string context = _directingData.context;
    // Cleared before Hide, so that nothing Hide sets off can report the same close again.
    ClearData();
    Hide();
    if (closeEvent) closeEvent(context);
    co_return;
  }
  // The root becomes visible together with the first phase, so the idle model is not seen during
  // the delay.
  ShowRoot(true);
  Play(DirectingState::start);
}

void DirectingUICore::ShowRoot(bool shown) {
  if (engine::Transform* root = _transformRoot.Get()) root->sceneObject()->SetActive(shown);
}

// A large y takes the view out of sight while it stays open and its routines go on; 0 brings it
// back.
void DirectingUICore::MoveTo(float y) { View().transform()->SetLocalPosition({0, y, 0}); }
