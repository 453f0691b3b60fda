#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One content tab of the party board (a tower or the instant dungeons):
// its active or inactive look with the content's name; a click calls the
// listener.
class UIPartyContentsTabItem : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _activeObject, _inactiveObject;
  engine::Ref<engine::RichTextLabel> _activeText, _inactiveText;
  engine::Ref<engine::Button> _button;

  void SetData(const std::string& label, bool selected);
  void SetSelected(bool selected);
  void SetChangeListener(std::function<void()> callback) { _OnClickListener = std::move(callback); }
  bool IsSelected() const { return _selected; }

 protected:
  void Awake() override;

 private:
  std::function<void()> _OnClickListener;
  bool _selected = false;
  bool _isInit = false;
};
