#pragma once

#include <string>

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

namespace KVNF {
class InvenItem;
}

// The lines of a reward list as the alliance views print them: the
// item's name (its row's name key) and count, one item a line.
class AllianceRewardText {
 public:
  static std::string Lines(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items);
};
