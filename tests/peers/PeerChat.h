#pragma once

#include <string>

#include "net/connector/records/chat.pb.h"

// Chat lines as a scripted peer's client sends them.
class PeerChat {
 public:
  static constexpr int kCommon = 1;
  static constexpr int kWhisper = 10;

  // One line of the category, slang-filtered before sending as the
  // sending client does; `to` names a whisper's addressee.
  static KVNF::cs_chatting_message_req Say(int category, const std::string& text, const std::string& to = "");
};
