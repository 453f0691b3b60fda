#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "util/CompositeFormat.h"

namespace UI::Common::PopupWindow {

// The text, size and colour setters that the text and toggle sections share
// (D is the request class; every setter returns it). The text is formatted
// with the arguments only when its placeholders match their count; a text
// that cannot be formatted is logged and not stored. Big is 32 for the key
// setters and 30 for plain text, middle 28, small 24; the default colour is
// grey.
template <class D>
class PopupTextSetters {
 public:
  using Args = std::vector<CompositeFormat::Arg>;
  using OptColor = std::optional<engine::Color>;
  static constexpr std::int32_t kBigSize = 32;
  static constexpr std::int32_t kBigPlainSize = 30;
  static constexpr std::int32_t kMiddleSize = 28;
  static constexpr std::int32_t kSmallSize = 24;
  static constexpr engine::Color kDefaultColor{0.4f, 0.4f, 0.4f, 1.0f};

  std::string Text;
  std::int32_t Size = 0;
  engine::Color Color = kDefaultColor;

  D* Set(const std::string& text, std::int32_t size, OptColor color = std::nullopt, const Args& args = {}) {
    if (std::optional<std::string> formatted = Formatted(text, args)) Text = std::move(*formatted);
    Size = size;
    Color = color.value_or(kDefaultColor);
    return static_cast<D*>(this);
  }
  D* SetBigSize(const std::string& text, OptColor color = std::nullopt) { return Set(text, kBigPlainSize, color); }
  D* SetMiddleSize(const std::string& text, OptColor color = std::nullopt) { return Set(text, kMiddleSize, color); }
  D* SetSmallSize(const std::string& text, OptColor color = std::nullopt) { return Set(text, kSmallSize, color); }
  D* SetByKey(const std::string& key, std::int32_t size, OptColor color = std::nullopt) {
    return Set(Localised(key), size, color);
  }
  D* SetBigSizeByKey(const std::string& key, OptColor color = std::nullopt) { return SetByKey(key, kBigSize, color); }
  D* SetMiddleSizeByKey(const std::string& key, OptColor color = std::nullopt) { return SetByKey(key, kMiddleSize, color); }
  D* SetSmallSizeByKey(const std::string& key, OptColor color = std::nullopt) { return SetByKey(key, kSmallSize, color); }
  D* SetFormatByKey(const std::string& key, std::int32_t size, OptColor color, const Args& args) {
    return Set(Localised(key), size, color, args);
  }
  D* SetFormatByKey(const std::string& key, std::int32_t size, const Args& args) {
    return SetFormatByKey(key, size, std::nullopt, args);
  }
  D* SetFormatBigSizeByKey(const std::string& key, const Args& args, OptColor color = std::nullopt) {
    return SetFormatByKey(key, kBigSize, color, args);
  }
  D* SetFormatMiddleSizeByKey(const std::string& key, const Args& args, OptColor color = std::nullopt) {
    return SetFormatByKey(key, kMiddleSize, color, args);
  }
  D* SetFormatSmallSizeByKey(const std::string& key, const Args& args, OptColor color = std::nullopt) {
    return SetFormatByKey(key, kSmallSize, color, args);
  }

  static int PlaceholderCount(const std::string& text);
  static std::optional<std::string> Formatted(const std::string& text, const Args& args);
  static std::string Localised(const std::string& key);
};

// The non-template side of the setters.
int PopupTextPlaceholderCount(const std::string& text);
std::optional<std::string> PopupTextFormatted(const std::string& text, const std::vector<CompositeFormat::Arg>& args);
std::string PopupTextLocalised(const std::string& key);

template <class D>
int PopupTextSetters<D>::PlaceholderCount(const std::string& text) {
  return PopupTextPlaceholderCount(text);
}
template <class D>
std::optional<std::string> PopupTextSetters<D>::Formatted(const std::string& text, const Args& args) {
  return PopupTextFormatted(text, args);
}
template <class D>
std::string PopupTextSetters<D>::Localised(const std::string& key) {
  return PopupTextLocalised(key);
}

}  // namespace UI::Common::PopupWindow
