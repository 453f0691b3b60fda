/*
 * Spreads a list of names over a fixed row of labels.
 */
#include "ui/hud/menu/UINameLabels.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/UIRichText.h"

namespace UI::Message {

void UINameLabels::Fill(const std::vector<engine::Ref<engine::RichTextLabel>>& labels,
                        const std::vector<std::string>& names) {
  // An empty label list must not reach size() - 1, which would wrap around.
  const std::size_t last = labels.empty() ? 0 : labels.size() - 1;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    engine::RichTextLabel* label = labels[i].Get();
    if (!label) continue;
    const bool shown = i < names.size();
    // With 4 labels and 6 names, labels 0 to 2 show names and label 3 shows the dots.
    if (shown) label->SetText(i == last ? std::string("...") : UIRichText::Escape(names[i]));
    label->sceneObject()->SetActive(shown);
  }
}

std::string UINameLabels::First(const std::vector<std::string>& names) {
  return names.empty() ? std::string() : UIRichText::Escape(names.front());
}

}  // namespace UI::Message
