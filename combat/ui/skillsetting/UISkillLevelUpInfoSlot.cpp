/*
 * Writes the current and the next text into a row's two labels, passing over a label that is not
 * set.
 */
#include "combat/ui/skillsetting/UISkillLevelUpInfoSlot.h"

#include "engine/ui/RichTextLabel.h"

void UISkillLevelUpInfoSlot::SetData(const std::string& curText, const std::string& nextText) {
  if (engine::RichTextLabel* cur = _curText.Get()) cur->SetText(curText);
  if (engine::RichTextLabel* next = _nextText.Get()) next->SetText(nextText);
}
