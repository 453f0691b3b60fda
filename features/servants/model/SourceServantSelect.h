#pragma once

#include "features/servants/model/RecordListSource.h"
#include "net/connector/records/shared_items.pb.h"

namespace Data::Servant {

// The servant source of the full state of servants (details, equipment changes, skin purchases).
class SourceServantSelect : public RecordListSource<SourceServantSelect, KVNF::MonsterInfo> {};

}  // namespace Data::Servant
