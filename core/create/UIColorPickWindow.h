#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class TextBase;
}  // namespace engine

// A free-colour picker: pressing and dragging on the colour board reports
// the board pixel under the pointer every frame; releasing the pointer
// closes the window. The panel comes from the template
// "GUI/Templates/UIColorPickWindow".
class UIColorPickWindow : public UIWindow {
 public:
  static constexpr const char* kTemplate = "GUI/Templates/UIColorPickWindow";

  // The pixels of the board texture, row 0 at the bottom. The engine's
  // textures carry no pixel data, so whoever sets up the board (the
  // template, a test) hands them over here; they are read into _Pixels at
  // the first frame.
  struct BoardPixels {
    int width = 0;
    int height = 0;
    std::vector<engine::Color> pixels;
  };

  // The window of the template, hidden under `parent`: its description,
  // close button, a board of hues from left to right and from dark at the
  // bottom to full at the top, and the pick mark on it.
  static UIColorPickWindow* Create(engine::Transform* parent);
  static BoardPixels HueBoard(int size);

  // Editor references.
  engine::Ref<engine::TextBase> _descText;
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Image> _colorPickBoard;
  engine::Ref<engine::Transform> _colorPickSelectorImg;
  BoardPixels boardTexture;

  std::function<void(const engine::Color&)> _onPickedColor;

  void Show(std::function<void()> onHide);
  void Hide();
  void MoveTo(engine::Vector2 position) { (void)position; }

  const engine::Color& CurrentColor() const { return _CurrentColor; }
  int Width() const { return _texWidth; }
  int Height() const { return _texHeight; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void PickAt(engine::Vector2 screenPoint);
  void OnRelease(engine::Vector2 screenPoint);

  std::vector<engine::Color> _Pixels;
  int _texWidth = 0;
  int _texHeight = 0;
  engine::Color _CurrentColor{1.0f, 1.0f, 1.0f, 1.0f};
  std::function<void()> _onHide;
};
