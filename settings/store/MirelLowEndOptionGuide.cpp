/*
 * Adds up the length of consecutive slow frames and, when the stretch is long enough, offers the
 * lowest graphics level. ManualUpdate drives it all: it filters the frame, keeps the running time
 * in a shared state and calls ShowPopup at most once while that state lasts.
 */
#include "settings/store/MirelLowEndOptionGuide.h"

#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "engine/core/ResettingState.h"
#include "engine/io/Prefs.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "settings/store/MirelSetting.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"

namespace {

struct GuideState {
  float _lowFrameRateTime = 0.0f;
  bool _hasTriggered = false;
};

GuideState& MirelLowEndOptionGuideState() { return engine::ResettingState<GuideState>(); }

bool AtLowestLevel() {
  // With no settings object the level counts as not lowest, so the watch goes on.
  const MirelSetting* setting = MirelSetting::IsCheckInstance() ? MirelSetting::Instance() : nullptr;
  return setting != nullptr && setting->GraphicsLevel() == MirelSetting::QualityLevel::LOWEST;
}

}  // namespace

float MirelLowEndOptionGuide::LowFrameRateTime() { return MirelLowEndOptionGuideState()._lowFrameRateTime; }
bool MirelLowEndOptionGuide::HasTriggered() { return MirelLowEndOptionGuideState()._hasTriggered; }

bool MirelLowEndOptionGuide::IsIngamePlay() {
  // The reconnect wait is no play: its frames say nothing of the device.
  auto* main = dynamic_cast<MirelMainScene*>(MirelHelper::mirelMainScene.Get());
  // When the scene is absent or of another type the cast gives null, and only touch and sleep mode
  // decide.
  if (main && main->IsLoadingTimer()) return false;
  return InputCameraFace::Get().IsCanTouch() && !HudFace::Get().IsSleepModeShown();
}

void MirelLowEndOptionGuide::ManualUpdate(float deltaTime) {
  GuideState& s = MirelLowEndOptionGuideState();
  // These returns leave the counted time as it stands; only the branch below sets it back to zero.
  if (MirelHelper::isApplicationQuit || MirelHelper::isClosingApp() || s._hasTriggered || AtLowestLevel()) return;
  // A frame of no length counts as fast: it gives no rate to judge.
  const bool lowFrame = deltaTime > 0.0f && _thresholdFrameRate >= 1.0f / deltaTime;
  // A frame of 0.0625 s is 16 per second and counts; one of 0.05 s is 20 and starts the stretch
  // over.
  if (!lowFrame || !IsIngamePlay()) {
    s._lowFrameRateTime = 0.0f;
    return;
  }
  s._lowFrameRateTime += deltaTime;
  if (s._lowFrameRateTime < _checkDuration) return;
  // Holding the time at the limit lets the next slow frame try again while another popup is
  // showing; a fast frame in that wait still loses the stretch.
  s._lowFrameRateTime = _checkDuration;
  if (UIPopupManager::IsShowing()) return;
  // Marked before ShowPopup, so an offer held back by the stored preference also uses up the
  // single trigger.
  s._hasTriggered = true;
  ShowPopup();
}

void MirelLowEndOptionGuide::ShowPopup() {
  if (engine::Prefs::Instance().GetInt(kAskToggleKey, 0) != 0) return;
  using Color = PopupDataContext::BUTTON_COLOR;
  UIPopupManager::Show(PopupDataContext::Pop()
                           ->SetContentsByKey("comn_performance_low_warning")
                           ->SetAskToggle(kAskToggleKey)
                           ->SetNegativeAction([] {}, std::nullopt, std::nullopt, true, Color::RED)
                           ->SetPositiveAction(
                               [] {
                                 if (MirelSetting* setting = MirelSetting::Instance())
                                   setting->SetGraphicsLevel(MirelSetting::QualityLevel::LOWEST);
                               },
                               std::nullopt, std::nullopt, true, Color::BLUE)
                           ->SetModal(false));
}
