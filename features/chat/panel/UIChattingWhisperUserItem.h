#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
class Toggle;
}  // namespace engine

// One row of a chat panel's whisper partner list: the partner's name as
// plain text and a toggle with a check mark; turning the toggle on
// reports the row's position.
class UIChattingWhisperUserItem : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> checkMark;
  engine::Ref<engine::Text> itemLabel;
  engine::Ref<engine::Toggle> toggle;
  std::function<void(int index)> onClickItem;

  // A row under `parent`: the toggle with its check mark and the label.
  static UIChattingWhisperUserItem* Build(const std::string& name, engine::SceneObject& parent);

  // Binds the row to partner `index`; `selected` turns its toggle on
  // without reporting it.
  void SetData(int index, const std::string& nickname, bool selected);
  int Index() const { return _index; }

 private:
  void SetUp();
  void OnToggle(bool isOn);

  int _index = -1;
  bool _isSetUp = false;
};
