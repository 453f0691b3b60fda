/*
 * Keeps popup requests in three lists and moves them between these and two box views. Show sends a
 * request to preLoad while the boxes are not there, to waiting while it has a delay, and otherwise
 * towards a view, pushing what it displaces onto queue. Update feeds expired delays back into
 * Show, and OnPopupClose, which Init binds to the views, takes the next request of the same group
 * from queue. All of it works on one shared State, and button actions can call back in, so a
 * displaced request is queued before its view changes.
 */
#include "ui/framework/UIPopupManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupView.h"

namespace {

using Ptr = PopupDataContext::Ptr;

struct State {
  std::vector<Ptr> queue;
  std::vector<Ptr> waiting;
  std::vector<Ptr> preLoad;
  bool hasViews = false;
  std::array<engine::Ref<UIPopupView>, 2> views;
};

State& state() {
  static State s;
  // A static initialiser, so the handler is registered once, on the first call, however often the
  // state is read.
  static const int reset = engine::Engine::AddResetHandler([] { s = State(); });
  (void)reset;
  return s;
}

int ViewIndex(const Ptr& r) { return static_cast<int>(r->showType); }

bool ValidIndex(int index) { return index >= 0 && index < static_cast<int>(UIPopupShowType::Max); }

UIPopupView* ViewAt(int index) { return ValidIndex(index) ? state().views[static_cast<std::size_t>(index)].Get() : nullptr; }

void ShowIn(int index, const Ptr& request) {
  if (UIPopupView* view = ViewAt(index)) view->Show(request);
}

void ReturnToPool(const Ptr& r) { PopupDataContext::Push(r); }

void ParentUnderSystemCanvas(UIPopupView* view) {
  engine::SceneObject* system = UIManager::_SystemCanvasObject;
  if (!view || !system) return;
  if (view->transform()->parent() != system->transform()) view->transform()->SetParent(system->transform(), false);
}

}  // namespace

void UIPopupManager::Init(UIPopupView* titleView, UIPopupView* leftAlaramView) {
  State& s = state();
  // The handed-in views are ignored on this path; the ones wired first stay in use.
  if (IsLoaded()) {
    // Another start: what waited for the old boxes no longer belongs
    // anywhere; those requests are dropped, not pooled.
    s.queue.clear();
    s.waiting.clear();
    return;
  }
  s.hasViews = true;
  PopupDataContext::Init();
  // Without the main scene's boxes the early requests keep waiting.
  if (!titleView && !leftAlaramView) return;
  s.views = {engine::Ref<UIPopupView>(titleView), engine::Ref<UIPopupView>(leftAlaramView)};
  for (auto& ref : s.views) {
    UIPopupView* view = ref.Get();
    if (!view) continue;
    view->SetOnPopupClose([](const Ptr& r) { OnPopupClose(r); });
    ParentUnderSystemCanvas(view);
    view->transform()->SetAsFirstSibling();
    view->RegiCanvas();
    view->InitControl();
    view->sceneObject()->SetActive(false);
  }
  // Requests that came before the boxes are shown now; what they displace
  // stays queued (nothing asked for before start-up is lost).
  std::vector<Ptr> early;
  // Taken out of preLoad first: if only the title view was given, IsLoaded is still false and Show
  // pushes into preLoad again, which would break a loop over that same vector.
  early.swap(s.preLoad);
  for (const Ptr& r : early) Show(r);
}

// The left view decides: with only the title view present the manager still counts as not loaded.
bool UIPopupManager::IsLoaded() { return state().hasViews && static_cast<bool>(state().views[1]); }

void UIPopupManager::Show(PopupDataContext* popupDataContext) {
  if (popupDataContext) Show(popupDataContext->shared_from_this());
}

void UIPopupManager::Show(const Ptr& shownRequest) {
  if (!shownRequest) return;
  // A copy, because the guid lookup below may replace it with the queued request.
  Ptr request = shownRequest;
  State& s = state();
  if (!IsLoaded()) {
    s.preLoad.push_back(request);
    return;
  }
  // Update calls Show again once waitTick has reached zero or less, so the request passes this
  // test the second time.
  if (request->waitTick > 0.0f) {
    s.waiting.push_back(request);
    return;
  }
  if (request->bRemoveSameShowGroup) {
    // The request itself is spared in case it is already queued. The removed ones are dropped
    // without going to the pool.
    std::erase_if(s.queue, [&](const Ptr& q) { return q != request && q->showGroup == request->showGroup; });
  }
  if (!request->guid.empty()) {
    // A queued request with the same identity comes back in place of the
    // new one, which is dropped.
    auto same = std::find_if(s.queue.begin(), s.queue.end(), [&](const Ptr& q) { return q->guid == request->guid; });
    if (same != s.queue.end()) {
      request = *same;
      s.queue.erase(same);
    }
  }
  bool placed = false;
  for (int index = 0; index < static_cast<int>(UIPopupShowType::Max); ++index) {
    UIPopupView* view = ViewAt(index);
    if (!view || !view->IsShow()) continue;
    Ptr shown = view->Request();
    if (shown == request) {
      // Already on screen: it counts as placed and is not laid out a second time.
      placed = true;
      continue;
    }
    if (shown->showType == request->showType) {
      // The box is about to close, typically because its button's action is making this very call.
      // Replacing it now would let the pending close hit the wrong moment, so the request is
      // queued, and OnPopupClose picks it up if it shares the closing one's group.
      if (view->IsPlanHide()) {
        s.queue.push_back(request);
      } else {
        s.queue.push_back(shown);
        view->Show(request);
      }
      placed = true;
    } else if (shown->showGroup == request->showGroup) {
      // Same group but the other kind of box: the shown request steps back into the queue and its
      // box is hidden. placed stays false, so the new request is shown in its own box after the
      // loop.
      s.queue.push_back(shown);
      view->Hide();
    }
  }
  if (!placed) ShowIn(ViewIndex(request), request);
}

void UIPopupManager::Show(std::string contentsStr, Action onPositiveAction, Action onNegativeAction, bool bModal,
                          Action onNeutralAction) {
  Ptr request = PopupDataContext::Pop();
  if (!request) return;
  request->SetContents(std::move(contentsStr))->SetModal(bModal);
  if (onPositiveAction) request->SetPositiveAction(std::move(onPositiveAction));
  if (onNegativeAction) request->SetNegativeAction(std::move(onNegativeAction));
  if (onNeutralAction) request->SetNeutralAction(std::move(onNeutralAction));
  Show(request);
}

void UIPopupManager::ShowLeftAlaramPopup(PopupDataContext* popupDataContext) {
  if (!popupDataContext) return;
  popupDataContext->showType = UIPopupShowType::LeftAlaramView;
  popupDataContext->showGroup = 1;
  popupDataContext->isModal = false;
  popupDataContext->hasCloseButton = false;
  Show(popupDataContext);
}

// Takes the pointer by value, since hiding or refilling the view drops the view's own reference
// while the request is still needed for the pool.
void UIPopupManager::OnPopupClose(Ptr removed) {
  if (!removed || !IsLoaded() || !ValidIndex(ViewIndex(removed))) return;
  State& s = state();
  for (auto it = s.queue.rbegin(); it != s.queue.rend(); ++it) {
    if ((*it)->showGroup != removed->showGroup) continue;
    Ptr next = *it;
    // Turns the reverse iterator into a forward one for the same element: with [X, Y, Z] and it at
    // Z, std::next(it).base() points at Z. it is invalid afterwards, so each path below leaves the
    // loop.
    s.queue.erase(std::next(it).base());
    ShowIn(ViewIndex(next), next);
    // The next request has already taken over the closed one's view, so hiding that view here
    // would hide the new box.
    if (ViewIndex(next) == ViewIndex(removed)) {
      ReturnToPool(removed);
      return;
    }
    break;
  }
  if (UIPopupView* own = ViewAt(ViewIndex(removed))) {
    // Hidden only if it still shows the closed request; something else may have been put there
    // meanwhile.
    if (own->Request() == removed) own->Hide();
  }
  ReturnToPool(removed);
}

void UIPopupManager::Update() {
  State& s = state();
  if (s.waiting.empty()) return;
  const float dt = engine::Time::deltaTime();
  // Runs from the back so that erasing does not shift entries still to be visited. If two delays
  // for the same box end in one frame, the later added is shown first and then displaced by the
  // earlier one.
  for (std::size_t i = s.waiting.size(); i-- > 0;) {
    // Show runs inside the loop and can lead back into this class, so the size is read again
    // before indexing.
    if (i >= s.waiting.size()) continue;
    Ptr r = s.waiting[i];
    r->waitTick -= dt;
    if (r->waitTick <= 0.0f) {
      s.waiting.erase(s.waiting.begin() + static_cast<std::ptrdiff_t>(i));
      Show(r);
    }
  }
}

void UIPopupManager::Hide(const std::string& guid) {
  if (!IsLoaded() || guid.empty()) return;
  State& s = state();
  for (int index = 0; index < static_cast<int>(UIPopupShowType::Max); ++index) {
    UIPopupView* view = ViewAt(index);
    // IsShow is true only with a request set, so Request() can be followed. HideEvent goes through
    // the close flow, which also brings back a displaced request.
    if (view && view->IsShow() && view->Request()->guid == guid) {
      view->HideEvent();
      return;
    }
  }
  auto it = std::find_if(s.queue.begin(), s.queue.end(), [&](const Ptr& q) { return q->guid == guid; });
  if (it == s.queue.end()) return;
  Ptr r = *it;
  s.queue.erase(it);
  ReturnToPool(r);
}

bool UIPopupManager::IsPopup(const std::string& guid) {
  if (!IsLoaded() || guid.empty()) return false;
  // Looks at the queue and at the requests the views hold; delayed and pre-load requests do not
  // count.
  for (const Ptr& q : state().queue)
    if (q->guid == guid) return true;
  for (int index = 0; index < static_cast<int>(UIPopupShowType::Max); ++index) {
    UIPopupView* view = ViewAt(index);
    if (view && view->Request() && view->Request()->guid == guid) return true;
  }
  return false;
}

bool UIPopupManager::IsShowing() { return !state().queue.empty(); }

void UIPopupManager::HideAll() {
  if (!IsLoaded()) return;
  State& s = state();
  for (int index = 0; index < static_cast<int>(UIPopupShowType::Max); ++index) {
    UIPopupView* view = ViewAt(index);
    // The request on screen is dropped with its box, not pooled.
    if (view && view->IsShow()) view->Hide();
  }
  std::vector<Ptr> queued;
  // Hide does not run the close flow, so nothing from the queue has come up in the boxes hidden
  // above.
  queued.swap(s.queue);
  for (const Ptr& r : queued) ReturnToPool(r);
}

void UIPopupManager::HIdeLeftViewPopupAll() {
  if (!IsLoaded()) return;
  State& s = state();
  // Queued left-box requests are dropped, not pooled, and those still counting down in waiting are
  // left alone.
  std::erase_if(s.queue, [](const Ptr& q) { return q->showType == UIPopupShowType::LeftAlaramView; });
  UIPopupView* left = ViewAt(static_cast<int>(UIPopupShowType::LeftAlaramView));
  if (left && left->IsShow()) left->Hide();
}

void UIPopupManager::Reset() {
  if (!IsLoaded()) return;
  for (auto& ref : state().views) ParentUnderSystemCanvas(ref.Get());
}

void UIPopupManager::SetScale(const engine::Vector3& scale) {
  if (!IsLoaded()) return;
  for (auto& ref : state().views)
    if (UIPopupView* view = ref.Get()) view->transform()->SetLocalScale(scale);
}

UIPopupView* UIPopupManager::View(int index) { return ViewAt(index); }
const std::vector<Ptr>& UIPopupManager::Queue() { return state().queue; }
const std::vector<Ptr>& UIPopupManager::Delayed() { return state().waiting; }
const std::vector<Ptr>& UIPopupManager::PreLoad() { return state().preLoad; }
