/*
 * Merges a source's notifications into the list a view reads, matching them by Id. Entries are
 * updated in place rather than replaced, which lets the closed mark survive a repeated sending.
 */
#include "ui/hud/menu/NotificationList.h"

#include <algorithm>

#include "ui/hud/menu/DataNotification.h"

namespace Data::Message {

void NotificationList::Apply(const std::vector<PopupNoticeData>& source) {
  std::erase_if(_messages, [&](const PopupNoticeData& listed) {
    return std::none_of(source.begin(), source.end(), [&](const PopupNoticeData& s) { return s.Id == listed.Id; });
  });
  for (const PopupNoticeData& message : source) {
    // The search also sees entries added earlier in this loop, so an Id repeated in the source
    // ends as one entry, updated in sending order.
    auto it = std::find_if(_messages.begin(), _messages.end(), [&](const PopupNoticeData& m) { return m.Id == message.Id; });
    if (it != _messages.end()) {
      DataNotification::Set(*it, message);
    } else {
      _messages.push_back(message);
    }
  }
  std::stable_sort(_messages.begin(), _messages.end(),
                   [](const PopupNoticeData& a, const PopupNoticeData& b) { return a.Id < b.Id; });
}

void NotificationList::CloseAll() {
  for (PopupNoticeData& message : _messages) message.IsClose = true;
}

bool NotificationList::IsAllClose() const {
  // An empty list counts as all closed.
  return std::all_of(_messages.begin(), _messages.end(), [](const PopupNoticeData& m) { return m.IsClose; });
}

}  // namespace Data::Message
