/*
 * Sends an item change for a servant and takes in the reply. Send passes no callback, so the
 * outcome is handled in OnReceive.
 */
#include "features/servants/model/ReturnServantItem.h"

#include "features/servants/model/ServantResultCheck.h"
#include "features/servants/model/SourceServantSelect.h"

namespace Network::Servant {

void ReturnServantItem::Send(std::int32_t actionType, std::int32_t actorKey, std::int64_t itemId) {
  KVNF::cs_equip_item_summoned_monster_req request;
  request.set_action_type(actionType);
  request.set_actor_key(actorKey);
  request.set_item_id(itemId);
  Send(&request, nullptr);
}

void ReturnServantItem::OnReceive(std::int64_t /*context*/, const KVNF::sc_equip_item_summoned_monster_res& packet) {
  // A result that fails the check ends here, leaving the selected servant's source untouched.
  if (!Data::Servant::ServantResultCheck::Check(packet.result())) return;
  Data::Servant::SourceServantSelect::Get().SetOne(packet.update_monsterinfo()).Update();
}

}  // namespace Network::Servant
