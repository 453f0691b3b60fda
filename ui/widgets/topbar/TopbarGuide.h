#pragma once

#include <string>

namespace engine {
class Transform;
}  // namespace engine

namespace UI::Common::Guide {
class UIGuideButton;
}  // namespace UI::Common::Guide

// The guide button both top bars carry: made under a bar's part, and shown
// only for a resource-bar row's guide key ("", "null" and "0" mean none).
class TopbarGuide {
 public:
  static UI::Common::Guide::UIGuideButton* Build(engine::Transform* parent);
  static bool IsGuideKey(const std::string& key);
  // Shows the button with the key, or hides it when the key names no guide.
  static void Apply(UI::Common::Guide::UIGuideButton* guide, const std::string& key);
};
