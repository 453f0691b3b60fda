#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace UI::PrivateLand {

// The screen transition into the land's edit mode: a picture in the middle
// with four bars around it shrinks to nothing and so closes the screen;
// then the start-finished handler runs (it sends the edit start). PalyEnd
// grows the picture back after a short wait, and the view closes itself
// once the screen is open. Should PalyEnd never come (no answer), the
// screen opens again by itself after kReopenSeconds. Main thread only.
class UIPrivateLandEditingStart : public Core::UI::BaseUIView<UIPrivateLandEditingStart> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/PrivateLand/UIPrivateLandEditingStart";
  static constexpr const char* kBuilder = "UIPrivateLandEditingStart";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIPrivateLandEditingStart", .Path = kTemplatePath, .Layer = Core::UI::Layer::Directing};
  }
  static void BuildTemplate(engine::SceneObject& root);

  static constexpr float kOffset = 4.0f;
  static constexpr float kReopenSeconds = 10.0f;

  enum class Phase { Hidden, Closing, Closed, Waiting, Opening, Done };

  void SetOnPalyStartFinish(std::function<void()> handler) { _onFadeoutEnd = std::move(handler); }
  void PalyEnd();
  Phase CurrentPhase() const { return _phase; }

  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Image> _barRight, _barLeft, _barTop, _barBottom;
  float _ratio = 15.0f;
  float _durationStart = 0.2f;
  float _durationEnd = 0.2f;
  float _delay = 0.1f;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void StartClosing();
  void SetPictureScale(float scale);
  void FinishClosing();

  Phase _phase = Phase::Hidden;
  engine::Vector2 _nativeSize;
  float _time = 0.0f;
  std::function<void()> _onFadeoutEnd;
};

}  // namespace UI::PrivateLand
