/*
 * Turns the servant book list reply into the contents of four sources and hands them to the data
 * observer in one update. A reply with a nonzero result is logged and leaves the sources
 * untouched.
 */
#include "features/servants/model/ReturnServantList.h"

#include "engine/core/Log.h"
#include "features/servants/model/SourceServantBook.h"
#include "features/servants/model/SourceServantList.h"
#include "features/servants/model/SourceServantOwned.h"
#include "features/servants/model/SourceServantSoulstone.h"
#include "net/session/model/DataObserver.h"

namespace Network::Servant {

void ReturnServantList::OnReceive(std::int64_t /*context*/, const KVNF::sc_get_monster_book_list_res& packet) {
  using namespace Data::Servant;
  // A failed reply carries empty lists, which would clear every servant's
  // book registration.
  if (packet.result() != 0) {
    engine::Log::Warning("Servant", "servant list failed with {}; the servants stay as they were", packet.result());
    return;
  }
  // The braced list is evaluated left to right, so the sources have all taken their part of the
  // packet before UpdateSources runs and no update starts from a half-filled set.
  Core::DataObserver::DataObserver::UpdateSources({&SourceServantList::Get().Set(&packet.total_monsterbook_sm()),
                                                   &SourceServantBook::Get().Set(&packet.user_owned_actorkeys()),
                                                   &SourceServantOwned::Get().Set(&packet.pc_owned_sm()),
                                                   &SourceServantSoulstone::Get().Set(&packet.pc_notowned_sm())});
}

}  // namespace Network::Servant
