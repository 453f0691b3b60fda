/*
 * Routes the item-use reply by its result: 0 goes to the level-up source and updates it, 3 shows
 * the maximum-level text, 1, 2 and 4 share a general failure text, and other results are ignored
 * without a message.
 */
#include "features/servants/model/ReturnLevelUp.h"

#include "features/servants/model/ServantResultCheck.h"
#include "features/servants/model/SourceLevelUp.h"
#include "services/StringsFace.h"

namespace Network::Servant {

void ReturnLevelUp::OnReceive(std::int64_t /*context*/, const KVNF::sc_summoned_monster_item_use_res& packet) {
  using Data::Servant::ServantResultCheck;
  switch (packet.result()) {
    case 0:
      Data::Servant::SourceLevelUp::Get().Set(&packet).Update();
      break;
    case 3:
      ServantResultCheck::ShowTop(StringsFace::Text("sysmsg_guardian_exp_err_max_level"));
      break;
    case 1:
    case 2:
    case 4:
      ServantResultCheck::ShowTop(StringsFace::Text("comn_FailMsg_fail"));
      break;
    default:
      break;
  }
}

}  // namespace Network::Servant
