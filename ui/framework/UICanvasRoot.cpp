/*
 * Builds a table of canvases by depth from the direct children in Awake; the lookups and the
 * scaler switches then work from it. Before Awake and after OnDestroy the lists are empty, so
 * GetCanvas returns null and the scaler calls do nothing.
 */
#include "ui/framework/UICanvasRoot.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/UIRaycasters.h"

void UICanvasRoot::Awake() {
  engine::Transform* root = transform();
  for (int i = 0; i < root->childCount(); ++i) {
    engine::SceneObject* child = root->GetChild(i)->sceneObject();
    engine::Canvas* canvas = child->GetComponent<engine::Canvas>();
    if (!canvas) continue;
    const std::string& name = child->name();
    if (name == "Speechbubble Manager" || name == "Test") continue;
    std::optional<UICanvasDepth> depth = ParseUICanvasDepth(name);
    if (!depth) continue;
    bool known = false;
    for (const auto& entry : m_CanvasDic) known = known || entry.first == *depth;
    // The first child with a given depth name wins; a later duplicate is left out along with its
    // scaler.
    if (known) continue;
    m_CanvasDic.emplace_back(*depth, canvas);
    if (auto* scaler = child->GetComponent<engine::CanvasScaler>()) lstCanvasScaler.emplace_back(scaler);
  }
}

void UICanvasRoot::OnDestroy() {
  m_CanvasDic.clear();
  lstCanvasScaler.clear();
}

engine::Canvas* UICanvasRoot::GetCanvas(UICanvasDepth canvasDepth) const {
  for (const auto& [depth, canvas] : m_CanvasDic)
    if (depth == canvasDepth) return canvas.Get();
  // Entries keep child order, so the fallback is the canvas of the first accepted child. A
  // registered depth whose reference has gone empty does not reach this line.
  return m_CanvasDic.empty() ? nullptr : m_CanvasDic.front().second.Get();
}

engine::Behaviour* UICanvasRoot::GetGraphicsRaycaster(UICanvasDepth canvasDepth) const {
  for (const auto& [depth, canvas] : m_CanvasDic)
    if (depth == canvasDepth) return canvas ? UIRaycasters::FindOn(canvas->sceneObject()) : nullptr;
  return nullptr;
}

void UICanvasRoot::SetCanvasScalerPortrait() {
  for (const auto& ref : lstCanvasScaler)
    if (engine::CanvasScaler* scaler = ref.Get()) scaler->SetReferenceResolution({1080.0f, 1920.0f});
}

void UICanvasRoot::SetCanvasScalerLandScape() {
  for (const auto& ref : lstCanvasScaler)
    if (engine::CanvasScaler* scaler = ref.Get()) scaler->SetReferenceResolution({1920.0f, 1080.0f});
}
