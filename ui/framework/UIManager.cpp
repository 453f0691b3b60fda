/*
 * Holds the canvases of the main and play scenes and switches them, with their raycasters and in
 * part their UI layers, on and off. AssignUICanvas collects the references: the system canvas from
 * the main scene, the others from UICanvasRoot. It has to run before GetAttacheParent,
 * SetViewCanvas and IsViewCanvas can find a canvas. A HUD change is also passed on to the target
 * panel, the skill HUD and the client core. Further methods switch default panels by name and
 * decide whether the HUD may appear.
 */
#include "ui/framework/UIManager.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/camera/Screen.h"
#include "engine/io/Prefs.h"
#include "ui/framework/LayerCanvasEnableType.h"
#include "ui/framework/Manager.h"
#include "services/ChatFace.h"
#include "services/ClientCoreFace.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/MiniGamesFace.h"
#include "services/PrivateLandFace.h"
#include "services/QuestsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UIRaycasters.h"
#include "ui/framework/UIRelativeSibling.h"
#include "ui/framework/UITemplateBehaviourManager.h"

namespace {

// Gives the first root with that name, or null when the scene or the root is not found, so callers
// test the result.
engine::SceneObject* SceneRoot(std::string_view sceneName, std::string_view rootName) {
  engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
  if (!scene) return nullptr;
  for (engine::SceneObject* root : scene->GetRootObjects())
    if (root->name() == rootName) return root;
  return nullptr;
}

bool PlaySceneExists() { return engine::SceneManager::IsLoaded("MirelPlayScene"); }

}  // namespace

void UIManager::KVSafeArea::SetChangedScrrenSize(int width, int height) {
  changedWidth = width;
  changedHeight = height;
  // The casts come before the division: 1280 over 2560 gives 0.5, where integers would give 0.
  ratio = static_cast<float>(width) / static_cast<float>(engine::Screen::width());
}

int UIManager::KVSafeArea::InsetLeft() const {
  const engine::Rect area = engine::Screen::safeArea();
  // With no inset there is nothing to convert, and going on would subtract the margin from 0.
  // Otherwise the margin comes off first, the rest is scaled by ratio and the cast drops the
  // fraction.
  if (area.x == 0.0f) return 0;
  return static_cast<int>(ratio * (area.x - static_cast<float>(RightLeftMargin)));
}

void UIManager::Awake() {
  showDebugCharInfo = engine::Prefs::Instance().GetInt("showDebugCharInfo", 0) == 1;
  SafeArea.changedWidth = engine::Screen::width();
  SafeArea.changedHeight = engine::Screen::height();
}

void UIManager::Init(int gameMode) {
  // Comes before the panels below are created, because GetAttacheParent answers from the
  // references stored here.
  AssignUICanvas(gameMode);
  if (gameMode != kGameModePlay) return;
  UIRelativeSibling::Clear();
  KVUI::UITemplateBehaviourManager::CreateOrGetDefault("UIContentsTopbar");
  KVUI::UITemplateBehaviourManager::CreateOrGetDefault("UIInventoryPanel");
  for (const char* hidden : {"UIPvPInfoPopup", "UIPvPRankingPopup"})
    if (engine::SceneObject* panel = KVUI::UITemplateBehaviourManager::GetDefault(hidden)) panel->SetActive(false);
}

void UIManager::SetCanvasAndRaycaster(engine::Canvas* canvas, engine::Behaviour* raycaster, bool enabled) {
  if (canvas) canvas->SetEnabled(enabled);
  if (raycaster) raycaster->SetEnabled(enabled);
}

void UIManager::AssignUICanvas(int gameMode) {
  if (gameMode == kGameModeMain) {
    engine::SceneObject* root = SceneRoot("MirelMainScene", "MirelMainScene");
    if (!root) return;
    for (engine::Canvas* canvas : root->GetComponentsInChildren<engine::Canvas>(false)) {
      if (canvas->sceneObject()->name() != "UISystemCanvas") continue;
      _SystemCanvas = canvas;
      _SystemCanvasObject = canvas->sceneObject();
      _SystemCanvasRaycaster = UIRaycasters::FindOn(canvas->sceneObject());
      break;
    }
    return;
  }
  if (gameMode != kGameModePlay) return;
  engine::SceneObject* rootObject = SceneRoot("MirelPlayScene", "UICanvasRoot");
  CanvasRoot = rootObject ? rootObject->GetComponent<UICanvasRoot>() : nullptr;
  UICanvasRoot* root = CanvasRoot.Get();
  if (!root) return;
  auto canvasOf = [&](UICanvasDepth depth) { return root->GetCanvas(depth); };
  auto objectOf = [&](UICanvasDepth depth) {
    engine::Canvas* c = root->GetCanvas(depth);
    return c ? c->sceneObject() : nullptr;
  };
  auto raycasterOf = [&](UICanvasDepth depth) { return root->GetGraphicsRaycaster(depth); };

  _HUDCanvas = canvasOf(UICanvasDepth::HUD);
  _HUDCanvasRaycaster = raycasterOf(UICanvasDepth::HUD);
  _HUDCanvasObject = objectOf(UICanvasDepth::HUD);
  // HUDCanvasRectFrame fills this on demand; clearing it makes the next call read the canvas just
  // assigned.
  _HUDCanvasRectFrame = nullptr;

  _ToastCanvas = canvasOf(UICanvasDepth::Toast);
  _ToastCanvasRaycaster = raycasterOf(UICanvasDepth::Toast);
  // The toast, cash shop and casino canvases start switched off; SetViewCanvas can turn them on.
  SetCanvasAndRaycaster(_ToastCanvas.Get(), _ToastCanvasRaycaster.Get(), false);

  _TutorialCanvas = canvasOf(UICanvasDepth::Tutorial);
  _TutorialCanvasRaycaster = raycasterOf(UICanvasDepth::Tutorial);
  // Tutorial and housing canvases take their state from what is going on now, so assigning during
  // a normal tutorial leaves the tutorial canvas on.
  SetCanvasAndRaycaster(_TutorialCanvas.Get(), _TutorialCanvasRaycaster.Get(),
                        TutorialsFace::Get().IsPlayingNormal());

  _HousingCanvas = canvasOf(UICanvasDepth::Housing);
  _HousingCanvasRaycaster = raycasterOf(UICanvasDepth::Housing);
  SetCanvasAndRaycaster(_HousingCanvas.Get(), _HousingCanvasRaycaster.Get(), PrivateLandFace::Get().IsPrivateLandEnter());

  _ContentsCanvas = canvasOf(UICanvasDepth::Contents);
  _ContentsCanvasRaycaster = raycasterOf(UICanvasDepth::Contents);
  _ContentsCanvasObject = objectOf(UICanvasDepth::Contents);

  _CashShopCanvas = canvasOf(UICanvasDepth::CashShop);
  _CashShopCanvasRaycaster = raycasterOf(UICanvasDepth::CashShop);
  _CashShopCanvasObject = objectOf(UICanvasDepth::CashShop);
  SetCanvasAndRaycaster(_CashShopCanvas.Get(), _CashShopCanvasRaycaster.Get(), false);

  _CasinoHUDCanvas = canvasOf(UICanvasDepth::CasinoHUD);
  _CasinoHUDCanvasObject = objectOf(UICanvasDepth::CasinoHUD);
  _CasinoHUDRaycaster = raycasterOf(UICanvasDepth::CasinoHUD);
  SetCanvasAndRaycaster(_CasinoHUDCanvas.Get(), _CasinoHUDRaycaster.Get(), false);
}

void UIManager::UnLoad(int gameMode) {
  if (gameMode == kGameModePlay) KVUI::UITemplateBehaviourManager::ReleaseDefaultAll();
}

// Finds the canvas transform a panel type belongs under. The result and parent have to be read
// together: true with a null parent means the type has no sibling group, while false means its
// group's canvas is not there. GetSiblingInfo also fills order, which is not needed here.
bool UIManager::GetAttacheParent(std::string_view type, engine::Transform*& parent) {
  parent = nullptr;
  UIRelativeSibling::SiblingType group;
  int order;
  UIRelativeSibling::GetSiblingInfo(type, group, order);
  engine::SceneObject* canvas = nullptr;
  switch (group) {
    case UIRelativeSibling::SiblingType::HUD: canvas = _HUDCanvasObject.Get(); break;
    case UIRelativeSibling::SiblingType::Contents: canvas = _ContentsCanvasObject.Get(); break;
    // A casino panel without the casino canvas has nowhere to go.
    case UIRelativeSibling::SiblingType::CasinoHUD: canvas = _CasinoHUDCanvasObject.Get(); break;
    case UIRelativeSibling::SiblingType::CashShop: canvas = _CashShopCanvasObject.Get(); break;
    case UIRelativeSibling::SiblingType::None: return true;
  }
  if (!canvas) return false;
  parent = canvas->transform();
  return true;
}

engine::SceneObject* UIManager::GetUIObjectPoolLayer() {
  if (!_uiObjectPoolLayer) CreateUIObjectPoolLayer();
  return _uiObjectPoolLayer.Get();
}

void UIManager::CreateUIObjectPoolLayer() {
  UICanvasRoot* root = CanvasRoot.Get();
  engine::SceneObject* holder =
      engine::SceneObject::Create("KVUI.UIObjectPoolLayer", root ? root->transform() : nullptr);
  holder->SetActive(false);
  holder->transform()->SetAsLastSibling();
  _uiObjectPoolLayer = holder;
}

// Switches every canvas named by canvas_type, so one call can change several; a canvas that was
// not assigned is skipped together with its layer. Housing, cash shop and casino change only the
// canvas and raycaster, while the others update a Manager layer or the HUD setting too.
void UIManager::SetViewCanvas(UICanvasType canvas_type, bool is_view, MirelActiveStatus fxCameraState) {
  // None leaves the effect camera as it is; the other states reach it only while the play scene is
  // loaded.
  if (fxCameraState != MirelActiveStatus::None && PlaySceneExists())
    ClientCoreFace::Get().SetFxCameraEnabled(fxCameraState == MirelActiveStatus::Active);
  if (HasCanvasType(canvas_type, UICanvasType::HUD) && _HUDCanvas) {
    SetCanvasAndRaycaster(_HUDCanvas.Get(), _HUDCanvasRaycaster.Get(), is_view);
    OnHudCanvasState(is_view);
    Core::UI::Manager::SetEnableHud(is_view, Core::UI::LayerCanvasEnableType::DEFAULT);
  }
  if (HasCanvasType(canvas_type, UICanvasType::Housing) && _HousingCanvas)
    SetCanvasAndRaycaster(_HousingCanvas.Get(), _HousingCanvasRaycaster.Get(), is_view);
  if (HasCanvasType(canvas_type, UICanvasType::CashShop) && _CashShopCanvas)
    SetCanvasAndRaycaster(_CashShopCanvas.Get(), _CashShopCanvasRaycaster.Get(), is_view);
  if (HasCanvasType(canvas_type, UICanvasType::CasinoHUD) && _CasinoHUDCanvas)
    SetCanvasAndRaycaster(_CasinoHUDCanvas.Get(), _CasinoHUDRaycaster.Get(), is_view);
  if (HasCanvasType(canvas_type, UICanvasType::Contents) && _ContentsCanvas) {
    SetCanvasAndRaycaster(_ContentsCanvas.Get(), _ContentsCanvasRaycaster.Get(), is_view);
    Core::UI::Manager::SetEnableLayer(is_view, {Core::UI::Layer::Contents});
  }
  if (HasCanvasType(canvas_type, UICanvasType::Toast) && _ToastCanvas) {
    SetCanvasAndRaycaster(_ToastCanvas.Get(), _ToastCanvasRaycaster.Get(), is_view);
    Core::UI::Manager::SetEnableLayer(is_view, {Core::UI::Layer::Message});
  }
  if (HasCanvasType(canvas_type, UICanvasType::System) && _SystemCanvas) {
    SetCanvasAndRaycaster(_SystemCanvas.Get(), _SystemCanvasRaycaster.Get(), is_view);
    Core::UI::Manager::SetEnableLayer(is_view, {Core::UI::Layer::NoticeMessage});
  }
  if (HasCanvasType(canvas_type, UICanvasType::Tutorial) && _TutorialCanvas) {
    SetCanvasAndRaycaster(_TutorialCanvas.Get(), _TutorialCanvasRaycaster.Get(), is_view);
    Core::UI::Manager::SetEnableLayer(is_view, {Core::UI::Layer::Tutorial});
  }
}

// Answers for one canvas even when the type names several, in the order tested here. A missing HUD
// or housing canvas lets the search go on, but the later kinds answer at once: cash shop together
// with contents gives false when there is no cash shop canvas, whatever the state of the contents
// canvas.
bool UIManager::IsViewCanvas(UICanvasType t) const {
  auto enabled = [](const engine::Ref<engine::Canvas>& c) { return c && c->enabled(); };
  if (HasCanvasType(t, UICanvasType::HUD) && _HUDCanvas) return _HUDCanvas->enabled();
  if (HasCanvasType(t, UICanvasType::Housing) && _HousingCanvas) return _HousingCanvas->enabled();
  if (HasCanvasType(t, UICanvasType::CashShop) || HasCanvasType(t, UICanvasType::CasinoHUD))
    return HasCanvasType(t, UICanvasType::CashShop) ? enabled(_CashShopCanvas) : enabled(_CasinoHUDCanvas);
  if (HasCanvasType(t, UICanvasType::Contents) || HasCanvasType(t, UICanvasType::Toast))
    return HasCanvasType(t, UICanvasType::Contents) ? enabled(_ContentsCanvas) : enabled(_ToastCanvas);
  if (HasCanvasType(t, UICanvasType::System) || HasCanvasType(t, UICanvasType::Tutorial))
    return HasCanvasType(t, UICanvasType::System) ? enabled(_SystemCanvas) : enabled(_TutorialCanvas);
  return false;
}

// Each test is a veto, so the HUD may show only when none of them applies. A world map panel that
// does not exist or is inactive does not count.
bool UIManager::IsPossibleShowHUDUI() const {
  if (engine::SceneObject* map = KVUI::UITemplateBehaviourManager::GetDefault("UIWorldmapPanel");
      map && map->activeSelf())
    return false;
  if (InputCameraFace::Get().IsPlaying()) return false;
  if (MiniGamesFace::Get().IsMiniGameModePlaying()) return false;
  if (QuestsFace::Get().IsNPCInteractionMenuShown()) return false;
  if (PrivateLandFace::Get().IsEditing()) return false;
  return !MiniGamesFace::Get().IsGameCabinetActive();
}

void UIManager::HideSynchrolessHUD() {
  if (PlaySceneExists()) SetSynchroHUDCanvas(false, _notKeptHUDs_Inventory);
}

void UIManager::RevertToSynchroHUD() {
  // Uses the same list as HideSynchrolessHUD. No earlier state is remembered, so each listed panel
  // that exists is switched on, even one that was off before the hide.
  if (PlaySceneExists()) SetSynchroHUDCanvas(true, _notKeptHUDs_Inventory);
}

void UIManager::SetSynchroHUDCanvas(bool value, const std::vector<std::string>& types) {
  for (const std::string& type : types)
    if (engine::SceneObject* panel = KVUI::UITemplateBehaviourManager::GetDefault(type)) panel->SetActive(value);
}

void UIManager::HideChatting() { ChatFace::Get().HideChattingPanel(); }

void UIManager::OnHudCanvasState(bool isView) {
  HudFace& hud = HudFace::Get();
  // The target panel's canvas is touched only while that panel is shown; the skill HUD and the
  // client core hear of every call.
  if (hud.IsSelectActorInfoShow()) hud.SetSelectActorInfoEnableCanvas(isView);
  CombatFace::Get().SetSkillHudEnableGraphicRaycaster(isView);
  ClientCoreFace::Get().RaiseChangeHUDCanvasState(isView);
}

engine::RectTransform* UIManager::HUDCanvasRectFrame() {
  // Looked up on first use and then kept. Without a HUD canvas, or when its transform is not a
  // RectTransform, the result is null and the next call tries again.
  if (!_HUDCanvasRectFrame)
    if (engine::Canvas* hud = _HUDCanvas.Get()) _HUDCanvasRectFrame = dynamic_cast<engine::RectTransform*>(hud->transform());
  return _HUDCanvasRectFrame.Get();
}

// Afterwards SetViewCanvas skips the HUD, toast and tutorial canvases, and GetAttacheParent
// returns false for HUD, contents and casino panels, until AssignUICanvas runs for the play mode
// again.
void UIManager::ClearVariables() {
  _HUDCanvasObject = nullptr;
  _HUDCanvas = nullptr;
  _CasinoHUDCanvasObject = nullptr;
  _ContentsCanvasObject = nullptr;
  _SystemCanvasObject = nullptr;
  _ToastCanvas = nullptr;
  _TutorialCanvas = nullptr;
}
