/*
 * Fills the function hooks of the asset helper and the dimension manager with calls into the
 * client core, so those layers need not depend on it directly. Install sets them and Uninstall
 * puts null back in the function hooks.
 */
#include "core/CoreHooks.h"

#include "assets/MirelAssetHelperState.h"
#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "data/rows/GameDimensionData.h"
#include "net/connector/records/movement.pb.h"
#include "net/session/MirelNetwork.h"

void CoreHooks::Install() {
  MirelAssetHelperState::SetCurrentTimeUrlFunction([](std::string_view url) { return MirelHelper::GetCurrentTimeURL(url); });
  MirelAssetHelperState::SetTargetByRuntimePlatform(MirelHelper::GetTargetByRuntimePlatform());
  MirelAssetHelperState::SetAssetUrlProvider([]() -> std::optional<std::string> {
    // The version is looked up at each call, not at Install, so one that arrives later is picked
    // up; until then there is no URL.
    if (!MirelHelper::CurrentVersion) return std::nullopt;
    return MirelHelper::CurrentVersion->asset_url;
  });
  MirelDimensionManager::FindDimensionRow = [](int key) -> std::optional<MirelDimensionManager::DimensionRow> {
    GameDimensionData::ConstPtr row = GameDimensionData::Find(key);
    // An unknown key gives nothing, so the caller can tell it from a row whose start slot is 0.
    if (!row) return std::nullopt;
    return MirelDimensionManager::DimensionRow{row->startSlotIndex, row->isDisPlayOn()};
  };
  MirelDimensionManager::SendRequest = [](const KVNF::cs_dimension_info_req& request) {
    MirelNetwork::Send(AGENTTYPE::FIELD, request);
  };
}

void CoreHooks::Uninstall() {
  MirelAssetHelperState::SetCurrentTimeUrlFunction(nullptr);
  MirelAssetHelperState::SetAssetUrlProvider(nullptr);
  MirelDimensionManager::FindDimensionRow = nullptr;
  MirelDimensionManager::SendRequest = nullptr;
}
