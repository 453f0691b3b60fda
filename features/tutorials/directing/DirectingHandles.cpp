/*
 * Gives out integer handles for shown directings and sees that a close callback runs at most once,
 * whether the directing ends by itself or is hidden. Show puts the callback into a shared slot
 * that both the request's closure and the map entry hold; whichever empties the slot first runs
 * it.
 */
#include "features/tutorials/directing/DirectingHandles.h"

#include <utility>

#include "features/tutorials/directing/IDirectingUI.h"
#include "features/tutorials/directing/MirelDirectingUI.h"
#include "ui/framework/BaseUIView.h"

DirectingHandles::DirectingHandles() = default;

DirectingHandles::~DirectingHandles() = default;

int DirectingHandles::Show(const DirectingData& data, engine::SceneObject* parent) {
  // The close callback, once: taken on its first run.
  auto once = std::make_shared<std::function<void(const std::string&)>>(data.closeEvent);
  DirectingData request = data;
  request.path = MirelDirectingUI::CheckVaildPath(data.path);
  request.closeEvent = [once](const std::string& context) {
    // Emptied before the call, so a callback that shows or hides again from inside finds nothing
    // left to run.
    auto call = std::exchange(*once, nullptr);
    if (call) call(context);
  };
  IDirectingUI* view = MirelDirectingUI::ShowDirectUI(request, parent);
  auto* object = dynamic_cast<Core::UI::BaseUIView<void>*>(view);
  if (!object) return 0;
  // A view taken over by this request drops its older handle, so no two handles name one view.
  Forget(object);
  // Counted up before use: the first handle is 1, and 0 stays free for "nothing opened".
  const int handle = ++next_;
  open_[handle] = Entry{engine::Ref<Core::UI::BaseUIView<void>>(object), data.context, once};
  return handle;
}

void DirectingHandles::Hide(int handle) {
  auto it = open_.find(handle);
  if (it == open_.end()) return;
  Entry entry = std::move(it->second);
  // The entry leaves the map before anything runs, since the callback may call Show and change the
  // map.
  open_.erase(it);
  if (auto* view = dynamic_cast<IDirectingUI*>(entry.view.Get())) view->Hide();
  // If hiding the view has already reported the close, the slot is null here and nothing runs
  // twice.
  if (auto call = std::exchange(*entry.closeEvent, nullptr)) call(entry.context);
}

bool DirectingHandles::IsOpen(int handle) const {
  auto it = open_.find(handle);
  return it != open_.end() && it->second.view;
}

void DirectingHandles::Forget(const Core::UI::BaseUIView<void>* view) {
  for (auto it = open_.begin(); it != open_.end();) {
    if (!it->second.view || it->second.view.Get() == view)
      it = open_.erase(it);
    else
      ++it;
  }
}
