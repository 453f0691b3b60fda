/*
 * Fills in a keypad request: Set stores the title, range and callback, and the AddItem family
 * appends rows. The convenience forms only prepare arguments and pass them on, so there is one
 * place that writes the range and one that grows the list. Set leaves the rows alone and AddItem
 * leaves the range alone, so they can be called in either order.
 */
#include "ui/framework/ContextPopupCalculators.h"

#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UIViewCalculators.h"

namespace UI::Common::PopupWindow {

ContextPopupCalculators::ContextPopupCalculators() = default;

ContextPopupCalculators* ContextPopupCalculators::Set(std::string title, std::int64_t min, std::int64_t max,
                                                      ChangeCallback onChange) {
  Title = std::move(title);
  MinValue = min;
  MaxValue = max;
  OnValueChang = std::move(onChange);
  return this;
}

// Localises the title at this call and stores it as plain text through Set.
ContextPopupCalculators* ContextPopupCalculators::SetByKey(const std::string& titleKey, std::int64_t min,
                                                           std::int64_t max, ChangeCallback onChange) {
  return Set(ExtensionRichTextLabel::Localised(titleKey), min, max, std::move(onChange));
}

ContextPopupCalculators* ContextPopupCalculators::AddItem(Item item) {
  // The list does not exist until the first row needs it, and an empty optional must not be
  // dereferenced. The second row finds the list and is appended behind the first, so rows keep
  // their call order.
  if (!Items) Items.emplace();
  Items->push_back(std::move(item));
  return this;
}

ContextPopupCalculators* ContextPopupCalculators::AddItem(std::string title, std::int64_t value, engine::Color color,
                                                          std::int32_t itemKey) {
  return AddItem(Item{std::move(title), value, color, itemKey});
}

ContextPopupCalculators* ContextPopupCalculators::AddItemPresetBlue(std::string title, std::int64_t value,
                                                                    std::int32_t itemKey) {
  return AddItem(std::move(title), value, kBlue, itemKey);
}

// Passes through three more calls: the blue preset adds the colour, the four-argument AddItem
// builds the row, and AddItem(Item) stores it.
ContextPopupCalculators* ContextPopupCalculators::AddItemPresetBlueByKey(const std::string& titleKey,
                                                                         std::int64_t value, std::int32_t itemKey) {
  return AddItemPresetBlue(ExtensionRichTextLabel::Localised(titleKey), value, itemKey);
}

ContextPopupCalculators* ContextPopupCalculators::AddItemPresetGray(std::string title, std::int64_t value,
                                                                    std::int32_t itemKey) {
  return AddItem(std::move(title), value, kGray, itemKey);
}

}  // namespace UI::Common::PopupWindow
