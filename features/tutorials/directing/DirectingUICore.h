#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/tutorials/directing/DirectingState.h"
#include "features/tutorials/directing/IDirectingUI.h"
#include "services/TutorialsFace.h"
#include "ui/framework/AnimationData.h"
#include "ui/framework/BaseAnimationController.h"

namespace Core::UI {
template <class T>
class BaseUIView;
}

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

// The workings of a directing view that shows a presentation model (see
// BaseDirectingUI): loads the request's model under the view's target,
// switches the model's rarity and jackpot effects, plays the model's
// animation phase by phase through an animator or timeline controller and
// reports each phase's end to the concrete view, which decides what plays
// next and when the requester's close callback runs. The model goes when
// the view is disabled. A request whose model never loads ends when the
// concrete view's delayed start finds none: its close callback runs and the
// view closes, so the requesting panel always goes on. A model path with a
// part holding "events" is an in-game cut scene, which the cut-scene player
// starts and hands back as the model. Main thread only.
class DirectingUICore : public IDirectingUI {
 public:
  DirectingUICore();
  ~DirectingUICore() override;
  DirectingUICore(const DirectingUICore&) = delete;
  DirectingUICore& operator=(const DirectingUICore&) = delete;

  engine::Ref<engine::Transform> _transformRoot;
  engine::Ref<engine::Transform> _transformTarget;
  engine::Ref<engine::Button> _buttonClose;

  IDirectingUI* Show(std::function<void()> onLoadCompleted) override;
  void Hide() override;
  IDirectingUI* SetData(const DirectingData& data) override;
  void OnFinishedAnimationEnd(const std::string& context) override;
  void OnFinishedNormalizedTimeEnd(const std::string& context) override;
  void OnClickClose() override;

  DirectingState CurState() const { return _curState; }
  bool IsReady() const { return _isReady; }
  engine::SceneObject* DirectingObject() const { return _directingObj.Get(); }
  const DirectingData& Data() const { return _directingData; }
  // The close button takes touches.
  bool IsCloseButtonInteractable() const;

  // Parts of a model path between slashes that name a cut scene.
  static bool IsCutScenePath(const std::string& path);
  // The model's objects whose name holds `family` (inactive ones too) are
  // shown when their name is exactly `shown` and hidden otherwise; an object
  // named exactly `keep` is left as it is.
  static void ShowOnly(engine::SceneObject& model, const std::string& family, const std::string& shown,
                       const std::string& keep);

 protected:
  // The view this is the working of: the host of its routines.
  virtual Core::UI::BaseUIView<void>& View() = 0;

  virtual void LoadEnd(engine::SceneObject* model);
  virtual void InitControl();
  virtual void LoadModel(std::function<void(engine::SceneObject*)> onLoaded);
  virtual void SetRarityFx(engine::SceneObject& model);
  virtual void SetJackpotFx(engine::SceneObject& model);
  virtual void Play(DirectingState state);
  virtual void Stop();

  void SetController(engine::SceneObject& model);
  void SetButtonState(bool active);
  // The request emptied: no view, context, path or close callback, both
  // numbers 0, both flags off; the loaded callback stays.
  void ClearData();
  // The close callback with the context, then the request emptied.
  void RunCloseEvent();
  // Stores the load callback; runs it now when the model has already loaded.
  void KeepLoadCompleted(std::function<void()> onLoadCompleted);
  // After `seconds`: the root shown and `start` played, or, without a
  // model, the directing ended (close callback, then Hide).
  engine::Routine StartAfter(float seconds);
  void ShowRoot(bool shown);
  // The view's place among its siblings' parent: (0, y, 0).
  void MoveTo(float y);
  // The view's own part of the disable and destroy hooks.
  void ReleaseModel();
  void StopTimelines();
  void DropLoadTarget();

  static constexpr float kOutOfSight = 500000.0f;

  DirectingState _curState = DirectingState::none;
  engine::Ref<engine::SceneObject> _directingObj;
  std::unique_ptr<UI::Common::BaseAnimationController<void>> _controller;
  DirectingData _directingData;
  bool _isInit = false;
  bool _isReady = false;
  UI::Common::AnimationData aniData;
  std::function<void()> _OnLoadCompleted;

 private:
  // LoadEnd has run for the current request.
  bool loadEnded_ = false;
  engine::Ref<engine::SceneObject> loadTarget_;
  // Step 4 on of the loading: the model kept, its controller and effects
  // set, the phase under way played on it, the loaded callback run.
  void TakeModel(engine::SceneObject& model, const std::function<void(engine::SceneObject*)>& onLoaded);

  // Lives as long as the current model; the other as long as the view.
  std::shared_ptr<const char> modelLife_;
  std::shared_ptr<const char> viewLife_;
};
