/*
 * Stores the player stats a reply carries before running its registered handler, so the handler
 * can already read the new values.
 */
#include "ui/hud/menu/ReturnManagementItemList.h"

#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/ActorsFace.h"

namespace Network::Field {

void ReturnManagementItemList::OnReceive(std::int64_t, const KVNF::sc_management_item_list_res& res) {
  if (res.has_pcstat()) ActorsFace::Get().SetPCStat(res.pcstat());
  MirelNetowrkEventReceiver::ApplyEvent(res.context(), res);
}

}  // namespace Network::Field
