/*
 * Turns the pointer position into a colour of the board while the window is open. Update runs per
 * frame and passes a held button to PickAt, which maps the screen point to a board pixel and
 * reports it, and a released button to OnRelease, which closes the window. The pixels come from
 * boardTexture, which has to be filled before Start copies it. Show and Hide frame one use: Show
 * stores the callback that Hide runs.
 */
#include "core/create/UIColorPickWindow.h"

#include "services/PlatformFace.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBase.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr const char* kTag = "UIColorPickWindow";

// The left and bottom edges belong to the rectangle, the right and top edges do not. For a board
// 100 wide around its middle, x = -50 is inside and x = 50 is outside; with 4 pixels across, x =
// 50 would map to column 4, one past the last.
bool Inside(const engine::Rect& r, engine::Vector2 p) {
  return r.x <= p.x && p.x < r.x + r.width && r.y <= p.y && p.y < r.y + r.height;
}

}  // namespace

UIColorPickWindow* UIColorPickWindow::Create(engine::Transform* parent) {
  constexpr int kBoardPixels = 16;
  constexpr engine::Vector2 kBoard{256, 256};
  engine::SceneObject* root = UiParts::Rect(parent, "UIColorPickWindow", {300, 340});
  root->SetActive(false);
  root->AddComponent<engine::Image>()->SetColor({0.05f, 0.08f, 0.14f, 0.9f});
  engine::Transform* t = root->transform();
  engine::SceneObject* board = UiParts::Rect(t, "colorPickBoard", kBoard, engine::Vector2{0, -20});
  // A child of the board, because PickAt writes the board's local point straight into the mark's
  // local position.
  engine::SceneObject* selector = UiParts::Rect(board->transform(), "selector", {12, 12});
  selector->AddComponent<engine::Image>();
  selector->SetActive(false);
  engine::SceneObject* close = UiParts::Rect(t, "closeButton", {40, 40}, engine::Vector2{130, 150});
  close->AddComponent<engine::Image>();
  auto* window = root->AddComponent<UIColorPickWindow>();
  window->_descText = UiParts::Label(t, "descText", {220, 36}, engine::Vector2{-20, 150});
  window->_colorPickBoard = board->AddComponent<engine::Image>();
  window->_colorPickSelectorImg = selector->transform();
  window->_closeBtn = close->AddComponent<engine::Button>();
  window->boardTexture = HueBoard(kBoardPixels);
  return window;
}

// Pixels are appended row by row from the bottom, so pixel (x, y) lies at x + y * size, the index
// PickAt computes. A size of zero or less gives an empty board.
UIColorPickWindow::BoardPixels UIColorPickWindow::HueBoard(int size) {
  BoardPixels board;
  board.width = size;
  board.height = size;
  for (int y = 0; y < size; ++y) {
    // Counting from y + 1 keeps the bottom row from being black and lets the top row reach full
    // value: with size 16 the rows run from 1/16 to 1. The hue stops at 15/16, since hue 1 would
    // be the same red as hue 0.
    const float value = static_cast<float>(y + 1) / static_cast<float>(size);
    for (int x = 0; x < size; ++x) {
      board.pixels.push_back(engine::Color::HSVToRGB(static_cast<float>(x) / static_cast<float>(size), 1.0f, value, false));
    }
  }
  return board;
}

void UIColorPickWindow::Awake() {
  if (_descText) _descText->SetText(StringsFace::Text("charCreate_UI_color"));
  if (_closeBtn) _closeBtn->onClick.Add([this] { Hide(); });
}

void UIColorPickWindow::Start() {
  // Picking works on this copy, so a change to boardTexture after the first frame has no effect on
  // the colours reported.
  _Pixels = boardTexture.pixels;
  _texWidth = boardTexture.width;
  _texHeight = boardTexture.height;
}

void UIColorPickWindow::Show(std::function<void()> onHide) {
  _onHide = std::move(onHide);
  // The mark stays hidden until the first hit on the board; otherwise it would show the place of
  // an earlier pick. The current colour is not reset.
  if (_colorPickSelectorImg) _colorPickSelectorImg->sceneObject()->SetActive(false);
  sceneObject()->SetActive(true);
}

void UIColorPickWindow::Hide() {
  // Runs while the window is still active, before it is switched off.
  if (_onHide) _onHide();
  sceneObject()->SetActive(false);
}

void UIColorPickWindow::Update() {
  // Without the board or the mark the pointer is ignored altogether, so a release does not close
  // the window either.
  if (!_colorPickBoard || !_colorPickSelectorImg) return;
  const engine::Vector3 mouse = engine::Input::mousePosition();
  const engine::Vector2 screenPoint(mouse.x, mouse.y);
  if (engine::Input::GetMouseButton(0)) PickAt(screenPoint);
  if (engine::Input::GetMouseButtonUp(0)) OnRelease(screenPoint);
}

void UIColorPickWindow::PickAt(engine::Vector2 screenPoint) {
  auto* board = dynamic_cast<engine::RectTransform*>(_colorPickBoard->transform());
  if (!board) return;
  engine::Vector2 local;
  // The board sits on a screen-space overlay canvas: no camera.
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(board, screenPoint, nullptr, local);
  const engine::Rect rect = board->rect();
  if (!Inside(rect, local)) {
    engine::Log::Debug(kTag, "localPos1 - ({}, {})", local.x, local.y);
    return;
  }
  if (!_colorPickSelectorImg->sceneObject()->activeSelf()) _colorPickSelectorImg->sceneObject()->SetActive(true);
  _colorPickSelectorImg->SetLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
  if (rect.width == 0.0f || rect.height == 0.0f) return;
  // Adding half the size moves the origin from the middle of the board to its lower left corner.
  // On a board of 100 by 50 with 4 by 2 pixels, the point (30, 10) gives 80 / 100 * 4 = 3.2 and 35
  // / 50 * 2 = 1.4, so pixel (3, 1).
  const int px = static_cast<int>((local.x + rect.width * 0.5f) / rect.width * static_cast<float>(_texWidth));
  const int py = static_cast<int>((rect.height * 0.5f + local.y) / rect.height * static_cast<float>(_texHeight));
  if (px < 0 || px >= _texWidth || py < 0 || py >= _texHeight) return;
  const std::size_t index = static_cast<std::size_t>(px) + static_cast<std::size_t>(py) * static_cast<std::size_t>(_texWidth);
  // Covers a board whose pixel list is shorter than width times height: the mark has moved by
  // then, but no colour is reported.
  if (index >= _Pixels.size()) return;
  _CurrentColor = _Pixels[index];
  if (_onPickedColor) _onPickedColor(_CurrentColor);
}

void UIColorPickWindow::OnRelease(engine::Vector2 screenPoint) {
  auto* board = dynamic_cast<engine::RectTransform*>(_colorPickBoard->transform());
  if (board) {
    engine::Vector2 local;
    // No main camera in this engine; the overlay canvas needs none.
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(board, screenPoint, nullptr, local);
    // The sound depends on where the button is released, the closing does not.
    if (Inside(board->rect(), local)) EngineEventExtensions::Play(UISoundType::ButtonClick);
  }
  Hide();
}
