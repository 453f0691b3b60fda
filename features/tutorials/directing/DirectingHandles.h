#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "services/TutorialsFace.h"

namespace Core::UI {
template <class T>
class BaseUIView;
}

namespace engine {
class SceneObject;
}

// The directings the reward panels hold by handle: each shown request gets
// one, its close callback runs at most once, and hiding a handle ends its
// directing early, running that callback when it had not run. A handle is
// forgotten when hidden, when its view is gone, or when a one-at-a-time
// view is taken by a later request. Main thread only.
class DirectingHandles {
 public:
  DirectingHandles();
  ~DirectingHandles();

  // The directing's handle; 0 when no directing view opened (the close
  // callback then never runs).
  int Show(const DirectingData& data, engine::SceneObject* parent);
  void Hide(int handle);
  bool IsOpen(int handle) const;

 private:
  struct Entry {
    engine::Ref<Core::UI::BaseUIView<void>> view;
    std::string context;
    std::shared_ptr<std::function<void(const std::string&)>> closeEvent;
  };
  void Forget(const Core::UI::BaseUIView<void>* view);

  std::map<int, Entry> open_;
  int next_ = 0;
};
