#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBase.h"
#include "util/CompositeFormat.h"

class UIHorizontalScrollText;

// Remembers which string key produced each text, so that a debug mode can
// show keys instead of texts and texts can be recomputed from their keys.
// Records live for the run, keyed by the text component's instance id.
class MirelTextManager {
 public:
  using OptArg = std::optional<CompositeFormat::Arg>;

  struct TextItem {
    std::string _key;
    std::string _value;
    OptArg _arg0;
    OptArg _arg1;
    OptArg _arg2;
  };

  MirelTextManager() = delete;

  static bool ShowTextKey();
  static void SetShowTextKey(bool value);

  // Text = the key's text formatted with the arguments ("" for an empty
  // key); recorded, and the key or the text shown.
  static void SetTextByStringKey(engine::TextBase* target, const std::string& key, OptArg arg0 = std::nullopt,
                                 OptArg arg1 = std::nullopt, OptArg arg2 = std::nullopt);
  static void SetTextByStringCacheKey(engine::Text* target, const std::string& key, OptArg arg0 = std::nullopt,
                                      OptArg arg1 = std::nullopt, OptArg arg2 = std::nullopt);
  static void SetTextByText(engine::TextBase* target, const std::string& key, const std::string& text);
  static void SetTextByText(UIHorizontalScrollText* target, const std::string& key, const std::string& text);
  static void SwitchKeyText(engine::Text* target, bool showKey);
  // Recomputes the text from its key and arguments when the key has a text.
  static void RefreshKeyText(engine::Text* target);
  static void SetObjectStringKey(const engine::Object* target, const std::string& key, const std::string& text,
                                 OptArg arg0 = std::nullopt, OptArg arg1 = std::nullopt, OptArg arg2 = std::nullopt);
  static const TextItem* Find(const engine::Object* target);

 private:
  static std::string Compose(const std::string& text, const TextItem& item);
  static const std::string& Shown(const TextItem& item);
};
