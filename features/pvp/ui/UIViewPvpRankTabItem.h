#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Toggle;
class Transform;
}  // namespace engine

namespace UI::PVP {

// One ranking tab of the PvP window: a toggle whose captions (the plain
// and the selected look) all show the same text.
class UIViewPvpRankTabItem : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "UIViewPvpRankTabItem";

  // The tab's object, named after the template, under `parent`.
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetByKey(std::string_view key);
  void Set(const std::string& text);
  std::string Text() const;

  engine::Ref<engine::Toggle> _toggle;
  std::vector<engine::Ref<engine::RichTextLabel>> _labels;
};

}  // namespace UI::PVP
