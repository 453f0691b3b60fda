#include "core/MirelExitPopupService.h"

#include <algorithm>

#include "core/MainSceneServices.h"
#include "core/MirelCommon.h"
#include "core/MirelHelper.h"
#include "core/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

bool MirelExitPopupService::IsMainOrLoadingMode() {
  const int mode = SceneLoader::CurGameMode();
  return mode == MirelCommon::GameMode::Main || mode == MirelCommon::GameMode::Loading;
}

bool MirelExitPopupService::HasMainScene() { return static_cast<bool>(MirelHelper::mirelMainScene); }

bool MirelExitPopupService::IsLoadingScreenShowing() { return HasMainScene() && loadingScreenShowing; }

bool MirelExitPopupService::IsPopup(std::string_view guid) { return MainSceneServices::Get().IsPopup(std::string(guid)); }

void MirelExitPopupService::Hide(std::string_view guid) {
  auto& popups = MainSceneServices::Get().popups;
  popups.erase(std::remove_if(popups.begin(), popups.end(), [guid](const auto& p) { return p.guid == guid; }),
               popups.end());
}

void MirelExitPopupService::Show(const Request& request) {
  MainSceneServices::Popup popup;
  popup.text = request.contents;
  popup.guid = request.guid;
  popup.onConfirm = request.onPositive;
  popup.onClose = request.onNegative;
  MainSceneServices::Get().ShowPopup(std::move(popup));
}

void MirelExitPopupService::SendExitApp(int reason) {
  if (SendExitRequest) SendExitRequest(reason);
  MirelSceneBehaviour* host = MirelHelper::mirelMainScene;
  if (!host) {
    MirelHelper::CloseApp();
    return;
  }
  host->StartRoutine([]() -> engine::Routine {
    co_await engine::RealSeconds(LocalQuitDelaySeconds);
    if (!MirelHelper::isClosingApp()) {
      engine::Log::Info("MirelExitPopupService", "no exit push from the server; quitting");
      MirelHelper::CloseApp();
    }
  });
}

void MirelExitPopupService::QuitApplication() { MirelHelper::CloseApp(); }
