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

// How a parent row of the book's index folds: not at all, folded or open.
enum class PictorialFoldState : int { None = 0, Fold = 1, Open = 2 };

// The parent drawing of an index row: a heading with an optional icon, its
// fold marks, a selection mark, a red dot and a not-visited marker.
class UIPictorialIndexParent : public engine::Behaviour {
 public:
  using Click = std::function<void()>;
  static UIPictorialIndexParent* Build(engine::Transform* parent);

  engine::Ref<engine::RichTextLabel> TextParentLabel;
  engine::Ref<engine::RichTextLabel> TextNotVisitLabel;
  engine::Ref<engine::SceneObject> acVisitBg;
  engine::Ref<engine::Image> ImageParentIcon;
  engine::Ref<engine::Image> ImageOpen;
  engine::Ref<engine::Image> ImageFold;
  engine::Ref<engine::Image> ImageSelectedParent;
  engine::Ref<engine::Button> ButtonParent;
  engine::Ref<engine::SceneObject> _parentSubNoti;

  void SetLabel(const std::string& label, PictorialFoldState state);
  void SetSelected(bool selected);
  void SetIcon(const std::string& path);
  void SetFoldState(PictorialFoldState state);
  void SetParentNoti(bool active);
  void SetTextNovisitLabel(bool isShow);
  void SetOnClickParentButtonListener(Click callback) { _onClickParentButton = std::move(callback); }
  void OnClickParentButton();
  PictorialFoldState FoldState() const { return _foldState; }

 protected:
  void OnDestroy() override;

 private:
  Click _onClickParentButton;
  PictorialFoldState _foldState = PictorialFoldState::None;
  std::string iconPath_;
};
