#pragma once

#include <string>
#include <string_view>

#include "services/HudFace.h"

namespace KVNF {
class LoginResult_PCControl_PopupNotice;
class LoginResult_PCControl_RollingNotice;
}  // namespace KVNF

namespace Data::Message {

// Fills the operator notifications (the face's PopupNoticeData) from the
// login and channel update records. Texts longer than kMaxTextBytes are cut
// at a character boundary.
class DataNotification {
 public:
  static constexpr std::size_t kMaxTextBytes = 2048;

  static PopupNoticeData From(const KVNF::LoginResult_PCControl_PopupNotice& notice);
  static PopupNoticeData From(const KVNF::LoginResult_PCControl_RollingNotice& notice);
  // An update of a known notification: id, times and texts from the
  // message; titles, links, type, buttons and the closed mark stay.
  static void Set(PopupNoticeData& target, const PopupNoticeData& message);
  static std::string Bounded(std::string_view text);
};

}  // namespace Data::Message
