#include "ui/framework/PopupTextSetters.h"

#include <iterator>
#include <regex>

#include "engine/core/Log.h"
#include "ui/framework/ExtensionRichTextLabel.h"

namespace UI::Common::PopupWindow {
namespace {

const std::regex& Placeholder() {
  static const std::regex pattern(R"(\{\d+(:[^}]+)?\})");
  return pattern;
}

}  // namespace

int PopupTextPlaceholderCount(const std::string& text) {
  return static_cast<int>(
      std::distance(std::sregex_iterator(text.begin(), text.end(), Placeholder()), std::sregex_iterator()));
}

std::optional<std::string> PopupTextFormatted(const std::string& text, const std::vector<CompositeFormat::Arg>& args) {
  if (PopupTextPlaceholderCount(text) != static_cast<int>(args.size())) return text;
  std::string out;
  if (!CompositeFormat::TryFormat(text, args, out)) {
    engine::Log::Error("Popup", "Failed to format the text: Input string was not in a correct format.\nStack Trace: {}",
                       text);
    return std::nullopt;
  }
  return out;
}

std::string PopupTextLocalised(const std::string& key) { return ExtensionRichTextLabel::Localised(key); }

}  // namespace UI::Common::PopupWindow
