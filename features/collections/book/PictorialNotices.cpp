/*
 * Hands a reply's notices to the shared notice source by address, with a function that builds a
 * notice's key from its category, index and sub-index.
 */
#include "features/collections/book/PictorialNotices.h"

#include "ui/hud/menu/SourceNoticeInfo.h"
#include "ui/hud/notice/MirelNoticeManager.h"

namespace Network::Pictorial {

Core::DataObserver::ISource& PictorialNotices::Fill(const List& notices) {
  return Data::Notice::SourceNoticeInfo::Get().SetPictorial(&notices, [](const KVNF::Notice& n) {
    return MirelNoticeManager::GetPictorialNoticeKey(n.category(), n.index(), n.sub_index());
  });
}

}  // namespace Network::Pictorial
