/*
 * Holds one entry per registered view class and opens, finds and closes that class's views. Add
 * fills a sorted registry that outlives engine resets; the Find lookups walk it and give nothing
 * while no Manager exists. An open picks a parent, reuses the newest context or makes a new one,
 * opens the attached child classes and then applies the class's visibility flag. A closing context
 * calls back into its entry, which takes it off the open list, so the loops that close or show
 * views work on a copy.
 */
#include "ui/framework/UITypeInformation.h"

#include <algorithm>

#include "assets/MirelAddressables.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IAttachChild.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIViewContext.h"
#include "ui/framework/ViewRegistryOrder.h"
#include "util/PoolStorage.h"

namespace Core::UI {
namespace {

// Slots own the entries; ordered is the lookup sequence. Entries sit behind unique_ptr, so sorting
// the slots does not move them and pointers handed out stay valid.
struct Registry {
  struct Slot {
    int order;
    int sequence;
    std::unique_ptr<UITypeInformation> entry;
  };
  std::vector<Slot> slots;
  std::vector<UITypeInformation*> ordered;
  int nextSequence = 0;

  void Rebuild() {
    // Classes with an order of zero or more come first, ascending; the others follow in
    // registration order. Orders 5, -1 and 2, added in that sequence, give 2, 5, -1. Lookups take
    // the first match, so this also settles which entry wins when two share a name or context
    // type.
    std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) {
      const bool al = a.order >= 0, bl = b.order >= 0;
      if (al != bl) return al;
      if (al && a.order != b.order) return a.order < b.order;
      return a.sequence < b.sequence;
    });
    ordered.clear();
    for (auto& s : slots) ordered.push_back(s.entry.get());
  }
};

Registry& registry() {
  static Registry r;
  static const int reset = engine::Engine::AddResetHandler([] {
    for (auto& s : r.slots) s.entry->ForgetRuntimeState();
  });
  (void)reset;
  return r;
}

}  // namespace

void UITypeInformation::Add(Registration registration) {
  Registry& r = registry();
  for (auto& s : r.slots)
    if (s.entry->Type == registration.type) return;
  const int order = ViewRegistryOrder::IndexOf(registration.className);
  r.slots.push_back({order, r.nextSequence++, std::make_unique<UITypeInformation>(std::move(registration))});
  r.Rebuild();
}

bool UITypeInformation::IsAvailable() { return Manager::Exists(); }

UITypeInformation* UITypeInformation::Find(std::type_index type) {
  if (!IsAvailable()) return nullptr;
  for (UITypeInformation* entry : registry().ordered)
    if (entry->Contains(type)) return entry;
  return nullptr;
}

UITypeInformation* UITypeInformation::FindByName(std::string_view uiViewName) {
  if (!IsAvailable()) return nullptr;
  for (UITypeInformation* entry : registry().ordered)
    if (entry->Option.UIViewName == uiViewName) return entry;
  return nullptr;
}

UITypeInformation* UITypeInformation::FindByClassName(std::string_view className) {
  if (!IsAvailable()) return nullptr;
  for (UITypeInformation* entry : registry().ordered)
    if (entry->ClassName == className) return entry;
  return nullptr;
}

const std::vector<UITypeInformation*>& UITypeInformation::All() { return registry().ordered; }

UITypeInformation::UITypeInformation(Registration registration)
    : Type(registration.type),
      ClassName(std::move(registration.className)),
      Option(std::move(registration.option)),
      ContextType(registration.contextType),
      AttachUITypes(std::move(registration.attachTypes)) {
  // FindByName compares this field, so a class without a name of its own is found by its class
  // name.
  if (Option.UIViewName.empty()) Option.UIViewName = ClassName;
}

UITypeInformation::~UITypeInformation() = default;

bool UITypeInformation::Contains(std::type_index type) const {
  return type == Type || (ContextType && *ContextType == type);
}

BaseUIView<void>* UITypeInformation::OpenAndGet(engine::SceneObject* parent, std::optional<Layer> layer,
                                                std::shared_ptr<IUIContext<void>> context, const std::string& id,
                                                std::optional<bool> is_new) {
  return OpenAndGet(parent ? parent->transform() : nullptr, layer, std::move(context), id, is_new);
}

BaseUIView<void>* UITypeInformation::OpenAndGet(engine::Transform* parent, std::optional<Layer> layer,
                                                std::shared_ptr<IUIContext<void>> context, const std::string& id,
                                                std::optional<bool> is_new) {
  if (!IsAvailable()) return nullptr;
  // A given parent wins over the layer, which is looked up only without one.
  if (!parent) {
    if (LayerCanvas* canvas = Manager::GetLayer(layer.value_or(Option.Layer))) parent = canvas->transform();
  }
  bool reuse = false;
  // Unset leaves the choice to the open mode, true forces a new view and false asks for reuse.
  // With two views open, false reuses the second, the newest.
  if (!is_new.has_value()) {
    reuse = Option.OpenMode == OpenMode::Single && IsOpened();
  } else if (!*is_new) {
    // Reuse asked for with nothing open: a new view opens instead.
    reuse = IsOpened();
  }
  std::shared_ptr<UIViewContext> ctx;
  if (reuse) {
    ctx = OpenUIViews.back();
    ctx->SetUIView(parent, std::move(context), id);
  } else {
    ctx = NewContext(parent, std::move(context), id);
  }
  if (!ctx) return nullptr;
  BaseUIView<void>* view = ctx->View();
  if (!view) return nullptr;
  OpenChildren(view);
  // A view opened while the class is hidden is hidden as well.
  ctx->SetView(IsView);
  Manager::RefreshCanvas();
  return view;
}

std::shared_ptr<UIViewContext> UITypeInformation::NewContext(engine::Transform* parent,
                                                              std::shared_ptr<IUIContext<void>> context,
                                                              const std::string& id) {
  if (Option.isPool && !EnsurePool()) return nullptr;
  // Entries are not removed from the registry, so the captured this stays valid for as long as a
  // context may call back.
  auto ctx = std::make_shared<UIViewContext>(this, [this](UIViewContext* closed) { OnContextClosed(closed); });
  OpenUIViews.push_back(ctx);
  if (!ctx->Create(parent, std::move(context), id)) {
    // Nothing could be made: keeping the context would make the class count
    // as open and every later Single open reuse a context that shows nothing.
    std::erase(OpenUIViews, ctx);
    return nullptr;
  }
  return ctx;
}

bool UITypeInformation::EnsurePool() {
  // The pool is made at the first open that needs it and kept; a failed load leaves it empty, so
  // the next open tries again.
  if (Pool) return true;
  Manager* manager = Manager::instance();
  if (!manager) return false;
  Resource = MirelAddressables::LoadAsset<engine::Template>(Option.Path + ".template");
  if (!Resource) {
    engine::Log::Warning("UI", "the template of {} cannot be loaded: {}", ClassName, Option.Path);
    return false;
  }
  Pool = std::make_unique<Core::ObjectPool::PoolStorage<BaseUIView<void>>>(manager->transform(), Resource);
  return true;
}

void UITypeInformation::OpenChildren(BaseUIView<void>* view) {
  std::vector<BaseUIView<void>*> children;
  // Each child opens under the view, so its layer option plays no part, and its own open mode
  // decides on reuse. It opens its own attached classes in turn. A type without an entry is
  // skipped.
  for (std::type_index childType : AttachUITypes) {
    UITypeInformation* childEntry = Find(childType);
    if (!childEntry) continue;
    BaseUIView<void>* child = childEntry->OpenAndGet(view->transform(), std::nullopt, nullptr, std::string(), std::nullopt);
    if (!child) continue;
    // OpenAndGet returns only the view, so the context that holds it is searched out here to be
    // kept with the parent's entry.
    for (const auto& c : childEntry->OpenUIViews)
      if (c->View() == child) AttachedUIViews.push_back(c);
    children.push_back(child);
  }
  if (auto* attach = dynamic_cast<IAttachChild<void>*>(view))
    for (BaseUIView<void>* child : children) attach->Attached(child);
}

BaseUIView<void>* UITypeInformation::GetLast() const {
  return OpenUIViews.empty() ? nullptr : OpenUIViews.back()->View();
}

UIViewContext* UITypeInformation::GetUIView(const BaseUIView<void>* view) const {
  if (!view) return nullptr;
  for (const auto& c : OpenUIViews)
    if (c->View() == view) return c.get();
  return nullptr;
}

UIViewContext* UITypeInformation::GetUIView(const std::string& id) const {
  // Ids may repeat; searching from the back gives the newest.
  for (auto it = OpenUIViews.rbegin(); it != OpenUIViews.rend(); ++it)
    if ((*it)->Id() == id) return it->get();
  return nullptr;
}

BaseUIView<void>* UITypeInformation::GetOpenUIById(const std::string& id) const {
  UIViewContext* ctx = GetUIView(id);
  return ctx ? ctx->View() : nullptr;
}

void UITypeInformation::Close(BaseUIView<void>* view) {
  if (UIViewContext* ctx = GetUIView(view)) ctx->Close(false);
}

void UITypeInformation::CloseAll(bool is_immediate) {
  // Closing can take contexts off OpenUIViews; the copy keeps the loop valid and the contexts
  // alive until it ends.
  const auto open = OpenUIViews;
  for (auto it = open.rbegin(); it != open.rend(); ++it) (*it)->CloseAll(is_immediate);
}

void UITypeInformation::SetView(bool is_view) {
  // Remembered so that later opens follow it; OnContextClosed sets it back to true once nothing is
  // open.
  IsView = is_view;
  const auto open = OpenUIViews;
  for (const auto& c : open) c->SetView(is_view);
}

void UITypeInformation::SetViewLast(bool is_view) {
  if (!OpenUIViews.empty()) OpenUIViews.back()->SetView(is_view);
}

void UITypeInformation::SetActiveLast(bool is_active) {
  if (!OpenUIViews.empty()) OpenUIViews.back()->SetActive(is_active);
}

bool UITypeInformation::AnyActive() const {
  return std::any_of(OpenUIViews.begin(), OpenUIViews.end(), [](const auto& c) {
    BaseUIView<void>* v = c->View();
    return v && v->sceneObject()->activeSelf();
  });
}

bool UITypeInformation::AnyRendering() const {
  return std::any_of(OpenUIViews.begin(), OpenUIViews.end(), [](const auto& c) { return c->IsRendering(); });
}

// The pool itself stays, so the next open need not load the template again.
void UITypeInformation::ClearPool() {
  if (Pool) Pool->PushItemClear();
}

void UITypeInformation::OnContextClosed(UIViewContext* context) {
  std::erase_if(OpenUIViews, [&](const auto& c) { return c.get() == context; });
  AttachedUIViews.clear();
  if (OpenUIViews.empty()) IsView = true;
}

void UITypeInformation::OnViewDestroyed(const BaseUIView<void>* view) {
  if (UIViewContext* ctx = GetUIView(view)) ctx->Abandon();
}

// Forgets what was opened and loaded without calling Close; the registration data stays, so the
// next open can rebuild the pool. The pool goes before the template it was made from.
void UITypeInformation::ForgetRuntimeState() {
  OpenUIViews.clear();
  AttachedUIViews.clear();
  IsView = true;
  Pool.reset();
  Resource = nullptr;
}

}  // namespace Core::UI
