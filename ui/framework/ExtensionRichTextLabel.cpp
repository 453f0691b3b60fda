/*
 * Turns keys, stats, rarities, actor keys and seconds into text and writes it to rich-text labels.
 * The string builders at the top do the lookups, and the setters pass their result to SetText or
 * straight to the label. List forms call the single form for each entry, so null entries are
 * skipped there and the text is built anew for each label. Setters return their argument for
 * chaining, and a null label is caught before any lookup is made.
 */
#include "ui/framework/ExtensionRichTextLabel.h"

#include <algorithm>
#include <cctype>

#include "data/strings/GameStringData.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameStateViewData.h"
#include "ui/framework/UIRichText.h"
#include "util/MirelUtil.h"
#include "util/StringHelpers.h"

// Key lookups in this class all go through here, so a change to how a key is resolved reaches the
// plain text setters too.
std::string ExtensionRichTextLabel::Localised(const std::string& key) {
  return GameStringData::Find2(NullableString(key));
}

// The lookup comes first and the arguments are filled in afterwards, so placeholders belong in the
// localised text and not in the key.
std::string ExtensionRichTextLabel::FormatByKey(const std::string& key, const Args& args) {
  return CompositeFormat::Format(Localised(key), args);
}

// Works in two steps: the stat's StringId finds a view row, then that row's stateNumString is
// localised to give the pattern that FloatValue is inserted into.
std::string ExtensionRichTextLabel::StatText(const StatTextValue* stat) {
  if (!stat) return "-";
  GameStateViewData::Ptr row = GameStateViewData::Find_Single(stat->StringId);
  if (!row) return "Not found GameStateViewData";
  return GameStringData::InsertValueAtPatternString(NullableString(Localised(row->stateNumString.str())), stat->FloatValue,
                                                    true);
}

std::string ExtensionRichTextLabel::RarityText(const std::string& rarity) {
  // The lowered copy serves the comparison alone; the key keeps the caller's case. "NULL" gives
  // "-", while "Epic" looks up "rarity_Epic".
  std::string lower = StringHelpers::Lower(rarity);
  if (rarity.empty() || lower == "null") return "-";
  return Localised("rarity_" + rarity);
}

std::optional<std::string> ExtensionRichTextLabel::ActorName(std::int32_t actor_key, const std::string& colour) {
  GameActorData::Ptr row = GameActorData::Find(actor_key);
  // No value is different from an empty name: callers use it to leave the old text in place
  // instead of clearing it.
  if (!row) return std::nullopt;
  return UIRichText::Colored(colour, Localised(row->NameKey()));
}

engine::RichTextLabel* ExtensionRichTextLabel::SetText(engine::RichTextLabel* label, const std::string& text) {
  if (label) label->SetText(text);
  return label;
}

ExtensionRichTextLabel::Labels* ExtensionRichTextLabel::SetText(Labels* labels, const std::string& text) {
  if (!labels) return nullptr;
  for (auto* l : *labels) SetText(l, text);
  return labels;
}

engine::RichTextLabel* ExtensionRichTextLabel::SetTextByKey(engine::RichTextLabel* label, const std::string& key) {
  return label ? SetText(label, Localised(key)) : label;
}

ExtensionRichTextLabel::Labels* ExtensionRichTextLabel::SetTextByKey(Labels* labels, const std::string& key) {
  if (!labels) return nullptr;
  for (auto* l : *labels) SetTextByKey(l, key);
  return labels;
}

engine::RichTextLabel* ExtensionRichTextLabel::SetTextFormatByKey(engine::RichTextLabel* label, const std::string& key,
                                                                   const Args& args) {
  return label ? SetText(label, FormatByKey(key, args)) : label;
}

ExtensionRichTextLabel::Labels* ExtensionRichTextLabel::SetTextFormatByKey(Labels* labels, const std::string& key,
                                                                            const Args& args) {
  if (!labels) return nullptr;
  for (auto* l : *labels) SetTextFormatByKey(l, key, args);
  return labels;
}

engine::RichTextLabel* ExtensionRichTextLabel::SetColonTimeTextBySeconds(engine::RichTextLabel* label, double seconds) {
  return label ? SetText(label, MirelUtil::ConvertTimeText(seconds)) : label;
}

ExtensionRichTextLabel::Labels* ExtensionRichTextLabel::SetColonTimeTextBySeconds(Labels* labels, double seconds) {
  if (!labels) return nullptr;
  for (auto* l : *labels) SetColonTimeTextBySeconds(l, seconds);
  return labels;
}

engine::RichTextLabel* ExtensionRichTextLabel::SetTextByIStatTextValue(engine::RichTextLabel* label,
                                                                       const StatTextValue* stat) {
  return label ? SetText(label, StatText(stat)) : label;
}

ExtensionRichTextLabel::Labels* ExtensionRichTextLabel::SetTextByIStatTextValue(Labels* labels, const StatTextValue* stat) {
  if (!labels) return nullptr;
  for (auto* l : *labels) SetTextByIStatTextValue(l, stat);
  return labels;
}

engine::RichTextLabel* ExtensionRichTextLabel::SetTextByRarityTextValue(engine::RichTextLabel* label,
                                                                        const std::string& rarity) {
  return label ? SetText(label, RarityText(rarity)) : label;
}

engine::RichTextLabel* ExtensionRichTextLabel::SetActorNameByActorKey(engine::RichTextLabel* label,
                                                                      std::int32_t actor_key,
                                                                      const std::string& colour) {
  if (!label) return label;
  // Writes directly because the label is already known to be non-null; without a row nothing is
  // written, yet the label is still returned.
  if (std::optional<std::string> name = ActorName(actor_key, colour)) label->SetText(*name);
  return label;
}
