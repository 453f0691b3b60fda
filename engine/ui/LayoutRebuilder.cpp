/*
 * Queues layout roots and runs the four passes that size and place what lies below them. Marking
 * climbs from the changed frame to its root and stores it once; RebuildQueued later empties the
 * queue and rebuilds shallow roots first. The queue and the rebuild counter live in one static
 * State shared by all calls.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct State {
  std::vector<Ref<RectTransform>> queue;
  // A count rather than a flag, so that a forced rebuild inside another one keeps the state set
  // until the outer one ends.
  int rebuilding = 0;
};

State& S() {
  static State s;
  return s;
}

bool Enabled(const Component* c) {
  const auto* b = dynamic_cast<const Behaviour*>(c);
  return !b || b->isActiveAndEnabled();
}

template <class I>
std::vector<I*> EnabledOf(const RectTransform* rect) {
  std::vector<I*> out;
  const SceneObject* o = rect->sceneObject();
  for (int i = 0; i < o->componentCount(); ++i) {
    Component* c = o->GetComponentAt(i);
    if (auto* x = dynamic_cast<I*>(c); x && Enabled(c)) out.push_back(x);
  }
  return out;
}

bool HasLayoutGroup(const RectTransform* rect) { return rect && !EnabledOf<ILayoutGroup>(rect).empty(); }

bool HasController(const RectTransform* rect) { return rect && !EnabledOf<ILayoutController>(rect).empty(); }

void Calculate(RectTransform* rect, const std::function<void(ILayoutElement&)>& step) {
  if (!rect) return;
  // Children go first, because a group sums up sizes they must already have computed. Below a
  // frame without an enabled group nothing is calculated.
  if (HasLayoutGroup(rect)) {
    for (int i = 0; i < rect->childCount(); ++i)
      Calculate(dynamic_cast<RectTransform*>(rect->GetChild(i)), step);
  }
  for (ILayoutElement* e : EnabledOf<ILayoutElement>(rect)) step(*e);
}

void Control(RectTransform* rect, const std::function<void(ILayoutController&)>& step) {
  if (!rect) return;
  const std::vector<ILayoutController*> controllers = EnabledOf<ILayoutController>(rect);
  if (controllers.empty()) return;
  // Self controllers run before groups, so that a group places its children in a frame that
  // already has its new size.
  for (ILayoutController* c : controllers)
    if (dynamic_cast<ILayoutSelfController*>(c)) step(*c);
  for (ILayoutController* c : controllers)
    if (!dynamic_cast<ILayoutSelfController*>(c)) step(*c);
  for (int i = 0; i < rect->childCount(); ++i) Control(dynamic_cast<RectTransform*>(rect->GetChild(i)), step);
}

void Rebuild(RectTransform* root) {
  ++S().rebuilding;
  Guard::Run("layout rebuild", root, [&] {
    // The horizontal passes finish before heights are calculated, since a height can depend on the
    // width, as with wrapped text.
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
  });
  --S().rebuilding;
}

int Depth(const Transform* t) {
  int d = 0;
  for (; t; t = t->parent()) ++d;
  return d;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  // Marks made while a rebuild runs are dropped, so changes by controllers do not queue further
  // passes.
  if (!rect || !rect->IsAlive() || S().rebuilding > 0) return;
  RectTransform* root = rect;
  for (;;) {
    // Only an unbroken chain of groups is climbed: the first parent without an enabled one ends
    // it.
    auto* parent = dynamic_cast<RectTransform*>(root->parent());
    if (!HasLayoutGroup(parent)) break;
    root = parent;
  }
  // Without an enabled controller at the root, Control would return at once and place nothing.
  if (!HasController(root)) return;
  for (const Ref<RectTransform>& r : S().queue)
    if (r.Get() == root) return;
  S().queue.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
  if (layoutRoot && layoutRoot->IsAlive()) Rebuild(layoutRoot);
}

int LayoutRebuilder::pendingCount() { return static_cast<int>(S().queue.size()); }

bool LayoutRebuilder::IsRebuilding() { return S().rebuilding > 0; }

void LayoutRebuilder::RebuildQueued() {
  std::vector<Ref<RectTransform>> batch;
  batch.swap(S().queue);
  std::erase_if(batch, [](const Ref<RectTransform>& r) { return !r; });
  std::stable_sort(batch.begin(), batch.end(),
                   [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) { return Depth(a.Get()) < Depth(b.Get()); });
  for (const Ref<RectTransform>& r : batch) {
    // Checked again, since an earlier rebuild in this batch may have destroyed the frame.
    if (RectTransform* rect = r.Get()) Rebuild(rect);
  }
}

void LayoutRebuilder::Clear() {
  S().queue.clear();
  S().rebuilding = 0;
}

}  // namespace engine
