/*
 * Answers the exit popup from the scene loader's mode and MirelHelper's main scene, and turns an
 * exit request into a delayed local quit through MirelHelper::CloseApp.
 */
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

void MirelExitPopupService::SendExitApp(int reason) {
  if (SendExitRequest) SendExitRequest(reason);
  MirelSceneBehaviour* host = MirelHelper::mirelMainScene;
  // Without a main scene nothing can run the waiting routine, so the app quits at once.
  if (!host) {
    MirelHelper::CloseApp();
    return;
  }
  host->StartRoutine([]() -> engine::Routine {
    co_await engine::RealSeconds(LocalQuitDelaySeconds);
    // CloseApp may have run during the wait; its flag keeps the quit from being asked for twice.
    if (!MirelHelper::isClosingApp()) {
      engine::Log::Info("MirelExitPopupService", "no exit push from the server; quitting");
      MirelHelper::CloseApp();
    }
  });
}

void MirelExitPopupService::QuitApplication() { MirelHelper::CloseApp(); }
