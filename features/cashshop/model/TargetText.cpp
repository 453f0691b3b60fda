/*
 * Keeps the text lines each push brings under their key, and finds one of them by its two ids.
 */
#include "features/cashshop/model/TargetText.h"

namespace Data::Text {

void TargetText::OnUpdate(SourceText& source) {
  for (const auto& [key, items] : source.TextItems()) {
    std::vector<StatText>& lines = _texts[key];
    // Emptied first, so a push replaces the key's lines; a pointer from GetText holds only until
    // then.
    lines.clear();
    for (const KVNF::TextItem& item : items) lines.emplace_back().Set(item);
  }
}

const StatText* TargetText::GetText(const std::string& key, int id, int text_id) const {
  const auto it = _texts.find(key);
  if (it == _texts.end()) return nullptr;
  for (const StatText& line : it->second) {
    if (line.Id() == id && line.StringId() == text_id) return &line;
  }
  return nullptr;
}

}  // namespace Data::Text
