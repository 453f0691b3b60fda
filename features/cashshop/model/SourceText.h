#pragma once

#include <map>
#include <string>
#include <vector>

#include "net/connector/records/shared_texts.pb.h"
#include "net/session/model/BaseSource.h"

namespace Data::Text {

// Server-made text lines of cash shop products on their way to the labels
// that show them, filed by key ("product_text#{uid}"); emptied after each
// push. Main thread only.
class SourceText : public Core::DataObserver::BaseSource<SourceText> {
 public:
  static constexpr const char* kProductTextKey = "product_text#{0}";
  static std::string ProductKey(int uid);

  SourceText() : BaseSource(false) {}
  // No list leaves the source unchanged; an empty list adds nothing and a
  // non-empty one is appended under the key.
  SourceText& SetOrAdd(const std::string& key, const std::vector<KVNF::TextItem>* textItems);
  const std::map<std::string, std::vector<KVNF::TextItem>>& TextItems() const { return _textItems; }

 protected:
  void OnReset() override { _textItems.clear(); }

 private:
  std::map<std::string, std::vector<KVNF::TextItem>> _textItems;
};

}  // namespace Data::Text
