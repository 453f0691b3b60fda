/*
 * Opens or refreshes message lines by id and closes the container when the last of them has
 * closed. The lines' close actions hold the shared State weakly, so a line that outlives this
 * object does nothing on closing.
 */
#include "ui/hud/menu/UIMessageLines.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "ui/hud/menu/UIMessageItem.h"

namespace UI::Message {

UIMessageLines::UIMessageLines(std::string idPrefix, std::function<void()> closeContainer)
    : _idPrefix(std::move(idPrefix)), _state(std::make_shared<State>()) {
  _state->closeContainer = std::move(closeContainer);
}

UIMessageItem* UIMessageLines::Set(engine::SceneObject* root, const std::string& message, float duration, int layer) {
  const std::string id = _idPrefix + std::to_string(layer);
  UIMessageItem* line = nullptr;
  if (UIMessageItem::TryGetOpenedUIById(id, line)) {
    // A refreshed line keeps the close action it got when it was opened.
    line->Set(message, duration);
  } else {
    auto& keys = _state->openKeys;
    if (std::find(keys.begin(), keys.end(), id) == keys.end()) keys.push_back(id);
    line = UIMessageItem::OpenAndGet(root, id);
    if (!line) {
      std::erase(keys, id);
      return nullptr;
    }
    line->Set(message, duration);
    std::weak_ptr<State> weak = _state;
    line->SetOnClose([weak, id] {
      std::shared_ptr<State> state = weak.lock();
      if (!state) return;
      const auto removed = std::erase(state->openKeys, id);
      if (removed > 0 && state->openKeys.empty() && state->closeContainer) state->closeContainer();
    });
  }
  line->transform()->SetAsFirstSibling();
  return line;
}

void UIMessageLines::CloseLines() {
  // With the list emptied first, the close actions find no id to erase and so do not call
  // closeContainer while the container is already closing.
  std::vector<std::string> keys = std::move(_state->openKeys);
  _state->openKeys.clear();
  for (const std::string& id : keys) {
    UIMessageItem* line = nullptr;
    if (UIMessageItem::TryGetOpenedUIById(id, line)) line->Close();
  }
}

}  // namespace UI::Message
