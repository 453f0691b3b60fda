#pragma once

#include "net/session/model/BaseSource.h"

namespace Data::PrivateLand {

// Published when the server accepted the removal of every object.
class SourcePrivateLandObjectRemoveAll : public Core::DataObserver::BaseSource<SourcePrivateLandObjectRemoveAll> {};

}  // namespace Data::PrivateLand
