#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/ui/RichTextLabel.h"
#include "ui/framework/StatTextValue.h"
#include "util/CompositeFormat.h"

// Chainable text setters of rich-text labels. Single forms leave a missing
// label alone; array forms skip missing entries (a missing array returns
// none). Localised text is always taken in the current language.
class ExtensionRichTextLabel {
 public:
  using Args = std::vector<CompositeFormat::Arg>;
  using Labels = std::vector<engine::RichTextLabel*>;

  static engine::RichTextLabel* SetText(engine::RichTextLabel* label, const std::string& text);
  static Labels* SetText(Labels* labels, const std::string& text);
  template <class V>
    requires(std::is_arithmetic_v<V>)
  static engine::RichTextLabel* SetText(engine::RichTextLabel* label, V value) {
    return SetText(label, CompositeFormat::ToString(CompositeFormat::Arg(value)));
  }
  template <class V>
    requires(std::is_arithmetic_v<V>)
  static Labels* SetText(Labels* labels, V value) {
    return SetText(labels, CompositeFormat::ToString(CompositeFormat::Arg(value)));
  }
  static engine::RichTextLabel* SetTextByKey(engine::RichTextLabel* label, const std::string& key);
  static Labels* SetTextByKey(Labels* labels, const std::string& key);
  // The key's text as a composite format filled with the arguments.
  static engine::RichTextLabel* SetTextFormatByKey(engine::RichTextLabel* label, const std::string& key, const Args& args);
  static Labels* SetTextFormatByKey(Labels* labels, const std::string& key, const Args& args);
  static engine::RichTextLabel* SetColonTimeTextBySeconds(engine::RichTextLabel* label, double seconds);
  static Labels* SetColonTimeTextBySeconds(Labels* labels, double seconds);
  // "-" without a stat; "Not found GameStateViewData" without its row.
  static engine::RichTextLabel* SetTextByIStatTextValue(engine::RichTextLabel* label, const StatTextValue* stat);
  static Labels* SetTextByIStatTextValue(Labels* labels, const StatTextValue* stat);
  // "-" for an empty or "null" rarity, else the text of "rarity_" + rarity.
  static engine::RichTextLabel* SetTextByRarityTextValue(engine::RichTextLabel* label, const std::string& rarity);
  // The actor's localised name, wrapped in the colour (hex) when one is given;
  // the label is left as it was without an actor row.
  static engine::RichTextLabel* SetActorNameByActorKey(engine::RichTextLabel* label, std::int32_t actor_key,
                                                       const std::string& colour = {});

  // --- shared with the plain-text helpers ---
  static std::string Localised(const std::string& key);
  static std::string FormatByKey(const std::string& key, const Args& args);
  static std::string StatText(const StatTextValue* stat);
  static std::string RarityText(const std::string& rarity);
  // nullopt without an actor row.
  static std::optional<std::string> ActorName(std::int32_t actor_key, const std::string& colour);
};
