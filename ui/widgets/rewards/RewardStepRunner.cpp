/*
 * Drives a reward window through its steps, with SetStep as the one place that changes the current
 * step. The window's UpdateRewardData receives the target's data, PrepareDirectings turns it into
 * the opening and appear directings, and then a directing's end or a button moves the steps on
 * while _curIndex picks the reward. _directingSerial ties a callback to the directing it was made
 * for. LeaveScreen takes back what AwakeSteps, EnterScreen and the steps changed outside the
 * window: the input block, the layers, the HUD and the subscription.
 */
#include "ui/widgets/rewards/RewardStepRunner.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "core/MirelHelper.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ContentRowsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/LayerCanvasEnableType.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/controls/UICommonSkipButton.h"
#include "ui/widgets/rewards/RewardManager.h"
#include "ui/widgets/rewards/TargetRewardItem.h"
#include "util/MirelTimerEvent.h"

using Data::RewardItem::TargetRewardItem;

namespace {

constexpr const char* kHighGradeKey = "summon_firstget_act";
// The id of a system value in milliseconds; StartResultTimers turns it into seconds.
constexpr int kConfirmDelaySystemValue = 334;
constexpr const char* kOpeningContext = "opening";

// The number a system value holds; none for a missing or malformed row.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "5" gives 5, while "5a" and an empty text give none.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A part that is null is passed over.
void SetShown(engine::Component* component, bool shown) {
  if (component) component->sceneObject()->SetActive(shown);
}

}  // namespace

// `tag` is kept as a pointer, so its text must outlive the runner, as a literal does.
// `appearContext` must differ from "opening", which OnAnimationEnd tests first.
RewardStepRunner::RewardStepRunner(const char* tag, DirectingView view, const char* appearContext)
    : _tag(tag), _directingView(view), _appearContext(appearContext) {}

// ---- lifecycle ----

bool RewardStepRunner::InitSteps() {
  if (_isInit) return false;
  _isInit = true;
  // Without its row the threshold stays at its default: 0 would make every
  // reward high grade, and the skip would pass over none.
  if (std::optional<int> grade = ParseInt(ContentRowsFace::Get().GetValueStringByKeystring(kHighGradeKey))) {
    _HighGrade = *grade;
  } else {
    engine::Log::Warning(_tag, "no system value {}: the high grade stays {}", kHighGradeKey, _HighGrade);
  }
  // This also makes the RewardManager instance, without which a finish callback would be dropped.
  RewardManager::SetPlaying(true);
  return true;
}

void RewardStepRunner::WireButtons(engine::Button* next, const char* clickSound) {
  // Wiring twice could add the click handlers twice, and one touch would then pass over two
  // rewards.
  if (_buttonsBound) return;
  _buttonsBound = true;
  // The callbacks can outlive the window, so they hold a reference tied to its view and test it
  // before each call.
  engine::Ref<RewardStepRunner> self(this, &StepView());
  if (UICommonSkipButton* skip = _skipButton.Get()) {
    skip->SetOnLongClick([self] {
      if (self) self->OnClickAllSkip();
    });
    skip->SetOnClick([self] {
      if (self) self->OnClickSkip();
    });
  }
  if (engine::Button* ok = _buttonOk.Get()) {
    Core::UI::ExtensionButton::AddOnClick(ok, [self] {
      if (self) self->OnClickOkButton();
    }, {clickSound});
    // The button stays off until the delay begun by StartResultTimers has passed.
    ok->SetInteractable(false);
  }
  if (next) {
    Core::UI::ExtensionButton::AddOnClick(next, [self] {
      if (self) self->Advance();
    }, {clickSound});
  }
}

void RewardStepRunner::AwakeSteps() {
  _isDestroy = false;
  // ResultUnblock lifts this block; LeaveScreen lifts it too, for a window that closes before its
  // result.
  InputCameraFace::Get().SetBlockAllInput(true);
  if (engine::SceneObject* body = _sceneObjectRoot.Get()) body->SetActive(true);
  if (engine::SceneObject* show = ShowRoot()) show->SetActive(true);
}

void RewardStepRunner::StartSteps() { StepView().StartRoutine(FirstFrame()); }

// The controls are set up before the wait, but the anchor's position is read only at the end of
// the frame, once the layout has had its chance to place it.
engine::Routine RewardStepRunner::FirstFrame() {
  InitControl();
  co_await engine::EndOfFrame();
  if (engine::Transform* anchor = _tooltipAnchor.Get()) TooltipsFace::Get().SetTooltipPosition(anchor->position());
}

void RewardStepRunner::EnterScreen() {
  Core::UI::Manager::SetEnableLayer(false, {Core::UI::Layer::Ingame});
  // The flag keeps a repeated entry from subscribing a second time, and lets LeaveScreen
  // unsubscribe only what was subscribed.
  if (!_subscribed) {
    TargetRewardItem::Subscribe(this, &RewardStepRunner::ReceiveRewardData, false);
    _subscribed = true;
  }
}

void RewardStepRunner::LeaveScreen() {
  if (UIManager::CheckInstantiation()) {
    TooltipsFace::Get().HideAllTooltip();
    TooltipsFace::Get().ClearTooltipPosition();
  }
  Core::UI::Manager::SetEnableLayer(true, {Core::UI::Layer::Ingame});
  // Unsubscribing comes before the target is cleared below, so the clearing cannot reach this
  // window as new reward data.
  if (_subscribed) {
    TargetRewardItem::Unsubscribe(this, &RewardStepRunner::ReceiveRewardData);
    _subscribed = false;
  }
  if (TargetRewardItem* target = Data::RewardItem::Main::RewardItem()) target->Clear();
  Core::UI::Manager::SetEnableHud(true, Core::UI::LayerCanvasEnableType::DRAW_REWARD);
  if (UIManager* ui = UIManager::Instance()) ui->SetViewCanvas(UICanvasType::Contents, true, MirelActiveStatus::None);
  RevertCameraLayers();
  // A window closed before its result leaves nothing running behind it.
  StopConfirmDelay();
  DropDirecting();
  InputCameraFace::Get().SetBlockAllInput(false);
  // Written directly on an existing instance, because SetPlaying would make the manager anew just
  // to clear a flag.
  if (RewardManager::IsCheckInstance()) RewardManager::Instance()->IsPlayingRewardWnd = false;
}

void RewardStepRunner::DestroySteps() {
  // Set first, so that an end reported while the directing below is being hidden is ignored.
  _isDestroy = true;
  StopConfirmDelay();
  DropDirecting();
}

// ---- directings ----

DirectingData RewardStepRunner::MakeDirecting(const std::string& path, bool useTouch, int rarity,
                                              const std::string& context, bool showSkipText) const {
  DirectingData data;
  data.view = _directingView;
  data.path = path;
  data.useSkip = useTouch;
  data.intParam = rarity;
  data.intParam2 = 0;
  data.context = context;
  data.isShowSkipText = showSkipText;
  return data;
}

void RewardStepRunner::PrepareDirectings(const TargetRewardItem& target, const std::string& openingContext) {
  _openingDirectData = MakeDirecting(target.FxPath, target.UseTouchEvent, target.HighestRarity, openingContext, false);
  _appearDirectingData =
      MakeDirecting(target.Fx2Path, target.UseTouchEvent, target.HighestRarity, _appearContext, false);
  // Once all is being skipped, holding the button has nothing more to do.
  if (UICommonSkipButton* skip = _skipButton.Get()) skip->SetEnableLongClick(!_isAllSkip);
}

void RewardStepRunner::OpenDirecting(const DirectingData& source) {
  DropDirecting();
  // Read after DropDirecting has raised it. If this directing opens with serial 4, its end raises
  // the serial to 5, and a second or late event still carrying 4 is ignored.
  const int serial = _directingSerial;
  engine::Ref<RewardStepRunner> self(this, &StepView());
  DirectingData data = source;
  data.closeEvent = [self, serial](const std::string& context) {
    if (self && !self->_isDestroy && self->_directingSerial == serial) self->OnAnimationEnd(context);
  };
  // Only the appear directing hands its loaded object to the window.
  if (data.context == _appearContext) {
    data.onLoadedEvent = [self, serial](const std::string& context, engine::SceneObject* loaded) {
      if (self && self->_directingSerial == serial) self->OnAppearLoaded(context, loaded);
    };
  }
  _directingContext = data.context;
  _directingUI = TutorialsFace::Get().ShowDirectUI(data, _directingRoot.Get());
  // A directing that cannot open would leave the steps waiting for its end:
  // it ends at once.
  if (_directingUI == 0 && _directingSerial == serial) OnAnimationEnd(data.context);
}

void RewardStepRunner::OnAnimationEnd(const std::string& context) {
  if (_isDestroy) return;
  _directingUI = 0;
  // Makes any further callback of the ended directing stale, so one end moves the steps only once.
  ++_directingSerial;
  // The cover stays up until SetScreenCover(false) is called, as StartResultTimers does for the
  // result.
  SetScreenCover(true);
  // A context that is neither of the two moves no step.
  if (context == kOpeningContext) {
    SetStep(Step::Appear);
  } else if (context == _appearContext) {
    SetStep(Step::Show);
  }
}

void RewardStepRunner::DropDirecting() {
  // The handle is cleared and the serial raised before the hiding, because hiding may report the
  // end at once; that event then carries an old serial and is ignored.
  const int handle = _directingUI;
  _directingUI = 0;
  ++_directingSerial;
  if (handle != 0) TutorialsFace::Get().HideDirectUI(handle);
}

void RewardStepRunner::ShowOnlyNamed(engine::Transform& parent, const std::string& family, const std::string& wanted) {
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::Transform* child = parent.GetChild(i);
    const std::string& name = child->sceneObject()->name();
    // The family matches as part of a name, the wanted name only as a whole: with family "Grade"
    // and wanted "Grade3", "Grade1" is hidden, "Grade3" shown and "Title" left as it is.
    if (name.find(family) != std::string::npos) child->sceneObject()->SetActive(name == wanted);
    ShowOnlyNamed(*child, family, wanted);
  }
}

// ---- steps ----

void RewardStepRunner::SetStage(Stage stage) {
  // Each stage shows its own root and hides the other two, so a new stage has to be considered in
  // every line below.
  _background = stage;
  const bool hud = stage != Stage::CutScene;
  Core::UI::Manager::SetEnableHud(hud, Core::UI::LayerCanvasEnableType::DRAW_REWARD);
  if (UIManager* ui = UIManager::Instance()) ui->SetViewCanvas(UICanvasType::Contents, hud, MirelActiveStatus::None);
  SetShown(_imageBackground.Get(), stage == Stage::Result);
  if (engine::SceneObject* directing = _directingRoot.Get()) directing->SetActive(stage == Stage::CutScene);
  if (engine::SceneObject* show = ShowRoot()) show->SetActive(stage == Stage::Show);
  SetShown(_resultRootAnimator.Get(), stage == Stage::Result);
}

void RewardStepRunner::SetStep(Step step) {
  // Stored before the step is entered, because entering can call SetStep again: with no rewards,
  // Appear moves on to Result inside the same call, and the inner step must be the one that
  // remains.
  _curState = step;
  switch (step) {
    case Step::Opening:
      SetStage(Stage::CutScene);
      OpenDirecting(_openingDirectData);
      break;
    case Step::Appear:
      EnterAppear();
      break;
    case Step::Show:
      EnterShow();
      break;
    case Step::Result:
      SetSkipButtonShown(false);
      EnterResult();
      break;
  }
}

void RewardStepRunner::EnterAppear() {
  // With the skip on, the rewards below the high grade are passed over.
  const int count = StepCount();
  while (_isAllSkip && _curIndex < count && !IsHighGrade(_curIndex)) ++_curIndex;
  // With the skip on and only the second of three rewards of high grade, index 0 is passed over, 1
  // appears, and the next Advance runs the index on to 3 and ends here. Without any rewards the
  // first entry ends here.
  if (_curIndex >= count) {
    if (IsSingleShow()) {
      FinishSingleShow();
    } else {
      SetStep(Step::Result);
    }
    return;
  }
  // The show has to be ready before the directing opens, since its loaded or end event may follow
  // at once.
  PrepareAppear(_curIndex);
  SetStage(Stage::CutScene);
  OpenDirecting(_appearDirectingData);
}

void RewardStepRunner::Advance() {
  // The index may reach the count here; EnterAppear checks it before using it.
  ++_curIndex;
  SetStep(Step::Appear);
}

// ---- the result ----

void RewardStepRunner::StartResultTimers() {
  engine::Button* ok = _buttonOk.Get();
  if (ok) ok->SetInteractable(false);
  // A delay left from an earlier call would otherwise enable the button too soon.
  StopConfirmDelay();
  // The button may be gone when the timer ends, so the timer holds a reference and tests it.
  engine::Ref<engine::Button> okRef(ok);
  // Milliseconds to seconds: a value of 2000 waits 2 seconds.
  const float delay = static_cast<float>(ContentRowsFace::Get().GetValueById(kConfirmDelaySystemValue)) * 0.001f;
  _buttonHash = MirelTimerEvent::PlayOneShot(&StepView(), 0.0f, delay, nullptr, MirelTimerEvent::FinishEvent([okRef] {
    if (engine::Button* button = okRef.Get()) button->SetInteractable(true);
  }));
  // Restarted, so the input unblocks a full delay after the latest opening of the result.
  if (_resultRoutine.IsRunning()) StepView().StopRoutine(_resultRoutine);
  _resultRoutine = StepView().StartRoutine(ResultUnblock());
  SetScreenCover(false);
}

engine::Routine RewardStepRunner::ResultUnblock() {
  co_await engine::Seconds(kResultUnblockDelay);
  OnResultSettled();
  InputCameraFace::Get().SetBlockAllInput(false);
}

void RewardStepRunner::StopConfirmDelay() {
  // An empty hash means that no delay was started or that it was already stopped, so each way of
  // closing can call this without asking first.
  if (_buttonHash.empty()) return;
  MirelTimerEvent::Stop(_buttonHash, false);
  _buttonHash.clear();
}

// ---- buttons ----

void RewardStepRunner::OnClickSkip() {
  if (_directingUI != 0) {
    // The directing's own end moves the steps on; one that ends without
    // calling back is ended here.
    const int serial = _directingSerial;
    // Copied, because an end reported during the hiding can open the next directing and overwrite
    // the member.
    const std::string context = _directingContext;
    TutorialsFace::Get().HideDirectUI(_directingUI);
    // OnAnimationEnd raises the serial, so an unchanged one shows that hiding reported no end.
    // Ending it again regardless would pass over a step.
    if (_directingSerial == serial) OnAnimationEnd(context);
    return;
  }
  Advance();
}

void RewardStepRunner::OnClickAllSkip() {
  SetSkipButtonShown(false);
  // Set before the switch, since EnterAppear reads it to pass over the lower rewards.
  _isAllSkip = true;
  InputCameraFace::Get().SetStopAudioActive(true);
  // The hidden directing's end must not move the steps: the switch below does.
  DropDirecting();
  if (IsSingleShow()) {
    Hide();
    return;
  }
  switch (_curState) {
    case Step::Show:
      // The current reward has had its show, so the search goes on from the next one.
      Advance();
      break;
    case Step::Appear:
      // A high grade reward loses only the rest of its appear directing and still gets its show.
      if (IsHighGrade(_curIndex)) {
        SetStep(Step::Show);
      } else {
        Advance();
      }
      break;
    case Step::Opening:
      // The index is not raised, because the current reward has not been tested yet; EnterAppear
      // does that.
      SetStep(Step::Appear);
      break;
    case Step::Result:
      break;
  }
}

void RewardStepRunner::Hide() {
  // While the application quits or restarts, none of the services below are touched.
  if (MirelHelper::isApplicationQuit || MirelHelper::isRestartApp() || MirelHelper::isClosingApp()) return;
  HudFace::Get().SetLeftMessageStop(false);
  RewardManager::SetPlaying(false);
  if (UIManager::CheckInstantiation()) TooltipsFace::Get().HideAllTooltip();
  if (engine::Button* ok = _buttonOk.Get()) ok->SetInteractable(false);
  // Taken out and emptied before the call, so a Hide from inside the callback does not run it
  // again. The explicit null is needed because a moved-from std::function may still hold
  // something.
  std::function<void()> onClose = std::move(_OnCloseEvent);
  _OnCloseEvent = nullptr;
  if (onClose) onClose();
  StopConfirmDelay();
  DropDirecting();
  if (UIManager* ui = UIManager::Instance()) ui->SetViewCanvas(UICanvasType::Contents, true, MirelActiveStatus::None);
  RevertCameraLayers();
  // Comes last, after all that still uses the window's parts.
  StepView().Close();
}

// ---- helpers ----

void RewardStepRunner::SetCameraLayers(const std::vector<std::string>& layers) {
  // Without a game camera nothing is changed and the flag stays off, so no revert follows. A
  // second call before the revert is ignored.
  if (_cameraLayerSet || !InputCameraFace::Get().GameCameraPosition()) return;
  InputCameraFace::Get().SetCameraLayer(layers);
  _cameraLayerSet = true;
}

void RewardStepRunner::RevertCameraLayers() {
  // Hide and LeaveScreen both call this; the flag lets only the first of them revert the layers.
  if (!_cameraLayerSet) return;
  _cameraLayerSet = false;
  InputCameraFace::Get().RevertCameraLayer();
}

void RewardStepRunner::SetScreenCover(bool shown) { SetShown(_imageScreenCover.Get(), shown); }

void RewardStepRunner::SetSkipButtonShown(bool shown) { SetShown(_skipButton.Get(), shown); }
