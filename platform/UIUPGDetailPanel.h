#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The creator support view's detail panel: title, the creator's icon and
// its empty icon, the try-support and remove-support buttons, the creator
// information group (nickname, comment, code) and the empty-information
// group with its description. Its elements only.
class UIUPGDetailPanel : public engine::Behaviour {
 public:
  // The panel's objects under `parent`.
  static UIUPGDetailPanel* Build(engine::Transform* parent);

  engine::Ref<engine::RichTextLabel> _textTitle;
  engine::Ref<engine::Image> _imageUserIcon;
  engine::Ref<engine::SceneObject> _userEmptyIcon;
  engine::Ref<engine::Button> _buttonTrySupport;
  engine::Ref<engine::Button> _buttonRemoveSupport;
  engine::Ref<engine::SceneObject> _creatorInfoGroup;
  engine::Ref<engine::RichTextLabel> _textNickname;
  engine::Ref<engine::RichTextLabel> _textComment;
  engine::Ref<engine::RichTextLabel> _textCode;
  engine::Ref<engine::SceneObject> _emptyInfoGroup;
  engine::Ref<engine::RichTextLabel> _textEmptyDescription;
};
