/*
 * Picks a player out of a search reply by exact, case-sensitive name comparison.
 */
#include "features/party/ui/PartyInvitationSearch.h"

#include "net/connector/records/friend_postbox.pb.h"
#include "services/ChatFace.h"
#include "services/HudFace.h"

void PartyInvitationSearch::OpenFoundUser(const KVNF::sc_friend_list_res& reply, const std::string& nickname) {
  constexpr int kOnline = 1;
  for (const KVNF::LoginPCSlot& slot : reply.result()) {
    if (slot.create_data().pc_name() != nickname) continue;
    // The first match settles the search: if that player is not online, later slots are skipped
    // and the message opens.
    if (slot.extra().online_status() != kOnline) break;
    return ChatFace::Get().ShowUserInfoPopup(slot.guid(), nickname);
  }
  HudFace::Get().OpenTopMessageByKey("party_system_config_09");
}
