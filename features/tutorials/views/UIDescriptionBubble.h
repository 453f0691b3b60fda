#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "util/CompositeFormat.h"

namespace engine {
class RectTransform;
class RichTextLabel;
class SceneObject;
}  // namespace engine

namespace UI::Tutorial {

class Target;

// A description bubble beside a tutorial target on the tutorial layer. It
// stays invisible (scale 0) until its first placement and is placed again
// only when its target moved, resized, appeared or disappeared; disabling
// the target closes the bubble. Several may be open at a time. Main thread
// only.
class UIDescriptionBubble : public Core::UI::BaseUIView<UIDescriptionBubble> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Tutorial/UIDescriptionBubble";
  static constexpr const char* kBuilder = "UIDescriptionBubble";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIDescriptionBubble", .Path = kTemplatePath, .Layer = Core::UI::Layer::Tutorial,
            .OpenMode = Core::UI::OpenMode::Multi};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // The rectangle of the object; nothing changes for an object that has none.
  UIDescriptionBubble* SetTarget(engine::SceneObject* target_scene_object);
  // Watches the rectangle (a Target on it, re-enabled and re-bound to this
  // bubble) and places the bubble when it changes; nothing for none.
  UIDescriptionBubble* SetTarget(engine::RectTransform* target_rect_transform);
  // The integer of the text (DescriptionBubblePlacement's sorts); Vertical
  // when it is not one.
  UIDescriptionBubble* SetSort(const std::string& sort);
  void SetDescription(const std::string& description);
  void SetDescriptionFormatByKey(const std::string& string_key, const std::vector<CompositeFormat::Arg>& arg);
  // Places the body beside the target and makes it visible.
  void Refresh();

  int Sort() const { return _sort; }
  Target* CurrentTarget() const { return _target.Get(); }
  bool IsPlaced() const;

  engine::Ref<engine::RectTransform> _rectFrameBubble;
  engine::Ref<engine::RichTextLabel> _richTextLabelDescription;
  // The view's offsets: a corner (x, y) and a size that may be negative.
  struct Padding {
    int x = 0, y = 0, width = 0, height = 0;
  };
  Padding _padding{};

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine MarkLabelDirtyAfterFirstFrame();

  engine::Ref<Target> _target;
  int _sort = 2;
};

}  // namespace UI::Tutorial
