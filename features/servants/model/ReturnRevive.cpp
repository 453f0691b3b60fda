/*
 * Passes each revival reply, whatever its outcome, to the revive source and updates it at once.
 */
#include "features/servants/model/ReturnRevive.h"

#include "features/servants/model/SourceRevive.h"

namespace Network::Servant {

void ReturnRevive::OnReceive(std::int64_t /*context*/, const KVNF::sc_status_change_summoned_monster_res& packet) {
  Data::Servant::SourceRevive::Get().Set(&packet).Update();
}

}  // namespace Network::Servant
