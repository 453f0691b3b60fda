/*
 * Shows the split download's progress during the prologue and reports its completion.
 * ChangePrologueUI paints the current state once and adds a listener only if a download or unpack
 * is running; further changes then arrive through OnDownloadStateChanged. Reaching the completed
 * state may also open the prologue portal. The listener captures the gauge, so it has to be
 * removed before the gauge goes.
 */
#include "combat/ui/hud/UISkillHUDDownloadGauge.h"

#include <optional>

#include <fmt/format.h>

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/ActorsFace.h"
#include "services/AssetsFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/WorldFace.h"

namespace {

using State = AssetsFace::DownloadState;

// The prologue's exit in the player's capsule opens once every split
// download is in.
void OpenProloguePortal() {
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<MirelActorInfo> self = actors.GetActor(actors.ControlActorId());
  // The capsule id comes from the player's actor, so without that actor no portal can be named.
  if (!self) return;
  WorldFace::Get().SetPortalOpenOfType(self->curCUID, MirelPortalIdent::EVENT_OPEN_JUMP_DLCOMPLETE, true);
}

}  // namespace

UISkillHUDDownloadGauge::~UISkillHUDDownloadGauge() { RemoveDownloadEvent(); }

void UISkillHUDDownloadGauge::ChangePrologueUI(bool value) {
  engine::SceneObject* object = _downloadObject.Get();
  if (!value) {
    if (object) object->SetActive(false);
    return;
  }
  const bool split = MirelHelper::IsSplitDownloadMode();
  if (object) object->SetActive(split);
  AssetsFace& assets = AssetsFace::Get();
  // With no split download there is nothing to wait for, so completion is reported at once and
  // neither painting nor listening follows.
  if (!split) {
    assets.ReportDownloadCompleted();
    return;
  }
  const DownloadProgress progress = assets.CurDownloadProgress();
  // Painting comes before listening, so the gauge shows the present state without waiting for the
  // next event. A download that is already complete is also reported through this call.
  OnDownloadStateChanged(progress);
  if (progress.state == State::Download || progress.state == State::Unzip) {
    HudFace::Get().OpenTopMessageByKey("resource_download_desc");
    SetDownloadEvent();
  }
}

std::string UISkillHUDDownloadGauge::PercentText(const DownloadProgress& data) {
  switch (data.state) {
    case State::Download:
      // percent is a fraction: 0.125 becomes "DL:12.5%" here, and the gauge takes the same 0.125
      // as its fill.
      return fmt::format("DL:{:.1f}%", data.percent * 100.0f);
    case State::Unzip:
      return fmt::format("EX:{:.1f}%", data.percent * 100.0f);
    case State::Download_Completed:
      return "DL:100%";
    case State::All_Completed:
      return StringsFace::Text("comn_complete");
    default:
      return "0%";
  }
}

void UISkillHUDDownloadGauge::OnDownloadStateChanged(const DownloadProgress& data) {
  float fill = 0.0f;
  switch (data.state) {
    case State::Download:
    case State::Unzip:
      fill = data.percent;
      break;
    case State::Download_Completed:
      fill = 1.0f;
      HudFace::Get().OpenTopMessageByKey("resource_download_complete");
      break;
    case State::All_Completed:
      fill = 1.0f;
      OnAllCompleted();
      break;
    // Other states leave the fill at 0, matching the "0%" text.
    default:
      break;
  }
  if (engine::RichTextLabel* text = _downloadPercentText.Get()) text->SetText(PercentText(data));
  if (engine::Image* gauge = _downloadGauge.Get()) gauge->SetFillAmount(fill);
}

void UISkillHUDDownloadGauge::OnAllCompleted() {
  AssetsFace& assets = AssetsFace::Get();
  assets.ReportDownloadCompleted();
  if (assets.ProloguePortalOpenServerValue()) OpenProloguePortal();
}

void UISkillHUDDownloadGauge::SetDownloadEvent() {
  // A second entry into the prologue must not add a second listener, since one token can remove
  // just one.
  if (_registered) return;
  _token = AssetsFace::Get().AddDownloadProgressEvent(
      [this](const DownloadProgress& data) { OnDownloadStateChanged(data); });
  // The flag follows the token, so a registration that gave no valid token can be tried again.
  _registered = static_cast<bool>(_token);
}

void UISkillHUDDownloadGauge::RemoveDownloadEvent() {
  // The destructor and the panel's teardown both come through here, so repeated calls have to do
  // nothing.
  if (!_registered) return;
  _registered = false;
  AssetsFace::Get().RemoveDownloadProgressEvent(_token);
  _token = {};
}

void UISkillHUDDownloadGauge::OnClickDownload() { AssetsFace::Get().ShowDownloadPopup(true, nullptr); }
