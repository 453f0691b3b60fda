/*
 * Copies a layout preset onto this object by walking the preset's tree. The public methods check
 * their input and hand the chosen preset to CopyNode, which copies the rect values, then the
 * layout components, then recurses into children that have a namesake on the target side. Bad
 * input logs a warning and leaves the layout as it is.
 */
#include "ui/framework/ElementCopyLayout.h"

#include "engine/core/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "util/TransformExtensions.h"

namespace Core::UI::View::Element {
namespace {

constexpr const char* kTag = "ElementCopyLayout";

// Lets a preset bring in a component the target lacks, while a component already there is reused
// and overwritten.
template <class T>
T* GetOrAdd(engine::SceneObject* o) {
  T* t = o->GetComponent<T>();
  return t ? t : o->AddComponent<T>();
}

// Takes the common base of the horizontal and vertical groups, so both kinds share one list of
// copied settings.
void CopyAxisGroup(const engine::HorizontalOrVerticalLayoutGroup& s, engine::HorizontalOrVerticalLayoutGroup& t) {
  t.SetPadding(s.padding());
  t.SetChildAlignment(s.childAlignment());
  t.SetSpacing(s.spacing());
  t.SetChildControlWidth(s.childControlWidth());
  t.SetChildControlHeight(s.childControlHeight());
  t.SetChildScaleWidth(s.childScaleWidth());
  t.SetChildScaleHeight(s.childScaleHeight());
  t.SetChildForceExpandWidth(s.childForceExpandWidth());
  t.SetChildForceExpandHeight(s.childForceExpandHeight());
  t.SetReverseArrangement(s.reverseArrangement());
}

}  // namespace

void ElementCopyLayout::SetLayoutByResourceIndex(int index) {
  if (resources.empty()) {
    engine::Log::Warning(kTag, "Resources array is empty or not assigned.");
    return;
  }
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index. With
  // three presets, 0 to 2 pass, while -1 and 3 are refused.
  if (index < 0 || index >= static_cast<int>(resources.size())) {
    engine::Log::Warning(kTag, "Index out of bounds.");
    return;
  }
  // An entry whose object is gone arrives as null and is caught by the check in
  // SetLayoutByResource.
  SetLayoutByResource(resources[static_cast<std::size_t>(index)].Get());
}

void ElementCopyLayout::SetLayoutByResource(engine::SceneObject* resource) {
  if (!resource) {
    engine::Log::Warning(kTag, "Resource SceneObject is null.");
    return;
  }
  CopyNode(resource, sceneObject());
}

void ElementCopyLayout::CopyNode(engine::SceneObject* source, engine::SceneObject* target) {
  if (!source || !target) {
    engine::Log::Warning(kTag, "Source or Target SceneObject is missing.");
    return;
  }
  auto* s = engine::RectTransform::Of(source);
  auto* t = engine::RectTransform::Of(target);
  // A missing rect skips just the rect values; the layout components and the children are still
  // copied.
  if (!s || !t) {
    engine::Log::Warning(kTag, "Missing RectFrame component on either source or target.");
  } else {
    // Size delta and anchored position are relative to the anchors and pivot, so these values
    // reproduce the preset's rect only when copied as a set.
    t->SetAnchorMin(s->anchorMin());
    t->SetAnchorMax(s->anchorMax());
    t->SetPivot(s->pivot());
    t->SetSizeDelta(s->sizeDelta());
    t->SetAnchoredPosition(s->anchoredPosition());
    t->SetLocalScale(s->localScale());
    t->SetRotation(s->rotation());
  }
  CopyLayoutComponents(source, target);
  for (int i = 0; i < source->transform()->childCount(); ++i) {
    engine::SceneObject* child = source->transform()->GetChild(i)->sceneObject();
    // The search starts at the current target node. For a preset root > A > B, A is looked up
    // below this object and B below the A that was found. A child without a namesake is skipped
    // with its whole subtree, and no object is created.
    if (engine::SceneObject* namesake = TransformExtensions::FindNamedDescendant(target->transform(), child->name())) CopyNode(child, namesake);
  }
}

// Adds and overwrites but never removes: a layout component that the target has and the preset
// lacks stays as it was.
void ElementCopyLayout::CopyLayoutComponents(engine::SceneObject* source, engine::SceneObject* target) {
  if (auto* h = source->GetComponent<engine::HorizontalLayoutGroup>())
    CopyAxisGroup(*h, *GetOrAdd<engine::HorizontalLayoutGroup>(target));
  if (auto* v = source->GetComponent<engine::VerticalLayoutGroup>())
    CopyAxisGroup(*v, *GetOrAdd<engine::VerticalLayoutGroup>(target));
  if (auto* g = source->GetComponent<engine::GridLayoutGroup>()) {
    auto* t = GetOrAdd<engine::GridLayoutGroup>(target);
    t->SetPadding(g->padding());
    t->SetCellSize(g->cellSize());
    t->SetSpacing(g->spacing());
    t->SetStartCorner(g->startCorner());
    t->SetStartAxis(g->startAxis());
    t->SetChildAlignment(g->childAlignment());
    t->SetConstraint(g->constraint());
    t->SetConstraintCount(g->constraintCount());
  }
  if (auto* f = source->GetComponent<engine::ContentSizeFitter>()) {
    auto* t = GetOrAdd<engine::ContentSizeFitter>(target);
    t->SetHorizontalFit(f->horizontalFit());
    t->SetVerticalFit(f->verticalFit());
  }
  if (auto* e = source->GetComponent<engine::LayoutElement>()) {
    auto* t = GetOrAdd<engine::LayoutElement>(target);
    t->SetIgnoreLayout(e->ignoreLayout());
    t->SetMinWidth(e->minWidth());
    t->SetMinHeight(e->minHeight());
    t->SetPreferredWidth(e->preferredWidth());
    t->SetPreferredHeight(e->preferredHeight());
    t->SetFlexibleWidth(e->flexibleWidth());
    t->SetFlexibleHeight(e->flexibleHeight());
    t->SetLayoutPriority(e->layoutPriority());
  }
}

}  // namespace Core::UI::View::Element
