#pragma once

#include <string>

namespace UI::Exchange {

// A category row's look: the main category's or the sub category's.
class IUIExchangeCategory {
 public:
  virtual ~IUIExchangeCategory() = default;
  // The title's text key and whether the category is selected (a group:
  // open).
  virtual void SetData(const std::string& title, bool isSelected) = 0;
  virtual void SetActive(bool value) = 0;
  virtual void SetNotice(bool value) = 0;
};

}  // namespace UI::Exchange
