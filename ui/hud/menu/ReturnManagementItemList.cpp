#include "ui/hud/menu/ReturnManagementItemList.h"

#include "net/session/MirelNetowrkEventReceiver.h"

namespace Network::Field {

void ReturnManagementItemList::OnReceive(std::int64_t, const KVNF::sc_management_item_list_res& res) {
  MirelNetowrkEventReceiver::ApplyEvent(res.context(), res);
}

}  // namespace Network::Field
