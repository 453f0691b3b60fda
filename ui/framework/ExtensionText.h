/*
 * Declares setters that fill one plain text component or a list of them from a key, a format, a
 * time or an actor key. Each returns the pointer it was given, so calls can be chained. Actor
 * names take their colour either as hex text or as an optional colour value, which is converted to
 * hex first.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "util/CompositeFormat.h"

// The localised setters of plain text components, as the rich-text label
// helpers, writing through Core::UI::ExtensionText.
class ExtensionText {
 public:
  using Args = std::vector<CompositeFormat::Arg>;
  using Texts = std::vector<engine::Text*>;

  static engine::Text* SetTextByKey(engine::Text* text, const std::string& key);
  static Texts* SetTextByKey(Texts* texts, const std::string& key);
  static engine::Text* SetTextFormatByKey(engine::Text* text, const std::string& key, const Args& args);
  static Texts* SetTextFormatByKey(Texts* texts, const std::string& key, const Args& args);
  static engine::Text* SetColonTimeTextBySeconds(engine::Text* text, double seconds);
  static Texts* SetColonTimeTextBySeconds(Texts* texts, double seconds);
  // A call without a colour resolves to this overload, since the optional-colour one has no
  // default argument.
  static engine::Text* SetActorNameByActorKey(engine::Text* text, std::int32_t actor_key, const std::string& colour = {});
  static Texts* SetActorNameByActorKey(Texts* texts, std::int32_t actor_key, const std::string& colour = {});
  // The colour as its eight-digit hexadecimal RGBA text.
  static engine::Text* SetActorNameByActorKey(engine::Text* text, std::int32_t actor_key,
                                              std::optional<engine::Color> colour);
  static Texts* SetActorNameByActorKey(Texts* texts, std::int32_t actor_key, std::optional<engine::Color> colour);
};
