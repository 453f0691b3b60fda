#include "core/CoreHooks.h"

#include "assets/MirelAssetHelperState.h"
#include "core/MirelExitPopupService.h"
#include "core/MirelHelper.h"

namespace {
MirelExitPopupService exitPopup;
}

void CoreHooks::Install() {
  MirelAssetHelperState::SetCurrentTimeUrlFunction([](std::string_view url) { return MirelHelper::GetCurrentTimeURL(url); });
  MirelAssetHelperState::SetTargetByRuntimePlatform(MirelHelper::GetTargetByRuntimePlatform());
  MirelAssetHelperState::SetAssetUrlProvider([]() -> std::optional<std::string> {
    if (!MirelHelper::CurrentVersion) return std::nullopt;
    return MirelHelper::CurrentVersion->asset_url;
  });
  ExitPopupService::Install(&exitPopup);
}

void CoreHooks::Uninstall() {
  MirelAssetHelperState::SetCurrentTimeUrlFunction(nullptr);
  MirelAssetHelperState::SetAssetUrlProvider(nullptr);
  ExitPopupService::Install(nullptr);
}
