#include "features/quests/dialog/DialogRichText.h"

#include <cstddef>

#include "engine/core/Utf8.h"
#include "engine/ui/RichText.h"

int DialogRichText::VisibleLength(std::string_view text) {
  int count = 0;
  for (const engine::RichText::Item& item : engine::RichText::Parse(text).items)
    if (!item.markup) ++count;
  return count;
}

std::string DialogRichText::Cut(std::string_view text, int visibleCount) {
  const std::u32string source = engine::Utf8::Decode(text);
  std::u32string out;
  int shown = 0;
  // Tags past the cut stay, so that what is open is closed again.
  for (const engine::RichText::Item& item : engine::RichText::Parse(text).items) {
    if (!item.markup && shown++ >= visibleCount) continue;
    // A line break or sprite of a tag is shown by the tag's own characters.
    if (item.sourceIndex < source.size() && (item.markup || source[item.sourceIndex] == item.cp))
      out.push_back(source[item.sourceIndex]);
  }
  return engine::Utf8::Encode(out);
}
