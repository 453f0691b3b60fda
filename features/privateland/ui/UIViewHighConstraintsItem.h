#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "util/CompositeFormat.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::PrivateLand {

// One condition line of a land height: what it needs, red while unmet.
class UIViewHighConstraintsItem : public engine::Behaviour {
 public:
  static UIViewHighConstraintsItem* Build(engine::Transform* parent);
  void SetTextByKey(std::string_view key);
  void SetTextFormatByKey(std::string_view key, const std::vector<CompositeFormat::Arg>& args);
  void SetColor(engine::Color color);

  engine::Ref<engine::RichTextLabel> _label;
};

}  // namespace UI::PrivateLand
