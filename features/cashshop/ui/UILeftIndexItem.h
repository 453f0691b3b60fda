#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One cell of the cash shop's left page list: the page's name, a selected
// mark and a red dot. A click runs the cell's action and then marks the
// cell selected. Main thread only.
class UILeftIndexItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a left index entry by (its position as INDEX).
  static constexpr const char* kTutorialTag = "d_cashshop_left_index_item";
  // A cell with its button, images, label and red dot under the parent.
  static UILeftIndexItem* Build(engine::Transform* parent, const char* name);

  void SetData(int index, const std::string& indexName);
  void SetNotice(bool isActive);
  void SetSelected(bool isSelected);
  void SetOnClickIndexButtonListener(std::function<void(int)> listener) { _onClickIndexButton = std::move(listener); }
  int Index() const { return _index; }
  bool IsSelected() const;
  bool HasNotice() const;
  std::string Label() const;
  // Answers its index for an INDEX tutorial target, -1 for any other.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tag_id) override;
  void OnClick();

  engine::Ref<engine::Button> button;
  engine::Ref<engine::SceneObject> defaultImage;
  engine::Ref<engine::SceneObject> selectedImage;
  engine::Ref<engine::RichTextLabel> label;
  engine::Ref<engine::SceneObject> redDot;

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool _isWired = false;
  int _index = -1;
  std::function<void(int)> _onClickIndexButton;
};
