/*
 * Describes a keypad section as plain data: a title, a range, display rows and a callback for
 * value changes. The rows are added one by one before the section is shown, and the callback
 * receives a row list by mutable reference, so it can rewrite titles, values and colours to match
 * the new value.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "ui/framework/BaseUIContext.h"

namespace UI::Common::PopupWindow {

class UIViewCalculators;

// A numeric keypad with rows that show what the chosen value means.
class ContextPopupCalculators : public Core::UI::BaseUIContext<ContextPopupCalculators, UIViewCalculators> {
 public:
  // One display row. AddItem builds it with a brace list in field order, so reordering or
  // inserting fields here must be matched there.
  struct Item {
    std::string Title;
    std::int64_t Value = 0;
    engine::Color BackgroundColor = engine::Color::White();
    std::int32_t ItemKey = 0;
  };
  using ChangeCallback = std::function<void(std::int64_t value, std::vector<Item>& items)>;

  // Channels are fractions of 1: this is 99, 158, 221 out of 255, fully opaque.
  static constexpr engine::Color kBlue{0.3882353f, 0.61960787f, 0.8666667f, 1.0f};
  // 100 out of 255 in each colour channel with an alpha of 80 out of 255, so the background shows
  // through.
  static constexpr engine::Color kGray{0.39215687f, 0.39215687f, 0.39215687f, 0.3137255f};

  ContextPopupCalculators();

  std::string Title;
  std::int64_t MinValue = 0;
  std::int64_t MaxValue = 0;
  ChangeCallback OnValueChang;
  // Empty until the first AddItem, which is distinct from a list without rows; test it before
  // dereferencing.
  std::optional<std::vector<Item>> Items;

  ContextPopupCalculators* Set(std::string title, std::int64_t min, std::int64_t max, ChangeCallback onChange);
  ContextPopupCalculators* SetByKey(const std::string& titleKey, std::int64_t min, std::int64_t max, ChangeCallback onChange);
  ContextPopupCalculators* AddItem(Item item);
  ContextPopupCalculators* AddItem(std::string title, std::int64_t value, engine::Color color, std::int32_t itemKey);
  ContextPopupCalculators* AddItemPresetBlue(std::string title, std::int64_t value, std::int32_t itemKey);
  ContextPopupCalculators* AddItemPresetBlueByKey(const std::string& titleKey, std::int64_t value, std::int32_t itemKey);
  ContextPopupCalculators* AddItemPresetGray(std::string title, std::int64_t value, std::int32_t itemKey);
};

}  // namespace UI::Common::PopupWindow
