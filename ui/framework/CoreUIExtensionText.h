#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"

namespace Core::UI {

// Sets the text of plain text components (missing ones are left alone);
// returns what it was given.
class ExtensionText {
 public:
  static engine::Text* SetText(engine::Text* text, const std::string& value);
  static std::vector<engine::Text*>* SetText(std::vector<engine::Text*>* texts, const std::string& value);
  template <class V>
    requires(!std::is_convertible_v<V, std::string>)
  static engine::Text* SetText(engine::Text* text, const V& value) {
    return SetText(text, std::to_string(value));
  }
};

}  // namespace Core::UI
