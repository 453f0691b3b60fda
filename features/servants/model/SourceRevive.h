#pragma once

#include "features/servants/model/CheckedReplySource.h"
#include "net/connector/records/servant.pb.h"

namespace Data::Servant {

// The servant source of a revival reply (the revived servants' status).
class SourceRevive : public CheckedReplySource<SourceRevive, KVNF::sc_status_change_summoned_monster_res> {};

}  // namespace Data::Servant
