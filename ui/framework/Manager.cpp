/*
 * Builds the root canvas with its layer canvases and carries out the static operations on them.
 * Most operations fetch the manager through Live, which never creates one, and do nothing when it
 * returns null; only instance() creates it. Visibility changes edit the reason bits of the layers
 * and then go through RefreshCanvas, which derives the root canvas state from the layers. The
 * escape functions share one walk over the layers and differ only in what they do at each stop.
 */
#include "ui/framework/Manager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/MirelCanvasScalerControl.h"
#include "ui/framework/UIRaycasters.h"
#include "ui/framework/UIViewContext.h"
#include "ui/framework/UIViewState.h"
#include "services/ClientCoreFace.h"
#include "util/SingleInstance.h"

namespace Core::UI {
namespace {

struct Statics {
  bool quit = false;
};

Statics& statics() {
  static Statics s;
  // The static initializer registers the handler once, on the first call; a reset then puts the
  // quit flag back to false.
  static const int reset = engine::Engine::AddResetHandler([] { s = Statics(); });
  (void)reset;
  return s;
}

// Returns the manager if it exists and the client is not shutting down, without ever creating one.
Manager* Live() {
  if (Manager::IsShuttingDown()) return nullptr;
  return SingleInstance<Manager>::Get();
}

}  // namespace

bool Manager::IsShuttingDown() {
  const Statics& s = statics();
  return SingleInstance<Manager>::WasDestroyed() || s.quit || engine::Engine::IsQuitting() ||
         ClientCoreFace::Get().isRestartApp() || ClientCoreFace::Get().isClosingApp();
}

Manager* Manager::instance() {
  if (IsShuttingDown()) return nullptr;
  if (!SingleInstance<Manager>::Has()) {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("[Singleton] UI");
    engine::Object::DontDestroyOnLoad(object);
    SingleInstance<Manager>::Set(object->AddComponent<Manager>());
  }
  return SingleInstance<Manager>::Get();
}

bool Manager::Exists() { return Live() != nullptr; }

void Manager::Awake() {
  // Registering here as well covers a manager component that was not added through instance().
  SingleInstance<Manager>::Set(this);
  Build();
}

void Manager::OnDestroy() {
  // Marking comes first, so IsShuttingDown already answers true while the entries drop their
  // state.
  SingleInstance<Manager>::MarkDestroyed();
  for (UITypeInformation* entry : UITypeInformation::All()) entry->ForgetRuntimeState();
}

void Manager::OnApplicationQuit() { statics().quit = true; }

void Manager::Build() {
  engine::SceneObject* object = sceneObject();
  object->SetLayer(engine::Layers::NameToLayer("UI"));
  engine::Canvas* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(0);
  canvas->SetTargetDisplay(0);
  canvas->SetAdditionalShaderChannels(0);
  canvas->SetVertexColorAlwaysGammaSpace(false);
  canvas->SetEnabled(true);
  _canvas = canvas;
  engine::CanvasScaler* scaler = object->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({kTargetWidth, kTargetHeight});
  scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  // This is only a starting value: the scaler is handed to the scaler control below, which may
  // change the match.
  scaler->SetMatchWidthOrHeight(0.8f);
  scaler->SetReferencePixelsPerUnit(100.0f);
  _scaler = scaler;
  MirelCanvasScalerControl::getDefault()->Push(scaler);
  _raycaster = UIRaycasters::AddRoot(object);
  _layers.clear();
  // Layers are appended in enum order because GetLayer uses the enum value as the index into
  // _layers.
  for (int i = 0; i < kLayerCount; ++i) {
    _layers.push_back(std::make_unique<LayerCanvas>(static_cast<Layer>(i), object->transform(), _raycaster.Get()));
    _layers.back()->Refresh();
  }
}

engine::Canvas* Manager::Canvas() {
  Manager* m = Live();
  return m ? m->_canvas.Get() : nullptr;
}

engine::CanvasScaler* Manager::CanvasScaler() {
  Manager* m = Live();
  return m ? m->_scaler.Get() : nullptr;
}

bool Manager::IsEnabled() {
  engine::Canvas* canvas = Canvas();
  return canvas && canvas->enabled();
}

// Returns null for a value outside the built layers as well as when there is no manager, so
// callers test the result.
LayerCanvas* Manager::GetLayer(Layer layer) {
  Manager* m = Live();
  const int index = static_cast<int>(layer);
  if (!m || index < 0 || index >= static_cast<int>(m->_layers.size())) return nullptr;
  return m->_layers[static_cast<std::size_t>(index)].get();
}

BaseUIView<void>* Manager::Open(std::string_view ui_view_name, engine::SceneObject* parent, std::optional<Layer> layer,
                                std::shared_ptr<IUIContext<void>> context) {
  UITypeInformation* entry = UITypeInformation::FindByName(ui_view_name);
  if (!entry) return nullptr;
  return entry->OpenAndGet(parent, layer, std::move(context), std::string(ui_view_name), std::nullopt);
}

void Manager::CloseAll(bool is_immediate) {
  if (!Exists()) return;
  for (UITypeInformation* entry : UITypeInformation::All()) entry->CloseAll(is_immediate);
}

void Manager::CloseAllByLayer(const std::vector<Layer>& layers) {
  for (Layer layer : layers) {
    LayerCanvas* canvas = GetLayer(layer);
    engine::Transform* root = canvas ? canvas->transform() : nullptr;
    if (!root) continue;
    // The views are collected before any is closed, since closing can change the child list being
    // walked. Counting down from the last child puts the topmost view first.
    std::vector<engine::Ref<BaseUIView<void>>> views;
    for (int i = root->childCount(); i-- > 0;)
      if (auto* view = root->GetChild(i)->sceneObject()->GetComponent<BaseUIView<void>>()) views.emplace_back(view);
    // Closing one view may destroy another in the list, so each Ref is resolved again just before
    // use.
    for (auto& ref : views)
      if (BaseUIView<void>* view = ref.Get())
        if (UITypeInformation* entry = view->ClassInformation()) entry->Close(view);
  }
}

UITypeInformation* Manager::GetUIViewType(std::type_index type) { return UITypeInformation::Find(type); }

std::optional<std::type_index> Manager::GetOpenedUITypeById(const std::string& id) {
  std::optional<std::type_index> found;
  if (!Exists()) return found;
  // There is no early exit, so a later entry overwrites an earlier match, unlike TryGetOpenUIById,
  // which stops at the first.
  for (UITypeInformation* entry : UITypeInformation::All())
    if (entry->GetOpenUIById(id)) found = entry->Type;
  return found;
}

void Manager::RefreshCanvas() {
  Manager* m = Live();
  if (!m) return;
  bool anyShown = false;
  for (auto& layer : m->_layers) {
    // Each layer is refreshed before IsView is read. The root canvas is on if at least one layer
    // is shown, and is written only when its state changes.
    layer->Refresh();
    anyShown = anyShown || layer->IsView();
  }
  if (engine::Canvas* canvas = m->_canvas.Get(); canvas && canvas->enabled() != anyShown) canvas->SetEnabled(anyShown);
}

void Manager::SetEnableLayer(bool on, LayerCanvasEnableType reason, const std::vector<Layer>& layers) {
  if (!Exists()) return;
  for (Layer layer : layers) {
    // Only the given reason's bit changes. Clearing SLEEP_MODE (8) turns 60 into 52, which
    // disables the layer; setting it again gives 60 only if no other reason was cleared meanwhile.
    if (LayerCanvas* canvas = GetLayer(layer)) canvas->enableType = on ? (canvas->enableType | reason) : (canvas->enableType & ~reason);
  }
  RefreshCanvas();
}

void Manager::SetEnableLayer(bool on, const std::vector<Layer>& layers) {
  SetEnableLayer(on, LayerCanvasEnableType::DEFAULT, layers);
}

void Manager::SetEnableLayerAll(std::optional<bool> on, LayerCanvasEnableType reason) {
  Manager* m = Live();
  if (!m) return;
  engine::Canvas* canvas = m->_canvas.Get();
  if (!canvas) return;
  // No value means toggle. The canvas state set here picks whether the bit is set or cleared, and
  // RefreshCanvas then recomputes it: turning everything on with no active view still ends with
  // the root canvas disabled.
  canvas->SetEnabled(on.has_value() ? *on : !canvas->enabled());
  const bool enabled = canvas->enabled();
  for (auto& layer : m->_layers) layer->enableType = enabled ? (layer->enableType | reason) : (layer->enableType & ~reason);
  RefreshCanvas();
}

// During a photo shoot the PhotoShoot layer takes the place of the Hud layer, and the low HP
// effect is left alone.
void Manager::SetEnableHud(bool on, LayerCanvasEnableType reason) {
  const Layer target = ::UI::Util::UIViewState::IsPhotoShoot() ? Layer::PhotoShoot : Layer::Hud;
  SetEnableLayer(on, reason, {target});
  if (target != Layer::Hud) return;
  if (UITypeInformation* lowHp = UITypeInformation::FindByClassName("UIHPLowEffect"); lowHp && lowHp->IsOpened())
    lowHp->SetView(on);
}

// Switches input under the layer roots without touching the reason bits, so what is drawn does not
// change.
void Manager::SetRaycasterLayer(bool on, const std::vector<Layer>& layers) {
  for (Layer layer : layers)
    if (LayerCanvas* canvas = GetLayer(layer)) UIRaycasters::SetEnabledUnder(canvas->Root.Get(), on);
}

namespace {

// The escape walk: from the top layer down, layers without children skipped,
// ending at the first escape-blocking layer that holds children.
template <class Visit>
void WalkEscapable(const Visit& visit) {
  // The block test comes before the escape test. With views on Tutorial (index 11) and Popup (5),
  // the walk ends at Tutorial and Popup is never visited. The visitor returns false to stop early.
  for (int i = kLayerCount - 1; i >= 0; --i) {
    LayerCanvas* canvas = Manager::GetLayer(static_cast<Layer>(i));
    if (!canvas || !canvas->HasChildren()) continue;
    if (canvas->Option.IsEscapeBlock) return;
    if (canvas->Option.IsCanEscape && !visit(*canvas)) return;
  }
}

// The last child is the one drawn on top. The result is null when that child carries no view
// component, even if a lower sibling does.
BaseUIView<void>* TopView(LayerCanvas& canvas) {
  engine::Transform* root = canvas.transform();
  if (!root || root->childCount() == 0) return nullptr;
  return root->GetChild(root->childCount() - 1)->sceneObject()->GetComponent<BaseUIView<void>>();
}

}  // namespace

// One reachable escapable layer with children is enough, so the visitor stops at the first; the
// child need not be a view.
bool Manager::IsCanEscapeQuit() {
  bool can = false;
  WalkEscapable([&](LayerCanvas&) {
    can = true;
    return false;
  });
  return can;
}

bool Manager::IsQuitable() {
  // The answer stays true when the walk visits nothing, which includes the case where a blocking
  // layer ends it at once.
  bool quitable = true;
  WalkEscapable([&](LayerCanvas& canvas) {
    if (TopView(canvas)) quitable = false;
    return quitable;
  });
  return quitable;
}

void Manager::EscapeQuit() {
  // The top views are gathered first and escaped afterwards, because Escape can close views and
  // alter the children the walk depends on.
  std::vector<engine::Ref<BaseUIView<void>>> tops;
  WalkEscapable([&](LayerCanvas& canvas) {
    if (BaseUIView<void>* view = TopView(canvas)) tops.emplace_back(view);
    return true;
  });
  for (auto& ref : tops)
    if (BaseUIView<void>* view = ref.Get()) view->Escape();
}

engine::RoutineHandle Manager::RoutineStart(engine::Routine routine) {
  Manager* m = Live();
  // Without a manager or a valid routine the caller gets an empty handle.
  if (!m || !routine.valid()) return {};
  return m->StartRoutine(std::move(routine));
}

void Manager::RoutineStop(const engine::RoutineHandle& handle) {
  if (Manager* m = Live()) m->StopRoutine(handle);
}

}  // namespace Core::UI
