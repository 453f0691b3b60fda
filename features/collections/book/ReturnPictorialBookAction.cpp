/*
 * Passes the notices of a successful book action reply on as one update; a non-zero result or a
 * missing change list ends the handling before anything is filled.
 */
#include "features/collections/book/ReturnPictorialBookAction.h"

#include "features/collections/book/PictorialNotices.h"
#include "net/session/model/DataObserver.h"

namespace Network::Pictorial {

void ReturnPictorialBookAction::OnReceive(std::int64_t /*context*/,
                                          const KVNF::sc_collection_book_action_res& packet) {
  if (packet.result() != 0 || !packet.has_collecion_change_list()) return;
  Core::DataObserver::DataObserver::UpdateSource(PictorialNotices::Fill(packet.notices()));
}

}  // namespace Network::Pictorial
