#pragma once

#include "net/session/model/BaseSource.h"

namespace Data::Message {

// Publishing it closes every operator notification of both kinds.
class SourceNotificationClose : public Core::DataObserver::BaseSource<SourceNotificationClose> {};

}  // namespace Data::Message
