#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace UI::Message {

class UIMessageItem;

// The lines of a top message container: one line per line key, its id the
// container's format with the key ("MessageTop#100"), the newest or
// refreshed line first. The container closes once its last line has closed.
class UIMessageLines {
 public:
  UIMessageLines(std::string idPrefix, std::function<void()> closeContainer);

  UIMessageItem* Set(engine::SceneObject* root, const std::string& message, float duration, int layer);
  // The open line ids, oldest first.
  const std::vector<std::string>& OpenKeys() const { return _state->openKeys; }
  // Closes every line this container opened (the container is closing).
  void CloseLines();

 private:
  struct State {
    std::vector<std::string> openKeys;
    std::function<void()> closeContainer;
  };

  std::string _idPrefix;
  std::shared_ptr<State> _state;
};

}  // namespace UI::Message
