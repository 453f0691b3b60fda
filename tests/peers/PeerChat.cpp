/*
 * Builds a chat request holding a single line, whose text passes the chat filter; the target name
 * is set even when empty.
 */
#include "tests/peers/PeerChat.h"

#include "features/chat/core/MirelChatFilter.h"

KVNF::cs_chatting_message_req PeerChat::Say(int category, const std::string& text, const std::string& to) {
  KVNF::cs_chatting_message_req req;
  KVNF::ChattingMessage& line = *req.add_messages();
  line.set_type(1);
  line.set_category(category);
  line.mutable_message()->set_context(MirelChatFilter::Filter(text, ChatFilterType::Chat));
  req.set_target_name(to);
  return req;
}
