#pragma once

#include "features/servants/model/CheckedReplySource.h"
#include "net/connector/records/servant.pb.h"

namespace Data::Servant {

// The servant source of a rank-up reply (the servant afterwards).
class SourceRankUp : public CheckedReplySource<SourceRankUp, KVNF::sc_evolve_summoned_monster_res> {};

}  // namespace Data::Servant
