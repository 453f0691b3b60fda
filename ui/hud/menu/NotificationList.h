#pragma once

#include <vector>

#include "services/HudFace.h"

namespace Data::Message {

// The notifications a target lists, by ascending id: its own copies, so
// that a later update of the source never changes what a view shows
// behind its back.
class NotificationList {
 public:
  // Drops the entries the source no longer lists, updates the known ones,
  // adds the new ones, sorts by id.
  void Apply(const std::vector<PopupNoticeData>& source);
  void CloseAll();
  bool IsAllClose() const;
  std::vector<PopupNoticeData>& Messages() { return _messages; }
  const std::vector<PopupNoticeData>& Messages() const { return _messages; }

 private:
  std::vector<PopupNoticeData> _messages;
};

}  // namespace Data::Message
