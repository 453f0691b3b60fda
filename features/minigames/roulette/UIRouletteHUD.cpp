/*
 * Drives the panel a player sees at a roulette table. A table state comes in through SetStatusUI,
 * which ends the running countdown, writes the bet amounts and then picks the message, the slide
 * of the chip buttons and the result display. Awake wires the exit button and the chip toggles and
 * starts a routine that reads the slide's two end positions at the end of the frame; a slide asked
 * for before that is kept and run then. OnEnable and OnDisable swap the field HUD canvas and tie
 * the owned-chips label to the coin observer. BuildTemplate constructs the object tree that the
 * other methods reach through the panel's references.
 */
#include "features/minigames/roulette/UIRouletteHUD.h"

#include <charconv>

#include "core/MirelPlayer.h"
#include "core/MoneyType.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/minigames/roulette/MirelChipType.h"
#include "features/minigames/roulette/MirelRouletteModeHost.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/PrivateLandFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UICanvasType.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/UISoundType.h"

namespace {

constexpr float kTopMessageSeconds = 3.0f;
constexpr int kTopMessageLayer = 100;

// Looks up the text for the key and fills its placeholders from args. A null label is skipped, so
// callers can pass a reference's Get() unchecked.
void Write(engine::RichTextLabel* label, std::string_view key, const std::vector<CompositeFormat::Arg>& args) {
  if (label) label->SetText(CompositeFormat::Format(StringsFace::Text(key), args));
}

// Without a UI manager this does nothing, so the panel can be enabled, disabled and destroyed
// while none exists.
void SetCanvas(UICanvasType type, bool shown) {
  UIFrameworkFace& ui = UIFrameworkFace::Get();
  if (ui.HasUIManager()) ui.SetViewCanvas(static_cast<int>(type), shown, 0);
}

}  // namespace

void UIRouletteHUD::Awake() {
  UiParts::Show(_rouletteMode, false);
  if (engine::Button* exit = _exitBtn.Get()) {
    EngineEventExtensions::AddListener(exit->onClick, [this] { OnClickExitBtn(); }, UISoundType::PopupClose);
  }
  WireToggles();
  SetCanvas(UICanvasType::CasinoHUD, true);
  // Until this routine has run, _isWaitFrame is false and ShowBetBtnsAnimation stores its request
  // instead of sliding.
  StartRoutine([this]() -> engine::Routine {
    co_await engine::EndOfFrame();
    TakeSlidePositions();
  });
}

void UIRouletteHUD::WireToggles() {
  _toggleArray.clear();
  engine::ToggleGroup* group = _betToggleGroup.Get();
  if (!group) return;
  // Awake has just hidden the mode root above the toggles, hence true, which includes inactive
  // children. Their order matters: toggle i gets the i-th chip value in ascending order.
  for (engine::Toggle* toggle : group->sceneObject()->GetComponentsInChildren<engine::Toggle>(true)) {
    _toggleArray.emplace_back(toggle);
  }
  // The smaller of the two counts keeps both arrays in range if a template holds more or fewer
  // toggles than there are chip values.
  const std::size_t count = std::min<std::size_t>(_toggleArray.size(), MirelChipTypes::kCount);
  for (std::size_t i = 0; i < count; ++i) {
    const std::int64_t value = MirelChipTypes::Value(MirelChipTypes::kAscending[i]);
    EngineEventExtensions::AddListener<bool>(
        _toggleArray[i]->onValueChanged,
        [this, value](bool on) {
          // The event reports switching off as well, which is no choice of a chip. Without a
          // callback the value is not stored either, so the selection stays as it was.
          if (!on || !_changeSelectBetChipEvent) return;
          _changeSelectBetChipEvent(value);
          _selectedBetAmount = value;
        },
        UISoundType::ButtonClick);
  }
  // Switches the remembered chip on again. A toggle's object name is its value in digits: with 25
  // remembered, the toggle named "25" matches. The whole name must parse, so "25x" would be passed
  // over, as would a number that does not fit 16 bits.
  for (const auto& t : _toggleArray) {
    const std::string& name = t->sceneObject()->name();
    std::int16_t value = 0;
    const auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (ec == std::errc() && ptr == name.data() + name.size() && value == _selectedBetAmount) {
      t->SetIsOn(true);
      break;
    }
  }
}

void UIRouletteHUD::TakeSlidePositions() {
  engine::Transform* start = _betChipTypeBtnsOffsetStart.Get();
  engine::Transform* target = _betChipTypeBtnsOffsetTarget.Get();
  engine::SceneObject* group = _betChipTypeBtns.Get();
  if (start) _originBetBtnsOffsetPosition = start->position();
  if (group) {
    // The buttons are placed at z 0, while the stored origin keeps the marker's own z and is what
    // a later slide out moves to.
    engine::Vector3 p = _originBetBtnsOffsetPosition;
    p.z = 0.0f;
    group->transform()->SetPosition(p);
  }
  if (target) _targetBetBtnsOffsetPosition = target->position();
  // The flag has to be set before the kept request is replayed, or ShowBetBtnsAnimation would
  // store it once more instead of sliding.
  _isWaitFrame = true;
  if (_onFinishWaitFrame) {
    const bool show = *_onFinishWaitFrame;
    _onFinishWaitFrame.reset();
    ShowBetBtnsAnimation(show);
  }
}

void UIRouletteHUD::OnEnable() {
  SetCanvas(UICanvasType::HUD, false);
  // The callback looks the panel up through a Ref instead of capturing this, so a coin change that
  // arrives once the panel is gone finds null and is dropped.
  const engine::Ref<UIRouletteHUD> self(this);
  _coinToken = MirelPlayer::GameMachineCoinObserver.Attach([self](const std::int64_t& v) {
    if (UIRouletteHUD* hud = self.Get()) hud->UpdateUserChipText(v);
  });
  _coinAttached = true;
}

void UIRouletteHUD::OnDisable() {
  SetCanvas(UICanvasType::HUD, true);
  DetachCoinObserver();
}

// The coin observer outlives the HUD: a HUD destroyed while enabled leaves it too.
void UIRouletteHUD::DetachCoinObserver() {
  // OnDisable and OnDestroy both come here. The flag makes the second call a no-op, so one token
  // is not detached twice.
  if (_coinAttached) MirelPlayer::GameMachineCoinObserver.Detach(_coinToken);
  _coinAttached = false;
}

void UIRouletteHUD::OnDestroy() {
  DetachCoinObserver();
  MirelTimerEvent::Stop(this, false);
  SetCanvas(UICanvasType::CasinoHUD, false);
}

// Slides the chip buttons in for true and out for false. While the positions are unknown just the
// latest request is kept: true followed by false ends in a slide out.
void UIRouletteHUD::ShowBetBtnsAnimation(bool value) {
  if (!_isWaitFrame) {
    _onFinishWaitFrame = value;
    return;
  }
  engine::SceneObject* group = _betChipTypeBtns.Get();
  if (!group) return;
  // A slide still under way is cancelled first, otherwise two tweens would pull the same transform
  // towards opposite ends.
  engine::Tween::Cancel(group->transform());
  engine::Tween::Move(group->transform(), value ? _targetBetBtnsOffsetPosition : _originBetBtnsOffsetPosition,
                      kSlideSeconds)
      .SetEase(engine::Ease::OutBack);
}

void UIRouletteHUD::SetStatusUI(MirelRoulette::Status status, float curDuation, float curTotalDuration,
                                int resultNumber, const std::string& resultColor, std::int64_t resultGainAmount,
                                std::int64_t bettingTotal, std::int64_t maxBetAmount) {
  // Stopped whatever the new state is, because a countdown left running would go on writing over
  // the message box, for instance during the spin.
  MirelTimerEvent::Stop(this, false);
  SetMaxBetText(maxBetAmount);
  SetTotalBetText(bettingTotal);
  switch (status) {
    case MirelRoulette::Status::BETTING: {
      ShowBetBtnsAnimation(true);
      UiParts::Show(_resultNumberRoot, false);
      engine::Ref<UIRouletteHUD> self(this);
      // The timer counts from 0 up to the time left, not the full betting time: joining 7.4
      // seconds into 20 makes a run of 12.6.
      MirelTimerEvent::PlayOneShot(this, 0.0f, curTotalDuration - curDuation,
                                   MirelTimerEvent::UpdateEvent([self](float cur, float target) {
                                     if (UIRouletteHUD* hud = self.Get()) hud->UpdateBettingTimer(cur, target);
                                   }),
                                   nullptr);
      // Shows the first number at once instead of leaving the old message up until the timer's
      // first update.
      UpdateBettingTimer(0.0f, curTotalDuration - curDuation);
      break;
    }
    case MirelRoulette::Status::ROULETTE_LAUNCH:
      ShowBetBtnsAnimation(false);
      UiParts::Show(_resultNumberRoot, false);
      SetMainMessageText(StringsFace::Text("roulette_game_msg03"));
      break;
    case MirelRoulette::Status::RESULT:
      Write(_mainMessageBoxText.Get(), "roulette_result_msg01", {resultNumber});
      ShowBetBtnsAnimation(false);
      SetResult(resultNumber, resultColor, resultGainAmount);
      break;
    case MirelRoulette::Status::STOPED: {
      PrivateLandFace& land = PrivateLandFace::Get();
      if (land.IsMineLand()) break;
      // The name is copied before leaving the mode, so the notice does not depend on what the exit
      // changes. On the player's own land the case has already ended, with neither exit nor
      // notice.
      const std::string owner = land.LandOwnerNickname();
      OnClickExitBtn();
      HudFace::Get().OpenTopMessage(CompositeFormat::Format(StringsFace::Text("roulette_game_msg08"), {owner}),
                                    kTopMessageSeconds, kTopMessageLayer);
      break;
    }
    // A state such as NONE ends the countdown and refreshes the two amounts, but leaves message,
    // buttons and result as they are.
    default:
      break;
  }
}

void UIRouletteHUD::UpdateBettingTimer(float cur, float target) {
  // The cast drops the fraction: 12.6 seconds left reads 12, and the last second of betting reads
  // 0.
  const std::int64_t left = static_cast<std::int64_t>(target - cur);
  Write(_mainMessageBoxText.Get(), "roulette_game_msg02", {left});
}

void UIRouletteHUD::SetResult(int resultNumber, const std::string& color, std::int64_t gainAmount) {
  UiParts::Show(_resultNumberRoot, true);
  if (engine::RichTextLabel* text = _resultNumberText.Get()) text->SetText(std::to_string(resultNumber));
  UiParts::Show(_resultNumberBackBlackImg, color == "black");
  UiParts::Show(_resultNumberBackRedImg, color == "red");
  engine::RichTextLabel* win = _resultWinText.Get();
  // A gain of zero or less hides the win text, which an earlier win may have left on, and returns
  // ahead of the fanfare.
  if (gainAmount < 1) {
    if (win) win->sceneObject()->SetActive(false);
    return;
  }
  PlatformFace::PlayIfPresent(kFanfare);
  if (!win) return;
  // The label goes on before its particles are played, since the particle object is its child and
  // is inactive along with it.
  win->sceneObject()->SetActive(true);
  MirelUtil::ShowParticlePlay(win->transform(), 0.0f, false);
  Write(win, "roulette_result_msg02", {gainAmount});
}

void UIRouletteHUD::SetTotalBetText(std::int64_t amount) {
  // The format groups thousands and keeps a lone zero: 12500 becomes "12,500" and 0 stays "0".
  Write(_totalBetText.Get(), "roulette_ui_msg03", {CompositeFormat::ToString(amount, "#,0")});
}

void UIRouletteHUD::SetMaxBetText(std::int64_t amount) {
  Write(_maxBetText.Get(), "roulette_ui_msg02", {CompositeFormat::ToString(amount, "#,0")});
}

void UIRouletteHUD::UpdateUserChipText(std::int64_t /*value*/) {
  // The observer serves as a signal and the owned items as the source, so the items must hold the
  // new count before the observer fires, or the label shows the old one.
  const std::int64_t owned = MirelPlayer::GetHaveCommonItem(MoneyType::GameMachineCoin);
  Write(_userChipCountText.Get(), "roulette_ui_msg01", {CompositeFormat::ToString(owned, "#,0")});
}

void UIRouletteHUD::OnClickExitBtn() {
  // Leaving goes through the mode host, and the panel does not close itself here; with no host the
  // press has no effect.
  if (MirelRouletteModeHost* mode = MirelRouletteModeHost::Get()) mode->ExitMode();
}

void UIRouletteHUD::SetMainMessageText(const std::string& msg) {
  if (engine::RichTextLabel* text = _mainMessageBoxText.Get()) text->SetText(msg);
}

void UIRouletteHUD::ShowRouletteMode(bool value) { UiParts::Show(_rouletteMode, value); }

void UIRouletteHUD::SetChangeSelectBetChipEvent(std::function<void(std::int64_t)> callback) {
  // Replaces the earlier callback. An empty function makes the toggles' listeners return before
  // they store a choice.
  _changeSelectBetChipEvent = std::move(callback);
}

void UIRouletteHUD::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Keeps the panel inactive until the references below are filled, because Awake reads them to
  // wire the buttons. The former state is restored as the last step.
  root.SetActive(false);
  auto* hud = root.AddComponent<UIRouletteHUD>();
  engine::Transform* t = root.transform();
  engine::SceneObject* mode = UiParts::Rect(t, "_rouletteMode", {1280, 720}, {0, 0});
  hud->_rouletteMode = mode;
  engine::Transform* m = mode->transform();
  auto* exit = UiParts::Panel(m, "_exitBtn", {140, 60}, {560, 300}, {0.45f, 0.2f, 0.25f, 1.0f});
  hud->_exitBtn = exit->sceneObject()->AddComponent<engine::Button>();
  UiParts::RichLabel(exit->transform(), "_exitBtnLabel", {140, 60}, {0, 0}, 24)->SetText("X");
  UiParts::Panel(m, "_mainMessageBox", {640, 60}, {0, 300}, {0.0f, 0.0f, 0.0f, 0.6f});
  hud->_mainMessageBoxText = UiParts::RichLabel(m, "_mainMessageBoxText", {640, 60}, {0, 300}, 30);
  hud->_userChipCountText = UiParts::RichLabel(m, "_userChipCountText", {360, 44}, {-440, 240}, 24);
  hud->_totalBetText = UiParts::RichLabel(m, "_totalBetText", {360, 44}, {-440, 196}, 24);
  hud->_maxBetText = UiParts::RichLabel(m, "_maxBetText", {360, 44}, {-440, 152}, 24);
  // The two markers set the slide's ends, 160 units apart: the buttons wait at y -460, below the
  // 720-high mode root, and open at -300.
  engine::SceneObject* start = UiParts::Rect(m, "_betChipTypeBtnsOffsetStart", {10, 10}, {0, -460});
  engine::SceneObject* target = UiParts::Rect(m, "_betChipTypeBtnsOffsetTarget", {10, 10}, {0, -300});
  hud->_betChipTypeBtnsOffsetStart = start->transform();
  hud->_betChipTypeBtnsOffsetTarget = target->transform();
  engine::SceneObject* buttons = UiParts::Rect(m, "_betChipTypeBtns", {880, 100}, {0, -300});
  hud->_betChipTypeBtns = buttons;
  hud->_betToggleGroup = buttons->AddComponent<engine::ToggleGroup>();
  for (int i = 0; i < MirelChipTypes::kCount; ++i) {
    // The digits serve as label and as object name, and WireToggles parses the name to find the
    // remembered chip; renaming these objects would break that.
    const std::string value = std::to_string(MirelChipTypes::Value(MirelChipTypes::kAscending[i]));
    // A step of 110 leaves gaps of 10 between faces 100 wide; eight of them run from -385 to 385,
    // centred in the 880-wide row.
    auto* face = UiParts::Panel(buttons->transform(), value.c_str(), {100, 100},
                                {-385.0f + 110.0f * static_cast<float>(i), 0}, {0.15f, 0.35f, 0.2f, 1.0f});
    auto* toggle = face->sceneObject()->AddComponent<engine::Toggle>();
    toggle->SetGroup(hud->_betToggleGroup.Get());
    auto* mark = UiParts::Panel(face->transform(), "checkmark", {90, 90}, {0, 0}, {0.9f, 0.75f, 0.2f, 0.6f});
    toggle->SetGraphic(mark);
    UiParts::RichLabel(face->transform(), "label", {100, 100}, {0, 0}, 28)->SetText(value);
  }
  engine::SceneObject* result = UiParts::Rect(m, "_resultNumberRoot", {200, 200}, {0, 120});
  hud->_resultNumberRoot = result;
  hud->_resultNumberBackBlackImg =
      UiParts::Panel(result->transform(), "_resultNumberBackBlackImg", {200, 200}, {0, 0}, {0.05f, 0.05f, 0.05f, 1.0f})
          ->sceneObject();
  hud->_resultNumberBackRedImg =
      UiParts::Panel(result->transform(), "_resultNumberBackRedImg", {200, 200}, {0, 0}, {0.75f, 0.1f, 0.1f, 1.0f})
          ->sceneObject();
  hud->_resultNumberText = UiParts::RichLabel(result->transform(), "_resultNumberText", {200, 200}, {0, 0}, 96);
  hud->_resultWinText = UiParts::RichLabel(result->transform(), "_resultWinText", {600, 60}, {0, -140}, 40);
  UiParts::Rect(hud->_resultWinText->transform(), "winParticle", {10, 10}, {0, 0})
      ->AddComponent<engine::ParticleSystem>();
  // Win text and result root start hidden; SetResult turns them on when there is something to
  // show.
  hud->_resultWinText->sceneObject()->SetActive(false);
  result->SetActive(false);
  root.SetActive(wasActive);
}
