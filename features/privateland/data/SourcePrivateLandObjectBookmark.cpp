/*
 * Takes the params of an option answer only when its type is the bookmark type; for other types
 * Params is left as it was.
 */
#include "features/privateland/data/SourcePrivateLandObjectBookmark.h"

#include "net/connector/records/player_option.pb.h"

namespace Data::PrivateLand {

SourcePrivateLandObjectBookmark& SourcePrivateLandObjectBookmark::Set(const KVNF::sc_pc_option_change_res& packet) {
  const bool isBookmark = packet.type() == kOptionTypeBookmark;
  SetIsUpdate(isBookmark);
  if (isBookmark) Params.assign(packet.data().begin(), packet.data().end());
  return *this;
}

}  // namespace Data::PrivateLand
