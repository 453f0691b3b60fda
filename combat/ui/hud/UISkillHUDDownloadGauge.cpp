#include "combat/ui/hud/UISkillHUDDownloadGauge.h"

#include <fmt/format.h>

#include "actor/MirelControlActor.h"
#include "assets/AssetBundleDownloadManager.h"
#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/AssetsFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "world/capsule/MirelCapsule.h"
#include "world/capsule/MirelCapsuleManager.h"
#include "world/portal/MirelPortalIdentifier.h"

namespace {

using State = ASSETBUNDLE::DOWNLOAD::DownloadState;

AssetBundleDownloadManager* Manager() {
  return AssetBundleDownloadManager::IsCheckInstance() ? AssetBundleDownloadManager::Instance() : nullptr;
}

// The prologue's exit in the player's capsule opens once every split
// download is in.
void OpenProloguePortal() {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self || !MirelCapsuleManager::IsCheckInstance()) return;
  MirelCapsule* capsule = MirelCapsuleManager::Instance()->FindLoadedCapsule(self->CurCUID());
  MirelPortalIdentifier* portal = capsule ? capsule->GetPortalIdent(PortalType::EVENT_OPEN_JUMP_DLCOMPLETE) : nullptr;
  if (portal) portal->SetIsOpen(true);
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
  if (!split) {
    AssetBundleDownloadManager::SendDownloadCompleted();
    return;
  }
  AssetBundleDownloadManager* manager = Manager();
  if (!manager) return;
  OnDownloadStateChanged(manager->CurStateData());
  const State state = manager->CurStateData().State;
  if (state == State::Download || state == State::Unzip) {
    HudFace::Get().OpenTopMessageByKey("resource_download_desc");
    SetDownloadEvent();
  }
}

std::string UISkillHUDDownloadGauge::PercentText(const DownloadStateData& data) {
  switch (data.State) {
    case State::Download:
      return fmt::format("DL:{:.1f}%", data.Percent * 100.0f);
    case State::Unzip:
      return fmt::format("EX:{:.1f}%", data.Percent * 100.0f);
    case State::Download_Completed:
      return "DL:100%";
    case State::All_Completed:
      return StringsFace::Text("comn_complete");
    default:
      return "0%";
  }
}

void UISkillHUDDownloadGauge::OnDownloadStateChanged(const DownloadStateData& data) {
  float fill = 0.0f;
  switch (data.State) {
    case State::Download:
    case State::Unzip:
      fill = data.Percent;
      break;
    case State::Download_Completed:
      fill = 1.0f;
      HudFace::Get().OpenTopMessageByKey("resource_download_complete");
      break;
    case State::All_Completed:
      fill = 1.0f;
      OnAllCompleted();
      break;
    default:
      break;
  }
  if (engine::RichTextLabel* text = _downloadPercentText.Get()) text->SetText(PercentText(data));
  if (engine::Image* gauge = _downloadGauge.Get()) gauge->SetFillAmount(fill);
}

void UISkillHUDDownloadGauge::OnAllCompleted() {
  AssetBundleDownloadManager::SendDownloadCompleted();
  AssetBundleDownloadManager* manager = Manager();
  if (manager && manager->ProloguePortalOpenServerValue) OpenProloguePortal();
}

void UISkillHUDDownloadGauge::SetDownloadEvent() {
  AssetBundleDownloadManager* manager = Manager();
  if (_registered || !manager) return;
  _token = manager->AddStateChangeEvent([this](const DownloadStateData& data) { OnDownloadStateChanged(data); });
  _registered = true;
}

void UISkillHUDDownloadGauge::RemoveDownloadEvent() {
  if (!_registered) return;
  _registered = false;
  if (AssetBundleDownloadManager* manager = Manager()) manager->RemoveStateChangeEvent(_token);
}

void UISkillHUDDownloadGauge::OnClickDownload() { AssetsFace::Get().ShowDownloadPopup(true, nullptr); }
