#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

// The network busy indicator: an optional spinner and an optional touch
// block while the client waits for the server. Request senders start it and
// answer handlers stop it; it stops by itself after its time-out (30 s by
// default), so a lost answer never leaves it up. Hide callbacks collect
// across starts and all run at the next stop, whoever stops.
class UIThrobber : public Core::UI::BaseUIView<UIThrobber> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Test/UIThrobber", .Layer = Core::UI::Layer::System, .isPool = true};
  }

  // The sample world's template (GUI/Test/UIThrobber): a clear touch block
  // over the whole screen ("TouchBlock") and the spinner at its centre
  // ("ProgressCircle", its sprite set by the template's params).
  static void BuildTemplate(engine::SceneObject& root);

  // An invisible graphic that catches touches, and the spinner.
  engine::Ref<engine::Graphic> _nonDrawingGraphicTouchBlock;
  engine::Ref<engine::Image> _imageProgressCircle;

  static void StartIndicator(std::function<void()> hideEvent, bool showModalMode = false, bool showThrobberSprite = true,
                             bool isAutoHideAfterTime = true, float timeOut = 30.0f);
  static void StartIndicator(bool showModalMode, bool showThrobberSprite = true, bool isAutoHideAfterTime = true,
                             float timeOut = 30.0f);
  static void StartIndicator();
  static void StopIndicator();
  // The key of the auto-stop timer.
  static const std::string& MaxShowTimeHash();

  UIThrobber* SetTouchPossible(bool is_touch_possible);
  UIThrobber* SetViewProgressCircle(bool is_view_progress_circle);

 private:
  static std::vector<std::function<void()>>& HideEvents();
};
