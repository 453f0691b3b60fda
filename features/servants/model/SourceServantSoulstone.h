#pragma once

#include "features/servants/model/RecordListSource.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/servant.pb.h"

namespace Data::Servant {

// The servant source of the servants not owned yet with their gathered soul stones.
class SourceServantSoulstone : public RecordListSource<SourceServantSoulstone, KVNF::PreSummonedMonster> {};

}  // namespace Data::Servant
