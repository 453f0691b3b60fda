/*
 * The setters chain and only fill the node's parameters; nothing shows until OnProcess hands them
 * to a bubble. The description is formatted when it is set, so OnProcess passes on a finished
 * string.
 */
#include "features/tutorials/views/DescriptionBubbleOpen.h"

#include <utility>

#include "engine/ui/RectTransform.h"
#include "features/tutorials/views/UIDescriptionBubble.h"
#include "ui/framework/ExtensionRichTextLabel.h"

namespace Shortcut::Tutorial {

using UI::Tutorial::UIDescriptionBubble;

DescriptionBubbleOpen& DescriptionBubbleOpen::SetTarget(engine::SceneObject* target) {
  // Both branches give a RectTransform pointer, so this calls the other overload, also for a null
  // object, and does not recurse.
  return SetTarget(target ? engine::RectTransform::Of(target) : nullptr);
}

DescriptionBubbleOpen& DescriptionBubbleOpen::SetTarget(engine::RectTransform* target) {
  value().Target = target;
  return *this;
}

DescriptionBubbleOpen& DescriptionBubbleOpen::SetSort(std::string sort) {
  value().Sort = std::move(sort);
  return *this;
}

DescriptionBubbleOpen& DescriptionBubbleOpen::SetDescriptionFormatByKey(const std::string& string_key,
                                                                        const std::vector<CompositeFormat::Arg>& arg) {
  value().Description = ExtensionRichTextLabel::FormatByKey(string_key, arg);
  return *this;
}

engine::Routine DescriptionBubbleOpen::OnProcess() {
  const Param& p = value();
  UIDescriptionBubble* bubble = UIDescriptionBubble::Get();
  if (!bubble) bubble = UIDescriptionBubble::OpenAndGet(std::string());
  // Checked again because opening can also yield no bubble; the node then ends without showing
  // anything.
  if (bubble) {
    bubble->SetTarget(p.Target.Get())->SetSort(p.Sort);
    bubble->SetDescription(p.Description);
  }
  return {};
}

}  // namespace Shortcut::Tutorial
