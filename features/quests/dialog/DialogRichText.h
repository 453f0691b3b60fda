#pragma once

#include <string>
#include <string_view>

// The typewriters' view of a rich text: how many characters it shows (tags
// not counted) and the text cut after a number of shown characters with
// every tag kept, so that an open tag is always closed again.
class DialogRichText {
 public:
  static int VisibleLength(std::string_view text);
  static std::string Cut(std::string_view text, int visibleCount);
};
