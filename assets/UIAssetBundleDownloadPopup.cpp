/*
 * Drives the download popup: it turns the download manager's state reports into texts, gauge and
 * buttons on a view, and tells the opener how the download ended. OnBecameActive subscribes to the
 * manager and OnBecameInactive ends that. Show forgets what was last seen and draws the current
 * state; after that OnDownloadStateChanged does the updates. The fields for the last state,
 * progress and sizes filter out repeated reports, and _lastDisplayText mirrors the description on
 * screen. OnFrame closes the popup when the play scene does not allow it.
 */
#include "assets/UIAssetBundleDownloadPopup.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetBundleDownloadManager.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"

namespace ASSETBUNDLE::DOWNLOAD {

using Label = IAssetBundleDownloadPopupView::Label;

UIAssetBundleDownloadPopup::UIAssetBundleDownloadPopup(IAssetBundleDownloadPopupView& view,
                                                       IAssetBundleDownloadPopupHost& host)
    : view_(view), host_(host) {}

// The manager's listener captures this, so the subscription must end before the object does. After
// an earlier OnBecameInactive the handle is already empty and there is nothing to remove.
UIAssetBundleDownloadPopup::~UIAssetBundleDownloadPopup() { OnBecameInactive(); }

void UIAssetBundleDownloadPopup::Show(bool isPrologueMode, CloseCallback callback) {
  OnCloseEvent = std::move(callback);
  failureReported_ = false;
  // The popup may already be open (one at a time) and have handled the
  // report this Show now waits for: the next report is taken as a first
  // one, so that an opener waiting for the end is not left waiting.
  _lastState = DownloadState::None;
  // Lies outside the clamped range 0 to 1, so the first report differs by at least 1 and passes
  // the repeat check.
  _lastProgress = -1.0f;
  _lastCur = -1;
  _lastTotal = -1;
  InitControl();
  _isPrologueMode = isPrologueMode;
  view_.SetRootAnchoredPosition(_rootVectorPos[isPrologueMode ? 1 : 0]);
  if (!isPrologueMode) {
    view_.SetButtonGroupActive(true);
    view_.SetCancelButtonActive(true);
    view_.SetOkButtonActive(false);
  } else {
    view_.SetButtonGroupActive(false);
  }
  // Comes last, because a download already in All_Completed hides the button group that was
  // switched on above.
  SetDownloadState();
}

void UIAssetBundleDownloadPopup::InitControl() {
  // Runs once until OnFrame clears the flag; the next Show then reads the texts again.
  if (_isInit) return;
  _isInit = true;
  view_.SetText(Label::Title, host_.Text("popUp_resource_download_title"));
  view_.SetText(Label::Ok, host_.Text("popUp_btn_confirm"));
  view_.SetText(Label::Cancel, host_.Text("comn_end"));
  view_.SetText(Label::Message, host_.Text("popUp_resource_download_warning"));
  FORMAT_REMAIN_TIME = host_.Text("popUp_resource_download_remaining_time");
  FORMAT_DOWNLOAD_SPEED = host_.Text("popUp_resource_download_speed");
  STR_UNZIP = host_.Text("popUp_resource_download_unzip");
  SetDescription("");
  view_.SetText(Label::Speed, "");
  view_.SetText(Label::RemainTime, "");
  IAssetBundleDownloadPopupView::ClickHandlers handlers;
  handlers.onClose = [this] { OnClickClose(); };
  handlers.closeSound = EngineEventExtensions::PlainSoundPath(UISoundType::PopupClose);
  handlers.onOk = [this] { OnClickOk(); };
  handlers.okSound = EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick);
  handlers.onCancel = [this] { OnClickCancel(); };
  handlers.cancelSound = EngineEventExtensions::PlainSoundPath(UISoundType::ButtonCancel);
  view_.SetClickHandlers(std::move(handlers));
  view_.SetCancelButtonActive(false);
  view_.SetGauge(0.0f);
}

void UIAssetBundleDownloadPopup::SetDownloadState() {
  AssetBundleDownloadManager* manager = AssetBundleDownloadManager::Instance();
  if (!manager) return;
  const DownloadStateData& data = manager->CurStateData();
  view_.SetGauge(data.Percent);
  // Cleared first, since None and Download_Completed set no message and would otherwise keep the
  // previous one.
  view_.SetText(Label::Message, "");
  view_.SetInfoActive(true);
  if (view_.HasAnimator()) view_.PlayAnimator(data.State == DownloadState::All_Completed ? "end" : "idle");
  switch (data.State) {
    case DownloadState::Check:
    case DownloadState::Download: view_.SetText(Label::Message, host_.Text("popUp_resource_download_warning")); break;
    case DownloadState::Unzip: view_.SetText(Label::Message, STR_UNZIP); break;
    case DownloadState::All_Completed:
      view_.SetText(Label::Message, host_.Text("resource_all_complete"));
      if (!_isPrologueMode) {
        view_.SetButtonGroupActive(false);
        view_.SetCancelButtonActive(false);
      }
      break;
    case DownloadState::None:
    case DownloadState::Download_Completed: break;
  }
  view_.SetCloseButtonsActive(_isPrologueMode);
}

void UIAssetBundleDownloadPopup::Hide() { host_.CloseAllPopups(); }

bool UIAssetBundleDownloadPopup::CheckValid() {
  // The four checks below count only while the play scene is loaded.
  if (!host_.IsPlaySceneLoaded()) return true;
  return !(host_.IsPlayTouchBlocked() || host_.IsPartyInvitationShowing() || host_.IsFindUserPopupShowing() ||
           host_.IsTutorialPlaying());
}

void UIAssetBundleDownloadPopup::OnClickOk() {
  AssetBundleDownloadManager* manager = AssetBundleDownloadManager::Instance();
  // Unzipping starts only from a finished download; a click in another state does nothing.
  if (!manager || manager->CurStateData().State != DownloadState::Download_Completed) return;
  manager->SetDownloadState(DownloadState::Unzip);
  view_.SetOkButtonActive(false);
  view_.SetButtonGroupActive(false);
}

void UIAssetBundleDownloadPopup::OnClickCancel() { host_.ExitGame(); }

void UIAssetBundleDownloadPopup::OnClickClose() { Hide(); }

void UIAssetBundleDownloadPopup::OnBecameActive() {
  SingleInstance<UIAssetBundleDownloadPopup>::Set(this);
  // A second activation in a row must not subscribe twice. With no manager the handle stays empty,
  // so a later activation tries again.
  if (listener_) return;
  if (AssetBundleDownloadManager* manager = AssetBundleDownloadManager::Instance()) {
    listener_ = manager->AddStateChangeEvent([this](const DownloadStateData& d) { OnDownloadStateChanged(d); });
  }
}

void UIAssetBundleDownloadPopup::OnBecameInactive() {
  SingleInstance<UIAssetBundleDownloadPopup>::Release(this);
  if (!listener_) return;
  // The pointer from Instance() is used unchecked, so this test comes first. The handle is cleared
  // either way.
  if (AssetBundleDownloadManager::IsCheckInstance()) {
    AssetBundleDownloadManager::Instance()->RemoveStateChangeEvent(listener_);
  }
  listener_ = {};
}

void UIAssetBundleDownloadPopup::OnFrame() {
  if (_isInit && !CheckValid()) {
    // Cleared before hiding, so the popups are closed once and not again on the following frames.
    _isInit = false;
    Hide();
  }
}

std::string UIAssetBundleDownloadPopup::RemainTimeText(float eta) {
  if (eta <= 0.0f) return {};
  CountdownText::UnitStyle style;
  style.atLeastOneMinute = true;
  style.text = [this](std::string_view key) { return host_.Text(key); };
  return CompositeFormat::Format(FORMAT_REMAIN_TIME, {CountdownText::Format(eta, style)});
}

void UIAssetBundleDownloadPopup::WriteDownloadTexts(float percent, const DownloadStateData& data) {
  std::string speed;
  // Both limits are exclusive: 2621440 prints as 2.50 MB/s, while exactly 1048576 prints as
  // 1024.00 KB/s.
  if (data.Speed > 1048576.0f) {
    speed = CompositeFormat::Format("{0:F2} MB/s", {data.Speed / 1048576.0f});
  } else if (data.Speed > 1024.0f) {
    speed = CompositeFormat::Format("{0:F2} KB/s", {data.Speed / 1024.0f});
  } else {
    speed = CompositeFormat::Format("{0:F2} B/s", {data.Speed});
  }
  view_.SetText(Label::RemainTime, RemainTimeText(data.Eta));
  // With percent 0.25, Current 26214400 and Total 104857600 this reads 25.00% (25.00MB/100.00MB).
  SetDescription(CompositeFormat::Format("{0:F2}% ({1:F2}MB/{2:F2}MB)",
                                        {percent * 100.0f, static_cast<float>(data.Current) / 1048576.0f,
                                         static_cast<float>(data.Total) / 1048576.0f}));
  view_.SetText(Label::Speed, CompositeFormat::Format(FORMAT_DOWNLOAD_SPEED, {speed}));
  view_.SetGauge(percent);
}

// The composed texts are not written again while the description shows
// them. What the description shows is tracked through every write, the
// progress texts included: otherwise a second failure after a restarted
// step's progress would be taken for the one still on screen, and the
// failure would not be shown.
void UIAssetBundleDownloadPopup::ShowComposedText(float percent, const std::string& text) {
  if (text == _lastDisplayText) return;
  view_.SetGauge(percent);
  SetDescription(text);
}

void UIAssetBundleDownloadPopup::SetDescription(const std::string& text) {
  view_.SetText(Label::Desc, text);
  _lastDisplayText = text;
}

void UIAssetBundleDownloadPopup::OnDownloadStateChanged(const DownloadStateData& data) {
  // Compared before _lastState is updated below. Blanking the description also empties
  // _lastDisplayText, so a text shown in the previous state can be written again.
  if (data.State != _lastState) {
    view_.SetGauge(0.0f);
    SetDescription("");
    view_.SetText(Label::Speed, "");
    view_.SetText(Label::RemainTime, "");
    SetDownloadState();
  }
  const float percent = std::clamp(data.Percent, 0.0f, 1.0f);
  const bool failed = data.Result == StateResult::Failed;
  // A failure always passes. A dropped report leaves _lastProgress alone, so small steps add up:
  // after 0.5 is shown, 0.5006 is dropped but 0.5012 passes, even with the same sizes.
  if (!failed && data.State == _lastState && std::fabs(percent - _lastProgress) <= 0.001f && data.Current == _lastCur &&
      data.Total == _lastTotal) {
    return;
  }
  _lastState = data.State;
  _lastProgress = percent;
  _lastCur = data.Current;
  _lastTotal = data.Total;
  std::string sb;

  if (failed) {
    sb = host_.Text("systemMsg_network_error");
    // The opener hears of a failure once per Show, while later failures still reach the text
    // below.
    if (!failureReported_) {
      failureReported_ = true;
      if (OnCloseEvent) OnCloseEvent(false);
    }
    ShowComposedText(percent, sb);
    return;
  }
  switch (data.State) {
    case DownloadState::Check:
      SetDescription(CompositeFormat::Format("{0:F2}%", {percent * 100.0f}));
      view_.SetGauge(percent);
      return;
    case DownloadState::Download: WriteDownloadTexts(percent, data); return;
    case DownloadState::Download_Completed:
      sb = host_.Text("resource_download_complete");
      if (_isPrologueMode) {
        // The OK button sits in the button group, which prologue mode hides.
        view_.SetButtonGroupActive(true);
        view_.SetOkButtonActive(true);
      }
      break;
    case DownloadState::Unzip:
      // Current and Total are printed as plain numbers here, not as MB: 0.5 with 3 of 6 gives
      // 50.00% (3/6).
      SetDescription(CompositeFormat::Format("{0:F2}% ({1}/{2})", {percent * 100.0f, data.Current, data.Total}));
      view_.SetGauge(percent);
      return;
    case DownloadState::All_Completed:
      // An identical repeat is stopped by the check above, so it does not call the opener again.
      if (OnCloseEvent) OnCloseEvent(true);
      break;
    case DownloadState::None: break;
  }
  // For All_Completed and None sb is empty. Right after a state change the description is empty as
  // well, so nothing is written and the gauge keeps its value.
  ShowComposedText(percent, sb);
}

}  // namespace ASSETBUNDLE::DOWNLOAD
