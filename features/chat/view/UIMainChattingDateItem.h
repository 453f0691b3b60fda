#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// A date separator of the full chat panel: the local date of a stamp.
class UIMainChattingDateItem : public engine::Component {
 public:
  static UIMainChattingDateItem* Build(const std::string& name, engine::SceneObject& parent);

  // The label shows the local date of `timeStamp` (unix seconds) as "d".
  void SetData(std::int64_t timeStamp);
  void Reset();

  engine::Ref<engine::Text> dateText;
};
