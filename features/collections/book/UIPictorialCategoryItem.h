#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"

class GamePictorialFilterData;
namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::PictorialBook {

// One book category of the category view: its name and its pictorial
// points as the category progress target holds them.
class UIPictorialCategoryItem : public Core::UI::BaseUIView<> {
 public:
  static UIPictorialCategoryItem* Build(engine::Transform* parent, const char* name, float x);

  engine::Ref<engine::RichTextLabel> _richTextLabelName;
  engine::Ref<engine::Image> _imagePictorialPointIcon;
  engine::Ref<engine::RichTextLabel> _richTextLabelPictorialPointTitle;
  engine::Ref<engine::RichTextLabel> _richTextLabelPictorialPointValue;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::SceneObject> _sceneObjectReddot;
  std::function<void()> OnClick;

  void Set(const GamePictorialFilterData& row, std::function<void()> onClick);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace UI::PictorialBook
