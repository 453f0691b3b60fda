#include "tools/bundlepacker/TemplateTouchCheck.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "tools/bundlepacker/BundlePacker.h"

namespace {

bool IsBelow(const engine::SceneObject* obj, const engine::SceneObject& root) {
  for (const engine::Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent()) {
    if (t == root.transform()) return true;
  }
  return false;
}

std::string PathBelow(const engine::SceneObject* obj, const engine::SceneObject& root) {
  std::string path;
  for (const engine::Transform* t = obj->transform(); t && t != root.transform(); t = t->parent()) {
    path = path.empty() ? t->sceneObject()->name() : t->sceneObject()->name() + "/" + path;
  }
  return path.empty() ? "." : path;
}

// An element a tap is meant for: it takes clicks, is shown and can be used.
bool IsTappable(const engine::Selectable& element) {
  return element.isActiveAndEnabled() && element.IsInteractable() &&
         dynamic_cast<const engine::IPointerClickHandler*>(&element) != nullptr;
}

// Whether `cover` is drawn over `element` as a part of the element's own
// place: it lies beside the element under the same parent (not inside it),
// and one of the two frames holds the other. Frames of unrelated parts that
// only happen to overlap where a builder leaves them are not counted.
bool IsDrawnOver(const engine::SceneObject& element, const engine::SceneObject& cover) {
  const engine::Transform* parent = element.transform()->parent();
  if (!parent || IsBelow(&cover, element) || !IsBelow(&cover, *parent->sceneObject())) return false;
  const engine::RectTransform* a = engine::RectTransform::Of(&element);
  const engine::RectTransform* b = engine::RectTransform::Of(&cover);
  if (!a || !b) return false;
  const auto ac = a->GetWorldCorners();
  const auto bc = b->GetWorldCorners();
  auto holds = [](const auto& outer, const auto& inner) {
    constexpr float kSlack = 0.5f;
    return outer[0].x <= inner[0].x + kSlack && outer[0].y <= inner[0].y + kSlack &&
           outer[2].x + kSlack >= inner[2].x && outer[2].y + kSlack >= inner[2].y;
  };
  if (!holds(bc, ac) && !holds(ac, bc)) return false;
  // A window with controls of its own drawn over a backdrop's centre is
  // meant to take the taps there; the backdrop takes those beside it.
  const engine::Transform* branch = cover.transform();
  while (branch->parent() != parent) branch = branch->parent();
  return branch->sceneObject()->GetComponentsInChildren<engine::Selectable>(true).empty();
}

// A frame as a new rect frame has it: 100x100 on its parent's centre. A
// builder or layout that never placed the part leaves it so.
bool IsUnplaced(const engine::RectTransform& rect) {
  const engine::Vector2 centre{0.5f, 0.5f};
  return rect.anchorMin() == centre && rect.anchorMax() == centre && rect.anchoredPosition() == engine::Vector2{} &&
         rect.sizeDelta() == engine::Vector2{100.0f, 100.0f};
}

bool SameFrame(const engine::RectTransform& a, const engine::RectTransform& b) {
  constexpr float kSlack = 0.5f;
  const auto ac = a.GetWorldCorners();
  const auto bc = b.GetWorldCorners();
  for (int corner : {0, 2}) {
    if (std::abs(ac[corner].x - bc[corner].x) > kSlack || std::abs(ac[corner].y - bc[corner].y) > kSlack) return false;
  }
  return true;
}

// Whether a graphic that takes touches lies on `obj` or under it: shown and
// enabled for a shown control, or any at all for one made hidden, which
// shows its parts with it.
bool HasRayTarget(const engine::SceneObject& obj, bool shown) {
  for (const engine::Graphic* g : obj.GetComponentsInChildren<engine::Graphic>(!shown)) {
    if (g->raycastTarget() && (shown ? g->isActiveAndEnabled() : g->enabled())) return true;
  }
  return false;
}

// The event system the checks cast with: the current one, or one made for
// the check and destroyed after it.
class CheckEvents {
 public:
  CheckEvents() : events_(engine::EventSystem::current()) {
    if (events_) return;
    own_ = engine::SceneObject::Create("TouchCheckEvents");
    events_ = own_->AddComponent<engine::EventSystem>();
  }
  ~CheckEvents() {
    if (own_) engine::Object::DestroyImmediate(own_);
  }
  CheckEvents(const CheckEvents&) = delete;
  CheckEvents& operator=(const CheckEvents&) = delete;
  engine::EventSystem& operator*() const { return *events_; }

 private:
  engine::EventSystem* events_ = nullptr;
  engine::SceneObject* own_ = nullptr;
};

}  // namespace

void TemplateTouchCheck::CheckUnreachable(std::string_view templateName, engine::SceneObject& root,
                                          std::vector<Covered>& unreachable) {
  for (const engine::Selectable* element : root.GetComponentsInChildren<engine::Selectable>(true)) {
    if (!element->enabled() || !element->IsInteractable() ||
        dynamic_cast<const engine::IPointerClickHandler*>(element) == nullptr) {
      continue;
    }
    const engine::SceneObject& obj = *element->sceneObject();
    const bool shown = element->isActiveAndEnabled();
    if (HasRayTarget(obj, shown)) continue;
    unreachable.push_back({std::string(templateName), PathBelow(&obj, root), std::string()});
  }
}

void TemplateTouchCheck::CheckStacked(std::string_view templateName, engine::SceneObject& root,
                                      std::vector<Covered>& stacked) {
  std::vector<const engine::Selectable*> controls;
  for (const engine::Selectable* element : root.GetComponentsInChildren<engine::Selectable>()) {
    const engine::RectTransform* rect = engine::RectTransform::Of(element->sceneObject());
    if (!IsTappable(*element) || !rect) continue;
    const auto corners = rect->GetWorldCorners();
    if (corners[0].x == corners[2].x || corners[0].y == corners[2].y) continue;
    controls.push_back(element);
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const engine::SceneObject* a = controls[i]->sceneObject();
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const engine::SceneObject* b = controls[j]->sceneObject();
      // One object with two controls (a button and its toggle), or one
      // control inside the other, is not a stack of two.
      if (a == b || IsBelow(a, *b) || IsBelow(b, *a)) continue;
      const engine::RectTransform& ra = *engine::RectTransform::Of(a);
      const engine::RectTransform& rb = *engine::RectTransform::Of(b);
      // Two parts placed on one spot on purpose (a button and the one that
      // stands in its place in another state) are the builder's choice.
      if (!IsUnplaced(ra) || !IsUnplaced(rb) || !SameFrame(ra, rb)) continue;
      stacked.push_back({std::string(templateName), PathBelow(a, root), PathBelow(b, root)});
    }
  }
}

void TemplateTouchCheck::CheckTree(std::string_view templateName, engine::SceneObject& root,
                                   std::vector<Covered>& covered) {
  const CheckEvents checkEvents;
  engine::EventSystem* events = &*checkEvents;
  std::vector<engine::RaycastResult> hits;
  for (engine::Selectable* element : root.GetComponentsInChildren<engine::Selectable>()) {
    if (!IsTappable(*element)) continue;
    const engine::RectTransform* rect = engine::RectTransform::Of(element->sceneObject());
    if (!rect) continue;
    const auto corners = rect->GetWorldCorners();
    if (corners[0].x == corners[2].x || corners[0].y == corners[2].y) continue;
    engine::PointerEventData pointer(events);
    pointer.position = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    events->RaycastAll(pointer, hits);
    // The press goes to the first hit's handler; only hits of this tree count.
    engine::SceneObject* first = nullptr;
    bool reached = false;
    for (const engine::RaycastResult& hit : hits) {
      engine::SceneObject* obj = hit.sceneObject.Get();
      if (!IsBelow(obj, root)) continue;
      if (!first) first = obj;
      if (engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(obj) == element->sceneObject()) {
        reached = true;
        break;
      }
    }
    // A cover is a graphic that handles no press itself drawn over the
    // element, or a control made inside the element that takes its taps.
    // One control over another beside it is where a builder stacks them, a
    // matter of placing, and not counted.
    if (!reached || !first) continue;
    engine::SceneObject* taker = engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(first);
    const bool coveredByGraphic = !taker && IsDrawnOver(*element->sceneObject(), *first);
    const bool takenInside = taker && taker != element->sceneObject() && IsBelow(taker, *element->sceneObject());
    if (!coveredByGraphic && !takenInside) continue;
    covered.push_back({std::string(templateName), PathBelow(element->sceneObject(), root), PathBelow(first, root)});
  }
}

TemplateTouchCheck::Report TemplateTouchCheck::CheckDescription(std::string_view json,
                                                                const std::function<void()>& settle) {
  Report report;
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object()) return report;
  for (const nlohmann::json& bundle : doc.value("bundles", nlohmann::json::array())) {
    for (const nlohmann::json& asset : bundle.value("assets", nlohmann::json::array())) {
      // Grounds read from files are the world's, not screens.
      if (!asset.is_object() || !asset.contains("builder") || asset.contains("paramFiles")) continue;
      engine::TemplateParams params;
      const nlohmann::json given = asset.value("params", nlohmann::json::object());
      for (const auto& [key, value] : given.items()) {
        if (std::optional<std::string> text = BundlePacker::ParamText(value)) params.emplace(key, std::move(*text));
      }
      const std::string path = asset.value("path", std::string());
      const engine::Template made(path, asset["builder"].get<std::string>(), asset.value("name", path), true,
                                  std::move(params));
      engine::SceneObject* screen = engine::SceneObject::CreateWith<engine::RectTransform>("TouchCheckCanvas");
      screen->AddComponent<engine::Canvas>();
      screen->AddComponent<engine::GraphicRaycaster>();
      const engine::Ref<engine::SceneObject> root(made.Instantiate(screen->transform()));
      if (!root) {
        report.unbuilt.push_back(path);
      } else {
        root->SetActive(true);
        if (settle) settle();
        // A start may have destroyed the tree.
        if (root && IsBelow(root.Get(), *screen)) {
          CheckTree(path, *root, report.covered);
          CheckStacked(path, *root, report.stacked);
          CheckUnreachable(path, *root, report.unreachable);
          ++report.checked;
        }
      }
      engine::Object::DestroyImmediate(screen);
    }
  }
  return report;
}
