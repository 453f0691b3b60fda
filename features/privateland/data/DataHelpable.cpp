/*
 * Copies a help record's point type and count into the plain struct, values unchanged.
 */
#include "features/privateland/data/DataHelpable.h"

#include "net/connector/records/shared_content.pb.h"

namespace Data::PrivateLand {

DataHelpable DataHelpable::From(const KVNF::PrivateStage_Default_Info_Help& help) {
  return DataHelpable{help.point_type(), help.count()};
}

}  // namespace Data::PrivateLand
