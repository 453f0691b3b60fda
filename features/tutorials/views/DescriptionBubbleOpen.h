#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "net/session/model/BaseNode.h"
#include "util/CompositeFormat.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Shortcut::Tutorial {

struct DescriptionBubbleOpenParam : Core::Shortcut::IValue {
  engine::Ref<engine::RectTransform> Target;
  std::string Sort;
  std::string Description;
};

// Shows a description: in the bubble opened last (a new one when none is
// open), pointed at the target, on the sort's side. Run again while a
// bubble is open, it keeps that one bubble with the new text. Ends at once.
class DescriptionBubbleOpen : public Core::Shortcut::BaseNode<DescriptionBubbleOpen, DescriptionBubbleOpenParam> {
 public:
  using Param = DescriptionBubbleOpenParam;

  // The object's rectangle; none for an object without one (the bubble then
  // keeps its target).
  DescriptionBubbleOpen& SetTarget(engine::SceneObject* target);
  DescriptionBubbleOpen& SetTarget(engine::RectTransform* target);
  DescriptionBubbleOpen& SetSort(std::string sort);
  // The key's text in the current language, filled with the arguments.
  DescriptionBubbleOpen& SetDescriptionFormatByKey(const std::string& string_key,
                                                   const std::vector<CompositeFormat::Arg>& arg);

 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::Tutorial
