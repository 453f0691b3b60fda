/*
 * Handles the answer to a skin purchase. Result 0 puts the servant's updated details into the
 * select source and pushes them; another result is turned into a text for the top message line.
 */
#include "features/servants/model/ReturnServantSkinPurchase.h"

#include "features/servants/model/ServantResultCheck.h"
#include "features/servants/model/SourceServantSelect.h"
#include "services/StringsFace.h"

namespace Network::Servant {

// Codes 1 to 7 have a text, 3 and 4 sharing one; a code outside that range, for example 8, gives
// an empty string.
std::string ReturnServantSkinPurchase::FailureText(std::int32_t result) {
  switch (result) {
    case 1: return StringsFace::Text("housing_sysmsg_18");
    case 2: return StringsFace::Text("systemMsg_Fail3");
    case 3:
    case 4: return StringsFace::Text("comn_FailMsg_redo");
    case 5: return StringsFace::Text("comn_FailMsg_money");
    case 6: return StringsFace::Text("guardian_skin_getover_01");
    case 7: return StringsFace::Text("guardian_skin_getover");
    default: return {};
  }
}

void ReturnServantSkinPurchase::OnReceive(std::int64_t /*context*/,
                                          const KVNF::sc_purchase_summoned_monster_skin_res& packet) {
  if (packet.result() == 0) {
    Data::Servant::SourceServantSelect::Get().SetOne(packet.update_monsterinfo()).Update();
    return;
  }
  Data::Servant::ServantResultCheck::ShowTop(FailureText(packet.result()));
}

}  // namespace Network::Servant
