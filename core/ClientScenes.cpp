#include "core/ClientScenes.h"

#include "core/EngineSceneBackend.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/Root.h"
#include "core/SceneLoader.h"
#include "core/UIAssetBundleDownloadPopupView.h"
#include "core/UILoadingAttachScreen.h"
#include "core/UILoadingScreen.h"
#include "core/UIReconnect.h"
#include "data/rows/GameCheatData.h"
#include "net/session/MirelNetwork.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIFadeInOut.h"
#include "ui/framework/UITouchEffect.h"

namespace {
EngineSceneBackend backend;

// A whole-screen cover on a canvas of its own above the scene's screens,
// built switched off.
engine::SceneObject* CreateCover(engine::Transform* parent, const char* name, const engine::Color& color,
                                 int sortingOrder) {
  engine::SceneObject* cover = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  cover->SetActive(false);
  engine::Canvas* canvas = cover->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(sortingOrder);
  cover->AddComponent<engine::GraphicRaycaster>();
  engine::RectTransform::Of(cover)->SetStretch();
  cover->AddComponent<engine::Image>()->SetColor(color);
  return cover;
}

// The black cover lies over every screen but the fade; the touch-blocking
// cover (clear, but catching every touch) over everything.
constexpr int kBlackScreenSortingOrder = UIFadeInOut::kSortingOrder - 1;
constexpr int kBlockImageSortingOrder = UIFadeInOut::kSortingOrder + 1;

}  // namespace

void ClientScenes::Register(const Settings& settings) {
  if (!settings.downloadUrl.empty()) MirelHelper::DownloadURL = settings.downloadUrl;
  MirelHelper::SetInstallAssetBundlePath(settings.installPath);
  MirelHelper::AllowDeveloperOptions = settings.developerOptions;
  // The developer options of the launch switch the cheat list's loading on.
  GameCheatData::SetDeveloperToolsEnabled(settings.developerOptions);
  SceneLoader::SetBackend(&backend);
  UILoadingAttachScreen::RegisterTemplate();
  UIAssetBundleDownloadPopupView::Register();
  engine::SceneManager::RegisterBuilder(kRootScene, [network = settings.network](engine::Scene&) {
    engine::SceneObject::Create("Root")->AddComponent<Root>()->NetworkSetting = network;
  });
  engine::SceneManager::RegisterBuilder("MirelMainScene", [](engine::Scene&) {
    engine::SceneObject* root = engine::SceneObject::Create("MirelMainScene");
    // The network hub lives with the main scene, for the whole run.
    root->AddComponent<MirelNetwork>();
    MirelMainScene* scene = root->AddComponent<MirelMainScene>();
    // The scene's own canvases share one root, which the photo capture
    // switches off for the frame it takes (the message boxes' canvas joins
    // it when the main scene starts). The reconnect panel stays outside:
    // it withdraws the sleep mode's permission whenever it is enabled, so
    // switching it off and on in play would keep that permission withdrawn.
    engine::SceneObject* canvases = engine::SceneObject::Create(kMainSceneCanvasRootName, root->transform());
    scene->SetUIMainSceneCanvasRoot(canvases);
    scene->SetReconnectPanel(UIReconnect::Create(root));
    // The loading screen is shown only while it covers the game.
    UILoadingScreen::Create(canvases->transform());
    // The one screen fade of the run: cut scenes and channel entries fade
    // the whole screen to black and back through it. It stays outside the
    // canvas root, whose switching off would stop a running fade.
    scene->SetUIFadeInOut(UIFadeInOut::Create(root->transform()));
    scene->SetBlackScreen(
        CreateCover(canvases->transform(), "UIBlackScreen", engine::Color(0, 0, 0, 1), kBlackScreenSortingOrder));
    scene->SetBlockImage(
        CreateCover(canvases->transform(), "UIBlockImage", engine::Color(0, 0, 0, 0), kBlockImageSortingOrder));
    // A ripple at every press on the UI, for the whole run.
    UITouchEffect::Create(canvases->transform());
    // The pointer events of every canvas, for the whole run (the main scene
    // sets its drag threshold).
    engine::SceneObject::Create("EventSystem", root->transform())->AddComponent<engine::EventSystem>();
  });
  for (const char* name : {"MirelLoginScene", "MirelSelectCharacterScene", "MirelPlayScene"}) {
    engine::SceneManager::RegisterBuilder(name, [](engine::Scene&) {});
  }
}

void ClientScenes::Unregister() {
  SceneLoader::SetBackend(nullptr);
}
