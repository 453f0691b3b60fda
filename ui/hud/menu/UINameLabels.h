#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"

namespace UI::Message {

// The name lists of the team banners: label i shows name i (escaped) while
// there is one, the last label "..." instead, so at most L - 1 names show
// and the last label tells that the list reaches L; a label is active
// exactly when it shows something.
class UINameLabels {
 public:
  static void Fill(const std::vector<engine::Ref<engine::RichTextLabel>>& labels, const std::vector<std::string>& names);
  // The first name (escaped), or empty.
  static std::string First(const std::vector<std::string>& names);
};

}  // namespace UI::Message
