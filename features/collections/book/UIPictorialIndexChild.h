#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The child drawing of an index row: an entry under an open heading, with
// a selection mark and a red dot.
class UIPictorialIndexChild : public engine::Behaviour {
 public:
  using Click = std::function<void()>;
  static UIPictorialIndexChild* Build(engine::Transform* parent);

  engine::Ref<engine::RichTextLabel> TextChildLabel;
  engine::Ref<engine::Image> ImageSelectedChild;
  engine::Ref<engine::Button> ButtonChild;
  engine::Ref<engine::SceneObject> _childSubNoti;

  void SetLabel(const std::string& label);
  void SetSelected(bool selected);
  void SetcChildNoti(bool active);
  void SetOnClickChildButtonListener(Click callback) { _onClickChildButton = std::move(callback); }
  void OnClickChildButton();

 private:
  Click _onClickChildButton;
};
