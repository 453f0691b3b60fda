#include "app/ClientHost.h"

#include <optional>
#include <string>
#include <vector>

#include "app/ClientContext.h"
#include "app/ClientRendererData.h"
#include "app/DeveloperAutoPilot.h"
#include "core/ClientBuildVersion.h"
#include "engine/io/Files.h"
#include "launcher/MirelLauncher.h"
#include "launcher/MirelLauncher2.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/render/RenderPipeline.h"

ClientHost::ClientHost(AppOptions options) : options_(std::move(options)) {}

ClientHost::~ClientHost() = default;

bool ClientHost::Start(std::string& error, std::shared_ptr<engine::Clock> clock) {
  engine::Log::SetLevel(options_.logLevel);
  if (!options_.dataDir.empty()) engine::Paths::SetDataDir(options_.dataDir);
  // The stored preferences are the data folder's: a store read from another
  // folder earlier in the process does not follow this run.
  engine::Prefs::Instance().Load(engine::Paths::DataDir() / "prefs.json");
  if (!options_.configFile.empty() && !config_.Load(options_.configFile, error)) return false;
  // The developer pilot walks the main road by itself with the developer
  // option and an account id; "developer.road" may name the steps it walks
  // (every step by default), and a name that is no step refuses the start.
  const bool developerOptions = config_.GetString("developer/options") == "on";
  const std::string autoLogin = config_.GetString("developer/autoLogin");
  const bool pilot = developerOptions && !autoLogin.empty();
  const std::optional<std::vector<std::string>> road = pilot ? config_.GetTexts("developer/road") : std::nullopt;
  if (road && !DeveloperAutoPilot::CheckRoad(*road, error)) return false;

  // The build's version asset ships with the program, not in the data
  // folder the launcher fills; without the setting it is read from there.
  if (const std::string file = config_.GetString("build/version"); !file.empty()) {
    ClientBuildVersion::SetAssetSource([file] { return engine::Files::ReadText(file); });
  }
  engine::Engine::Setup(std::move(clock));
  engine::Time::SetTargetFrameRate(options_.fps);

  // The client's scene chain: the root scene hands over to the main scene,
  // which opens the login scene. The developer switches (local server and
  // gateway, developer login) count only when the settings file turns them
  // on explicitly.
  ClientScenes::Settings scenes;
  scenes.downloadUrl = config_.GetUrl("server/http");
  scenes.installPath = engine::Paths::DataDir().string();
  scenes.developerOptions = developerOptions;
  scenes.network.GatewayServerIP = config_.GetString("server/gateway/address");
  scenes.network.GatewayServerPort = config_.GetPort("server/gateway/port");
  scenes.network.SID = config_.GetString("server/gateway/sid");
  scenes.network.CommunityServerIP = config_.GetString("server/community/sid");
  context_ = std::make_unique<ClientContext>(scenes);
  // With a download server the launcher comes first: it patches the data
  // folder from the server and opens the root scene when done.
  // Which launcher component the launcher scene carries is the setting
  // "launcher.component" ("second" for the second one).
  const bool second = config_.GetString("launcher/component") == "second";
  const char* launcher = second ? MirelLauncher2::kSceneName : MirelLauncher::kSceneName;
  const char* first = scenes.downloadUrl.empty() ? kRootScene : launcher;
  MirelLauncher::RegisterSceneBuilder(kRootScene);
  // The second launcher fetches the whole package in one archive when the
  // setting "launcher.downloadMode" is "all_package".
  const bool wholePackage = config_.GetString("launcher/downloadMode") == "all_package";
  MirelLauncher2::RegisterSceneBuilder(wholePackage ? MirelLauncher2::DOWNLOAD_MODE::ALL_PACKAGE
                                                    : MirelLauncher2::DOWNLOAD_MODE::PATCH);
  if (engine::SceneManager::LoadScene(first) == nullptr) {
    error = "cannot open the first scene";
    return false;
  }
  // "developer.screenshots": the pilot leaves a capture of each step.
  const bool screenshots = config_.GetString("developer/screenshots") == "on";
  if (pilot) DeveloperAutoPilot::Create(autoLogin, screenshots, road);
  engine::Log::Info("app", "started: data folder {}, {} fps", engine::Paths::DataDir().string(), options_.fps);
  if (!scenes.downloadUrl.empty()) engine::Log::Info("app", "server {}", scenes.downloadUrl);
  // Every frame renders its cameras through the renderer and its features
  // (built last, so that a start that fails leaves none behind).
  ClientRendererData::Build(engine::RenderPipeline::DefaultRenderer());
  ClientRendererData::InstallFrameStep();
  started_ = true;
  return true;
}

bool ClientHost::ShouldStop(long long framesRun) const {
  if (stopRequested_.load(std::memory_order_relaxed)) return true;
  if (engine::Engine::IsQuitRequested()) return true;
  return options_.frames && framesRun >= *options_.frames;
}

long long ClientHost::Run() {
  if (!started_) return 0;
  long long framesRun = 0;
  while (!ShouldStop(framesRun)) {
    engine::Engine::Tick();
    ++framesRun;
    if (ShouldStop(framesRun)) break;
    engine::Engine::SleepUntilNextFrame();
  }
  engine::Log::Info("app", "stopping after {} frames", framesRun);
  Shutdown();
  return framesRun;
}

void ClientHost::Shutdown() {
  if (!started_) return;
  engine::Engine::Shutdown();
  // The features unregister from registries that end with the process.
  engine::RenderPipeline::ReleaseDefaultRenderer();
  context_.reset();
  if (!config_.GetString("build/version").empty()) ClientBuildVersion::SetAssetSource(nullptr);
  engine::Paths::RemoveTempDir();
  started_ = false;
}
