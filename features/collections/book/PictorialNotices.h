#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include "net/connector/records/shared_texts.pb.h"

namespace Core::DataObserver {
class ISource;
}

namespace Network::Pictorial {

// Fills the notice source with a reply's notices as book-tab notices and
// returns it, for an update of its own or together with other sources.
class PictorialNotices {
 public:
  using List = google::protobuf::RepeatedPtrField<KVNF::Notice>;
  static Core::DataObserver::ISource& Fill(const List& notices);
};

}  // namespace Network::Pictorial
