/*
 * Builds the canvas object of one view manager layer and keeps its visibility in step with its
 * content. The constructor creates the object, canvas and raycaster from the layer's options and
 * stores the object in Root, which the other methods start from. Refresh applies what IsView
 * reports to the canvases.
 */
#include "ui/framework/LayerCanvas.h"

#include <array>

#include "engine/core/Layers.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIRaycasters.h"
#include "ui/framework/UIRectFrameSafeArea.h"
#include "ui/framework/UiParts.h"

namespace Core::UI {
namespace {

// The enum value is the index, so the names must stay in enum order: Popup is 5 and names[5] is
// "Popup". A new layer needs a name here as well as a larger kLayerCount.
const char* LayerName(Layer layer) {
  static const std::array<const char*, kLayerCount> names = {"None",      "Ingame",  "Hud",     "PhotoShoot", "Contents",
                                                             "Popup",     "Message", "Directing", "Webview",  "NoticeMessage",
                                                             "Lodding",   "Tutorial", "System"};
  return names[static_cast<std::size_t>(layer)];
}

}  // namespace

LayerCanvas::LayerCanvas(Core::UI::Layer layer, engine::Transform* managerTransform, engine::Behaviour* rootRaycaster)
    : Layer(layer), Option(LayerOptionAttribute::Of(layer)) {
  engine::SceneObject* object =
      UiParts::Rect(managerTransform, LayerName(layer));
  object->SetLayer(engine::Layers::NameToLayer("UI"));
  if (auto* rect = dynamic_cast<engine::RectTransform*>(object->transform())) {
    // Anchors at opposite corners with a zero size delta make the layer fill its parent at any
    // size.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
  }
  engine::Canvas* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(Option.SortOrder + 1);
  canvas->SetTargetDisplay(0);
  canvas->SetAdditionalShaderChannels(Option.ShaderChannels);
  canvas->SetVertexColorAlwaysGammaSpace(false);
  Canvas = canvas;
  Raycaster = UIRaycasters::AddTo(object, rootRaycaster);
  if (Option.IsSaveAreaApply) {
    auto* fit = object->AddComponent<UIRectFrameSafeArea>();
    fit->_isIgnoreX = false;
    fit->_isIgnoreY = true;
  }
  Root = object;
}

engine::Transform* LayerCanvas::transform() const {
  engine::SceneObject* root = Root.Get();
  return root ? root->transform() : nullptr;
}

// Counts inactive children too, unlike IsView.
bool LayerCanvas::HasChildren() const {
  engine::Transform* t = transform();
  return t && t->childCount() > 0;
}

// True when the layer is enabled and at least one direct child is itself active.
bool LayerCanvas::IsView() const {
  if (!IsEnable()) return false;
  engine::Transform* t = transform();
  if (!t) return false;
  for (int i = 0; i < t->childCount(); ++i)
    if (t->GetChild(i)->sceneObject()->activeSelf()) return true;
  return false;
}

void LayerCanvas::Refresh() {
  engine::SceneObject* root = Root.Get();
  if (!root) return;
  const bool shown = IsView();
  if (engine::Canvas* canvas = Canvas.Get(); canvas && canvas->enabled() != shown) canvas->SetEnabled(shown);
  // Nested canvases follow the layer, even those on inactive objects. The comparison avoids
  // setting a state that already holds.
  for (engine::Canvas* nested : root->GetComponentsInChildren<engine::Canvas>(true))
    if (nested && nested->enabled() != shown) nested->SetEnabled(shown);
}

}  // namespace Core::UI
