#pragma once

#include <cstdint>

#include "net/session/model/BaseSource.h"

namespace Data::PrivateLand {

// The object the edit tools select; 0 for no selection.
class SourcePrivateLandObjectSelect : public Core::DataObserver::BaseSource<SourcePrivateLandObjectSelect> {
 public:
  SourcePrivateLandObjectSelect& Set(std::int32_t objectId) {
    ObjectId = objectId;
    return *this;
  }

  std::int32_t ObjectId = 0;
};

}  // namespace Data::PrivateLand
