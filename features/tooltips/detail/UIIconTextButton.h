#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
class Transform;
}  // namespace engine

// An action button of the item tooltips with an icon and a caption.
class UIIconTextButton : public engine::Behaviour {
 public:
  static UIIconTextButton* Build(const char* name, engine::Transform* parent, engine::Vector2 at);

  void InitControl() { isInit = true; }
  // The icon (released when replaced; hidden without one) and the caption.
  void SetButton(engine::Sprite* sprite, const std::string& text);
  void SetButtonOnlyIcon(engine::Sprite* sprite);
  void SetButtonOnlyText(const std::string& text);
  void SetButtonText(const std::string& text);
  void Clear();

  engine::Button* button() const { return _button.Get(); }
  engine::Image* image() const { return _image1.Get(); }
  engine::Text* text() const { return _text1.Get(); }

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> _image1;
  engine::Ref<engine::Text> _text1;
  bool isInit = false;

 protected:
  void OnDestroy() override;

 private:
  void SetSprite(engine::Sprite* sprite);
};
