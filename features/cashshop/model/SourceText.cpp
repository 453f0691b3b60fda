/*
 * Files product text lines under a key made from the uid; the update flag follows the latest call
 * alone, so a call without lines lowers it while earlier lines stay filed.
 */
#include "features/cashshop/model/SourceText.h"

#include "util/CompositeFormat.h"

namespace Data::Text {

std::string SourceText::ProductKey(int uid) { return CompositeFormat::Format(kProductTextKey, {uid}); }

SourceText& SourceText::SetOrAdd(const std::string& key, const std::vector<KVNF::TextItem>* textItems) {
  if (!textItems) {
    SetIsUpdate(false);
    return *this;
  }
  SetIsUpdate(!textItems->empty());
  if (textItems->empty()) return *this;
  std::vector<KVNF::TextItem>& lines = _textItems[key];
  lines.insert(lines.end(), textItems->begin(), textItems->end());
  return *this;
}

}  // namespace Data::Text
