/*
 * Runs the life of one open view: getting it from the pool or a template, delivering contexts,
 * animating, closing and giving it back. Create and SetUIView both end in OpenInternal, which
 * stacks the context and starts the open animation; Close runs the close animation and ends in
 * InternalClose, which either restores the previous context or gives the view up and tells the
 * owner. At most one animation routine is tracked, in _routine. The object must be owned by a
 * shared_ptr, since it hands out weak and shared references to itself.
 */
#include "ui/framework/UIViewContext.h"

#include "assets/MirelAddressables.h"
#include "engine/core/SceneObject.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UITypeInformation.h"
#include "util/PoolObject.h"
#include "util/PoolStorage.h"

namespace Core::UI {

UIViewContext::UIViewContext(UITypeInformation* entry, CloseCallback onClose)
    : _entry(entry), _onClose(std::move(onClose)) {}

UIViewContext::~UIViewContext() = default;

BaseUIView<void>* UIViewContext::View() const { return _view.Get(); }

std::string UIViewContext::Id() const {
  BaseUIView<void>* view = _view.Get();
  return view ? view->Id() : std::string();
}

bool UIViewContext::IsRendering() const {
  BaseUIView<void>* view = _view.Get();
  return view && view->sceneObject()->activeSelf() && _isView;
}

// Returns false with no view set when the pool is absent or yields nothing, or when the template
// cannot be made or has no view component; the open steps and _onClose are then not run.
bool UIViewContext::Create(engine::Transform* parent, std::shared_ptr<IUIContext<void>> context, const std::string& id) {
  BaseUIView<void>* view = nullptr;
  if (_entry->Option.isPool) {
    std::weak_ptr<UIViewContext> weak = weak_from_this();
    if (_entry->Pool) {
      view = _entry->Pool->Pop(parent, false, [weak] {
        if (auto self = weak.lock()) self->CloseAll(true);
      });
    }
  } else {
    engine::SceneObject* made = MirelAddressables::Instantiate(_entry->Option.Path + ".template", parent);
    view = made ? made->GetComponent<BaseUIView<void>>() : nullptr;
    if (made && !view) MirelAddressables::ReleaseInstance(made);
  }
  if (!view) return false;
  _view = view;
  OpenInternal(std::move(context), id);
  return true;
}

// Opens the view again in place: it moves to the new parent if needed and the new context goes on
// top of the old ones. A pooled view is moved through its PoolObject when it has one.
void UIViewContext::SetUIView(engine::Transform* parent, std::shared_ptr<IUIContext<void>> context,
                              const std::string& id) {
  BaseUIView<void>* view = _view.Get();
  if (view) {
    if (_entry->Option.isPool) {
      if (auto* po = view->sceneObject()->GetComponent<Core::ObjectPool::PoolObject>()) {
        if (view->transform()->parent() != parent) po->SetParent(parent);
      } else {
        SetParent(parent);
      }
    } else {
      SetParent(parent);
    }
  }
  OpenInternal(std::move(context), id);
}

void UIViewContext::OpenInternal(std::shared_ptr<IUIContext<void>> context, const std::string& id) {
  BaseUIView<void>* view = _view.Get();
  if (!view) return;
  auto keep = shared_from_this();
  _closed = false;
  // An empty id keeps the one the view already has.
  if (!id.empty()) view->SetId(id);
  if (context && _entry->IsContext()) {
    // Kept so that closing can go back a step: opened with A and then B, the stack is [A, B], and
    // the first close shows A again.
    _contexts.push_back(context);
    DeliverContext(context);
  }
  // The id and context are in place before OpenEvent, and an older animation is stopped so that it
  // cannot finish over the new opening.
  StopProcess();
  if (_entry->Option.Layer == Layer::Contents) RegisterBackKey();
  view->OpenEvent();
  StartProcess(UIState::Open, nullptr);
}

void UIViewContext::DeliverContext(const std::shared_ptr<IUIContext<void>>& context) {
  BaseUIView<void>* view = _view.Get();
  if (!view || !context) return;
  engine::SceneObject* object = view->sceneObject();
  // The count is read on each turn, so components a receiver adds to the object during delivery
  // are visited too.
  for (int i = 0; i < object->componentCount(); ++i) {
    if (auto* receiver = dynamic_cast<IUIContextReceiver*>(object->GetComponentAt(i))) receiver->DeliverContext(context);
  }
}

void UIViewContext::RegisterBackKey() {
  BaseUIView<void>* view = _view.Get();
  if (!view) return;
  // Weak, so a registered back key does not keep a closed context alive.
  std::weak_ptr<UIViewContext> weak = weak_from_this();
  view->AnswerBackKey([weak] {
    if (auto self = weak.lock()) self->Close(false);
  }, 0);
}

void UIViewContext::Close(bool is_immediate) {
  BaseUIView<void>* view = _view.Get();
  if (!view || _closed) return;
  auto keep = shared_from_this();
  // Both are tested because StopProcess leaves the flag as it was; only a running routine means an
  // animation is really under way.
  if (_openingOrClosing && _routine.IsRunning()) {
    // An immediate close (a scene unload, a destroyed parent) takes the view
    // now. Another close asked for during the open animation is carried out
    // once the animation ends, not dropped: dropped, a screen the game closes
    // as it opens the next (the contents menu when its option button opens
    // the option window) would stay open under it. During the close
    // animation the view is already on its way out.
    const bool closing = _runningState == UIState::Close;
    if (!is_immediate) {
      if (!closing) _closeAfterOpen = true;
      return;
    }
    _closeAfterOpen = false;
    StopProcess();
    _openingOrClosing = false;
    if (closing) {
      // Its close steps ran when the close animation began.
      InternalClose();
      return;
    }
  }
  StopProcess();
  view->CloseEvent();
  if (!is_immediate) {
    std::weak_ptr<UIViewContext> weak = weak_from_this();
    StartProcess(UIState::Close, [weak] {
      if (auto self = weak.lock()) self->InternalClose();
    });
    return;
  }
  // Starts the close animation without a follow-up, as InternalClose is called directly below.
  StartProcess(UIState::Close, nullptr);
  // The view leaves now; an animation still running would outlive it.
  StopProcess();
  InternalClose();
}

// Emptying the stack makes InternalClose give up the view instead of restoring a context. This
// also holds for a close already animating, which finds the stack empty when it ends.
void UIViewContext::CloseAll(bool is_immediate) {
  _contexts.clear();
  Close(is_immediate);
}

void UIViewContext::InternalClose() {
  // _onClose may drop the owner's last reference; this one keeps the object valid to the end of
  // the method.
  auto keep = shared_from_this();
  if (_contexts.size() > 1) {
    _contexts.pop_back();
    DeliverContext(_contexts.back());
    // The back key took the entry when it ran; the restored view answers it again.
    if (_entry->Option.Layer == Layer::Contents) RegisterBackKey();
    return;
  }
  _contexts.clear();
  // Set before the view is handed back, so a Close that arrives during the hand-over returns at
  // once.
  _closed = true;
  BaseUIView<void>* view = _view.Get();
  if (view) {
    if (_entry->Option.isPool && _entry->Pool) {
      _entry->Pool->Push(view);
    } else {
      MirelAddressables::ReleaseInstance(view->sceneObject());
    }
  }
  Manager::RoutineStart([]() -> engine::Routine {
    co_await engine::EndOfFrame();
    Manager::RefreshCanvas();
  }());
  if (_onClose) _onClose(this);
  if (view) view->StopAnsweringBackKey();
}

// Ends the context without giving the view back to the pool or releasing it, for a view that was
// destroyed elsewhere. The owner is still told.
void UIViewContext::Abandon() {
  auto keep = shared_from_this();
  StopProcess();
  // The stopped routine will not reach its own reset of this flag.
  _openingOrClosing = false;
  _contexts.clear();
  _closed = true;
  if (_onClose) _onClose(this);
  if (Manager::Exists()) Manager::RefreshCanvas();
}

void UIViewContext::StartProcess(UIState state, std::function<void()> after) {
  auto keep = shared_from_this();
  _runningState = state;
  if (!Manager::Exists()) {
    _openingOrClosing = false;
    // Without a manager there is nothing to run the animation, so the follow-up happens at once
    // and a close still completes.
    if (after) after();
    return;
  }
  engine::RoutineHandle handle = Manager::RoutineStart(ProcessOpenCloseAnimation(weak_from_this(), state, std::move(after)));
  // A routine that finished inside RoutineStart has already cleared _routine, or started a close
  // that set it anew; storing its dead handle would overwrite that.
  if (handle.IsRunning()) _routine = handle;
}

// The stopped routine's follow-up does not run, so a caller that needs the close finished must
// call InternalClose itself.
void UIViewContext::StopProcess() {
  if (_routine.IsRunning()) Manager::RoutineStop(_routine);
  _routine = engine::RoutineHandle();
}

engine::Routine UIViewContext::ProcessOpenCloseAnimation(std::weak_ptr<UIViewContext> weak, UIState state,
                                                          std::function<void()> after) {
  std::shared_ptr<UIViewContext> self = weak.lock();
  if (!self) co_return;
  self->_openingOrClosing = true;
  engine::Routine animation;
  if (BaseUIView<void>* view = self->View())
    animation = state == UIState::Open ? view->OnOpenAnimation() : view->OnCloseAnimation();
  // Let go during the wait, so a suspended animation does not keep the context alive. It is locked
  // again afterwards, and if the context has gone the completion steps are skipped.
  self.reset();
  if (animation.valid()) co_await std::move(animation);
  self = weak.lock();
  if (!self) co_return;
  if (BaseUIView<void>* view = self->View())
    state == UIState::Open ? view->OnOpenAnimationComplete() : view->OnCloseAnimationComplete();
  if (after) after();
  // Cleared before the postponed close below; otherwise Close would take the open animation as
  // still running and postpone itself again.
  self->_routine = engine::RoutineHandle();
  self->_openingOrClosing = false;
  if (state == UIState::Open && self->_closeAfterOpen) {
    self->_closeAfterOpen = false;
    self->Close(false);
  }
}

// Finds the group on first use and again if the cached one has gone. Only a group added here gets
// the default settings; one already on the object keeps its own.
engine::CanvasGroup* UIViewContext::Group() {
  if (engine::CanvasGroup* group = _canvasGroup.Get()) return group;
  BaseUIView<void>* view = _view.Get();
  if (!view) return nullptr;
  engine::CanvasGroup* group = view->sceneObject()->GetComponent<engine::CanvasGroup>();
  if (!group) {
    group = view->sceneObject()->AddComponent<engine::CanvasGroup>();
    if (group) {
      group->SetInteractable(true);
      group->SetBlocksRaycasts(false);
      group->SetIgnoreParentGroups(false);
      group->SetAlpha(1.0f);
    }
  }
  _canvasGroup = group;
  return group;
}

// Hides through the canvas group, leaving the object active, which is why IsRendering tests
// _isView as well as activeSelf. Showing enables a disabled view, but hiding does not disable it.
void UIViewContext::SetView(bool is_view) {
  _isView = is_view;
  engine::CanvasGroup* group = Group();
  if (group) {
    group->SetAlpha(is_view ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(is_view);
    group->SetInteractable(is_view);
  }
  if (is_view) {
    if (BaseUIView<void>* view = _view.Get(); view && !view->enabled()) view->SetEnabled(true);
  }
}

void UIViewContext::SetActive(bool is_active) {
  if (BaseUIView<void>* view = _view.Get()) view->sceneObject()->SetActive(is_active);
}

void UIViewContext::SetParent(engine::Transform* parent) {
  BaseUIView<void>* view = _view.Get();
  if (view && view->transform()->parent() != parent) view->transform()->SetParent(parent, false);
}

}  // namespace Core::UI
