#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"
#include "util/TimeSpan.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The launcher's modal box: a title, a message and one centre button or a
// left and a right button, the two-button form with an optional countdown
// line. The caller polls until the box is no longer active, then reads which
// button was pressed; the caller's callbacks hide the box. Set-up (labels
// found under `WindowFrame`, press handlers, hidden) runs when the object
// first becomes active.
class UIAlramPanel : public UIWindow {
 public:
  using OnClickedButton = std::function<void()>;

  engine::Ref<engine::SceneObject> WindowFrame;
  engine::Ref<engine::Button> LeftButton;
  engine::Ref<engine::Button> RightButton;
  engine::Ref<engine::Button> CenterButton;

  void ShowAlramOneButton(std::string title, std::string message, std::string buttonText,
                          OnClickedButton onClickedButton);
  void ShowAlramTwoButton(std::string title, std::string message, std::string leftButtonText,
                          std::string rightButtonText, OnClickedButton onClickedLeftButton,
                          OnClickedButton onClickedRightButton);
  void ShowAlramTwoButton(std::string title, std::string message, std::string time, std::string leftButtonText,
                          std::string rightButtonText, OnClickedButton onClickedLeftButton,
                          OnClickedButton onClickedRightButton);
  void Hide();

  // The button handlers.
  void OnClickedLeft();
  void OnClickedRight();
  void OnClickedCenter();

  bool IsClickedLeftButton() const { return isClickedLeftButton; }
  bool IsClickedRightButton() const { return isClickedRightButton; }
  bool IsClickedCenterButton() const { return isClickedCeneterButton; }

  std::string title() const;
  std::string message() const;
  std::string timeText() const;
  bool timeShown() const;
  std::string leftText() const;
  std::string rightText() const;
  std::string centerText() const;
  bool isTwoButton() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Show(std::string title, std::string message);
  static void SetLabel(const engine::Ref<engine::Text>& label, std::string text);
  static std::string LabelOf(const engine::Ref<engine::Text>& label);

  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> Message;
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::Text> LeftButtonText;
  engine::Ref<engine::Text> RightButtonText;
  engine::Ref<engine::Text> CenterButtonText;

  OnClickedButton _OnClickedLeftButton;
  OnClickedButton _OnClickedRightButton;
  OnClickedButton _OnClickedCenterButton;
  bool isClickedLeftButton = false;
  bool isClickedRightButton = false;
  bool isClickedCeneterButton = false;
  TimeSpan LeftTimeSpan;
  float UpdateRate = 0.0f;
};
