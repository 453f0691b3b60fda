#pragma once

#include <map>
#include <string>
#include <vector>

#include "features/cashshop/model/SourceText.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"
#include "net/session/model/StatText.h"

namespace Data::Text {

// The latest text lines of each key, as display lines; a key the latest
// push does not carry keeps its lines. Main thread only.
class TargetText : public Core::DataObserver::BaseTarget<TargetText>, public Core::DataObserver::ITarget<SourceText> {
 public:
  void OnUpdate(SourceText& source) override;
  // The first line of the key with that id and string id, or none.
  const StatText* GetText(const std::string& key, int id, int text_id) const;

 private:
  std::map<std::string, std::vector<StatText>> _texts;
};

}  // namespace Data::Text
