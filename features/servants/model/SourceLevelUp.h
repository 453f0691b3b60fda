#pragma once

#include "features/servants/model/CheckedReplySource.h"
#include "net/connector/records/servant.pb.h"

namespace Data::Servant {

// The servant source of a food level-up reply (the servant's level and
// experience afterwards).
class SourceLevelUp : public CheckedReplySource<SourceLevelUp, KVNF::sc_summoned_monster_item_use_res> {};

}  // namespace Data::Servant
