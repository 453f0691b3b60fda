/*
 * Sends notices and category points on together, or neither when the result is non-zero or the
 * collections are missing.
 */
#include "features/collections/book/ReturnPictorialBookList.h"

#include "features/collections/book/PictorialNotices.h"
#include "features/collections/book/SourceCategoryProgress.h"
#include "net/session/model/DataObserver.h"

namespace Network::Pictorial {

void ReturnPictorialBookList::OnReceive(std::int64_t /*context*/, const KVNF::sc_collection_book_list_res& packet) {
  if (packet.result() != 0 || !packet.has_collections()) return;
  Core::DataObserver::ISource& notices = PictorialNotices::Fill(packet.notices());
  // Set keeps a pointer into packet, so the update must run before packet goes away.
  Core::DataObserver::ISource& progress = Data::PictorialBook::SourceCategoryProgress::Get().Set(&packet.progress());
  Core::DataObserver::DataObserver::UpdateSources({&notices, &progress});
}

}  // namespace Network::Pictorial
