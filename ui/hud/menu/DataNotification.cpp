/*
 * Turns the two kinds of login notice into PopupNoticeData, with texts stored by language and cut
 * to a byte limit. Both From overloads pass each text through Bounded, and Set copies part of one
 * notice into another.
 */
#include "ui/hud/menu/DataNotification.h"

#include "engine/core/Log.h"
#include "net/connector/records/shared_texts.pb.h"

namespace Data::Message {

std::string DataNotification::Bounded(std::string_view text) {
  if (text.size() <= kMaxTextBytes) return std::string(text);
  // text[end] is the first byte that would be cut off. If it is a UTF-8 continuation byte
  // (10xxxxxx), the cut would split a character: with the limit at the last byte of E2 82 AC, end
  // moves back two places to E2 and the whole character is left out.
  std::size_t end = kMaxTextBytes;
  // Back to the first byte of a character.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end));
}

PopupNoticeData DataNotification::From(const KVNF::LoginResult_PCControl_PopupNotice& notice) {
  PopupNoticeData data;
  data.Id = notice.msg_id();
  data.StartTime = notice.start_unix_time();
  data.EndTime = notice.end_unix_time();
  data.PopupType = notice.type();
  data.ViewNotShowButton = notice.view_notshow_button();
  data.ViewDetailButton = notice.view_detail_button();
  // When a language occurs twice, the later entry replaces the earlier one.
  for (const auto& title : notice.titles()) data.Titles[title.language()] = Bounded(title.msg());
  for (const auto& url : notice.urls()) {
    engine::Log::Debug("Notice", "NOTICE_URL: {}", url.url());
    data.DetailUrls[url.language()] = Bounded(url.url());
  }
  for (const auto& msg : notice.msgs()) data.Texts[msg.language()] = Bounded(msg.msg());
  return data;
}

PopupNoticeData DataNotification::From(const KVNF::LoginResult_PCControl_RollingNotice& notice) {
  PopupNoticeData data;
  data.IsClose = false;
  data.Id = notice.msg_id();
  data.StartTime = notice.start_unix_time();
  data.EndTime = notice.end_unix_time();
  for (const auto& msg : notice.msgs()) data.Texts[msg.language()] = Bounded(msg.msg());
  return data;
}

// Copies the id, the times and the texts; the titles, URLs, popup type, button settings and
// IsClose of the target stay as they were.
void DataNotification::Set(PopupNoticeData& target, const PopupNoticeData& message) {
  if (&target == &message) return;
  target.Id = message.Id;
  target.StartTime = message.StartTime;
  target.EndTime = message.EndTime;
  target.Texts = message.Texts;
}

}  // namespace Data::Message
