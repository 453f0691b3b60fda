#include "launcher/MirelLauncher.h"

#include "core/ClientBuildVersion.h"
#include "core/MirelHelper.h"
#include "core/RemoteVersions.h"
#include "core/versions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace {
constexpr const char* kTag = "MirelLauncher";
}

void MirelLauncher::RegisterSceneBuilder(const char* rootScene) {
  engine::SceneManager::RegisterBuilder(kSceneName, [rootScene](engine::Scene&) {
    MirelLauncher* launcher = engine::SceneObject::Create(kObjectName)->AddComponent<MirelLauncher>();
    launcher->rootScene_ = rootScene;
  });
}

std::optional<::NetworkSetting> MirelLauncher::EndpointsOf(const versions& record) {
  if (record.gateway_addr.empty() || record.gateway_port <= 0 || record.gateway_port > 65535) return std::nullopt;
  ::NetworkSetting setting;
  setting.GatewayServerIP = record.gateway_addr;
  setting.GatewayServerPort = record.gateway_port;
  setting.SID = record.game_sid;
  setting.CommunityServerIP = record.community_sid;
  setting.MovieServerAddr = record.movie_url;
  setting.EventServerAddr = record.event_url;
  setting.AuthServerAddr = record.login_auth_url;
  setting.GuideServerAddr = record.guide_url;
  return setting;
}

void MirelLauncher::Start() {
  MirelHelper::SetIsRestartApp(false);
  if (!ClientBuildVersion::Read()) engine::Log::Warning(kTag, "no build version; base version 0");
  engine::Log::Info(kTag, "versions file: {}", MirelHelper::DownloadURL + "/" + MirelHelper::VersionFileName);
  engine::Ref<MirelLauncher> self(this);
  RemoteVersions::MakeInstance()->RefreshVersions(true, MaxRetryCount, [self](bool ok) {
    if (MirelLauncher* launcher = self.Get()) launcher->OnVersions(ok);
  });
}

void MirelLauncher::OnVersions(bool ok) {
  RemoteVersions* remote = RemoteVersions::MakeInstance();
  const versions* record = ok && remote ? remote->GetVerisonData(ClientBuildVersion::GetBaseVersion()) : nullptr;
  std::optional<::NetworkSetting> endpoints = record ? EndpointsOf(*record) : std::nullopt;
  if (endpoints) {
    MirelHelper::CurrentVersion = *record;
    MirelHelper::NetworkSetting = *endpoints;
    MirelHelper::SetIsLauncherMode(true);
    engine::Log::Info(kTag, "client version {}: gateway {}:{}", record->client_version, endpoints->GatewayServerIP,
                      endpoints->GatewayServerPort);
  } else if (!ok) {
    engine::Log::Warning(kTag, "the versions file could not be read; starting on the configured endpoints");
  } else {
    engine::Log::Warning(kTag, "no usable versions record for base version {}; starting on the configured endpoints",
                         ClientBuildVersion::GetBaseVersion());
  }
  finished_ = true;
  engine::SceneManager::LoadSceneAsync(rootScene_, engine::LoadSceneMode::Additive);
}
