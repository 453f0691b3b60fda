#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One book skill of the book-skill list: its icon, name, effect and level
// of its highest level, a lock cover while the book level is short of it,
// a red dot while the server marks it and the player has not looked at
// it, and its selection.
class UIPictorialSkillItem : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);

  engine::Ref<engine::Image> _thumbnail;
  engine::Ref<engine::RichTextLabel> _nameText;
  engine::Ref<engine::RichTextLabel> _effectText;
  engine::Ref<engine::RichTextLabel> _levelText;
  engine::Ref<engine::SceneObject> _lockCover;
  engine::Ref<engine::RichTextLabel> _lockText;
  engine::Ref<engine::SceneObject> _redDot;
  engine::Ref<engine::SceneObject> _selected;
  engine::Ref<engine::Button> _button;

  void Set(int skillKey, int level);
  void SetByLevel(int skillKey, int level);
  void SetOpenSkillState(int skillKey, int level);
  // Whether the server marks the skill; the red dot only while it is not
  // looked at yet.
  bool RefreshNotice();
  void SetSelected(bool selected);
  bool IsSelected() const { return _isSelected; }
  bool IsOpen() const { return _isOpenSkill; }
  void SetOnClick(std::function<void()> onClick) { _onClickListener = std::move(onClick); }
  void OnClick();
  int SkillKey() const { return _skillKey; }

 protected:
  // Gives the pictures it shows back.
  void OnDestroy() override;

 private:
  bool _isOpenSkill = false;
  std::function<void()> _onClickListener;
  int _skillKey = 0;
  int _level = 0;
  bool _isSelected = false;
};
