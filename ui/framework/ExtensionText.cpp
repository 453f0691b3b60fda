/*
 * Builds localised, formatted, time and actor name text for plain text components. The strings
 * come from ExtensionRichTextLabel and MirelUtil, so plain and rich-text components show the same
 * wording for the same input. List forms forward each entry to the single form, which returns a
 * null entry untouched.
 */
#include "ui/framework/ExtensionText.h"

#include <algorithm>
#include <cmath>

#include "ui/framework/CoreUIExtensionText.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "util/MirelUtil.h"

engine::Text* ExtensionText::SetTextByKey(engine::Text* text, const std::string& key) {
  // The null test comes before the lookup, so no string is resolved for a missing component.
  return text ? Core::UI::ExtensionText::SetText(text, ExtensionRichTextLabel::Localised(key)) : text;
}

ExtensionText::Texts* ExtensionText::SetTextByKey(Texts* texts, const std::string& key) {
  if (!texts) return nullptr;
  for (auto* t : *texts) SetTextByKey(t, key);
  return texts;
}

engine::Text* ExtensionText::SetTextFormatByKey(engine::Text* text, const std::string& key, const Args& args) {
  return text ? Core::UI::ExtensionText::SetText(text, ExtensionRichTextLabel::FormatByKey(key, args)) : text;
}

ExtensionText::Texts* ExtensionText::SetTextFormatByKey(Texts* texts, const std::string& key, const Args& args) {
  if (!texts) return nullptr;
  for (auto* t : *texts) SetTextFormatByKey(t, key, args);
  return texts;
}

engine::Text* ExtensionText::SetColonTimeTextBySeconds(engine::Text* text, double seconds) {
  return text ? Core::UI::ExtensionText::SetText(text, MirelUtil::ConvertTimeText(seconds)) : text;
}

ExtensionText::Texts* ExtensionText::SetColonTimeTextBySeconds(Texts* texts, double seconds) {
  if (!texts) return nullptr;
  for (auto* t : *texts) SetColonTimeTextBySeconds(t, seconds);
  return texts;
}

ExtensionText::Texts* ExtensionText::SetActorNameByActorKey(Texts* texts, std::int32_t actor_key,
                                                            const std::string& colour) {
  if (!texts) return nullptr;
  for (auto* t : *texts) SetActorNameByActorKey(t, actor_key, colour);
  return texts;
}

ExtensionText::Texts* ExtensionText::SetActorNameByActorKey(Texts* texts, std::int32_t actor_key,
                                                            std::optional<engine::Color> colour) {
  if (!texts) return nullptr;
  for (auto* t : *texts) SetActorNameByActorKey(t, actor_key, colour);
  return texts;
}

engine::Text* ExtensionText::SetActorNameByActorKey(engine::Text* text, std::int32_t actor_key, const std::string& colour) {
  if (!text) return text;
  // When the actor has no row the component keeps its current text.
  if (std::optional<std::string> name = ExtensionRichTextLabel::ActorName(actor_key, colour))
    Core::UI::ExtensionText::SetText(text, *name);
  return text;
}

// Converts the colour to hex and leaves the lookup and the null check to the string overload.
engine::Text* ExtensionText::SetActorNameByActorKey(engine::Text* text, std::int32_t actor_key,
                                                    std::optional<engine::Color> colour) {
  // Stays empty when no colour is given, which is the same value as the string overload's default.
  std::string hex;
  if (colour) {
    // Clamping keeps each channel within 0 to 255, so it always fits two hex digits; a value of
    // 1.2 would otherwise become 306 and need three. Halves round up: 0.5 gives 127.5, then 128,
    // then "80". The colour (1, 0.5, 0, 1) becomes "FF8000FF".
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    hex = CompositeFormat::Format("{0:X2}{1:X2}{2:X2}{3:X2}", {channel(colour->r), channel(colour->g),
                                                                channel(colour->b), channel(colour->a)});
  }
  return SetActorNameByActorKey(text, actor_key, hex);
}
