#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/BaseUIContext.h"
#include "util/CompositeFormat.h"

namespace UI::Common::PopupWindow {

class UIViewTextField;

// A text entry section; its filter sees every edit and is the caller's way
// to read and restrict what is typed.
class ContextPopupTextField : public Core::UI::BaseUIContext<ContextPopupTextField, UIViewTextField> {
 public:
  using Filter = std::function<std::string(const std::string&)>;

  ContextPopupTextField();

  std::string DefaultText;
  Filter OnInputText;
  // 0 keeps the field's own limit.
  std::int32_t LimitedLength = 0;

  ContextPopupTextField* Set(std::string defaultText, Filter filter);
  ContextPopupTextField* SetByKey(const std::string& key, Filter filter);
  ContextPopupTextField* SetFormatByKey(const std::string& key, Filter filter, const std::vector<CompositeFormat::Arg>& args);
  ContextPopupTextField* SetLimitedLength(std::int32_t length);
};

}  // namespace UI::Common::PopupWindow
