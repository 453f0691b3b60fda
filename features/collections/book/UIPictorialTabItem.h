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

// One tab of the pictorial book's tab strip, with its selected and
// unselected looks and a red dot for the book notices that concern it.
class UIPictorialTabItem : public engine::Behaviour {
 public:
  enum class ShapeType : int { Left = 0, Center = 1, Right = 2 };
  using Click = std::function<void()>;
  static engine::SceneObject* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> PanelActive;
  engine::Ref<engine::RichTextLabel> TextLabelActive;
  engine::Ref<engine::SceneObject> PanelInactive;
  engine::Ref<engine::RichTextLabel> TextLabelInactive;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::SceneObject> _topTapNoti;

  void SetShape(ShapeType shape) { shape_ = shape; }
  void SetData(const std::string& label);
  void SetSelected(bool selected);
  void SetTabName(const std::string& tabName) { _tabName = tabName; }
  const std::string& TabName() const { return _tabName; }
  void SetOnClickListener(Click callback) { _onClickListener = std::move(callback); }
  engine::Button* GetButton() { return Button.Get(); }
  // Lights the red dot when the notice (index, category) concerns this tab:
  // a tower region's tab for a monster notice (category 1) of its tower, the
  // book-skill tab for a book-skill notice (3), a group's tab for a group
  // notice (2). A lit dot stays until SetOffNoti.
  void SetNoti(int key, int category);
  void SetOffNoti();
  bool IsNotiOn() const;
  void OnClick();

 private:
  void ShowNoti();

  Click _onClickListener;
  std::string _tabName;
  ShapeType shape_ = ShapeType::Center;
};
