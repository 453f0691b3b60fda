/*
 * Brings the client up in two steps. Awake names the layers, prepares the asset loader, picks the
 * quality level and sets logging; Start then passes on the network settings and loads the main
 * scene. The engine runs Awake before Start, so what Awake changes in the settings is what Start
 * copies.
 */
#include "core/Root.h"

#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "core/ProjectLayers.h"
#include "services/PlatformFace.h"
#include "core/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "util/MirelDebug.h"

namespace {
constexpr const char* kRootTag = "Root";

bool IsMobile() {
  const auto platform = PlatformFace::Get().Platform();
  return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhone;
}
}  // namespace

void Root::Awake() {
  ProjectLayers::Define();
  MirelAddressables::InitAssetLoader();
  if (SupportsHalfFloatRenderTarget) {
    MirelHelper::isSupportPostEffect = MirelHelper::isSupportAA = true;
    QualityLevel = 2;
    engine::Log::Info(kRootTag, "SUPPORT POSTEFFECT AND AA");
  } else {
    MirelHelper::isSupportPostEffect = MirelHelper::isSupportAA = false;
    QualityLevel = 1;
    engine::Log::Info(kRootTag, "NOT SUPPORT POSTEFFECT AND AA");
  }
  engine::QualitySettings::SetQualityLevel(QualityLevel);
  // Desktop builds take the log switches from the scene data and stop here; the lines below are
  // for Android and iPhone, where logging is turned off.
  if (!IsMobile()) {
    MirelDebug::SetWriteText(EnableLogWrite, LogLevel);
    return;
  }
  NetworkSetting.IsLocalServer = false;
  engine::Log::SetLevel(engine::LogLevel::Off);
  MirelDebug::SetEnableLog(false);
  MirelDebug::SetWriteText(false, 0);
}

void Root::Start() {
  if (!MirelHelper::isLauncherMode()) {
    ::NetworkSetting setting = NetworkSetting;
    // The local server and gateway are development switches: honoured only
    // with the explicit developer option.
    if ((setting.IsLocalServer || setting.IsLocalGateway) && !MirelHelper::AllowDeveloperOptions) {
      engine::Log::Warning(kRootTag, "local server/gateway switches ignored without the developer option");
      // Only the local copy changes; the scene's configured value stays as it was.
      setting.IsLocalServer = setting.IsLocalGateway = false;
    }
    MirelHelper::NetworkSetting = setting;
  }
  SceneLoader::backend().LoadSceneAsync("MirelMainScene", [](SceneInstance scene) {
    // An empty scene is not stored, so the instance held before is kept.
    if (!scene.IsEmpty()) MirelHelper::mirelMainSceneInstance = scene;
  });
}
