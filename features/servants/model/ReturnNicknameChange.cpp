/*
 * Handles the nickname reply: result 0 stores the packet in its source and updates it, while other
 * results are turned into a message by FailureText and shown at the top.
 */
#include "features/servants/model/ReturnNicknameChange.h"

#include "features/servants/model/ServantResultCheck.h"
#include "features/servants/model/SourceNicknameChange.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

namespace Network::Servant {

std::string ReturnNicknameChange::FailureText(std::int32_t result) {
  // Only the general texts carry this suffix: result 3 gives the "msg_err" text followed by
  // "(result = 3)", while 4 gives its text alone.
  const std::string resultText = CompositeFormat::Format("(result = {0})", {result});
  switch (result) {
    case 1:
    case 3:
    case 5: return StringsFace::Text("msg_err") + resultText;
    case 2: return StringsFace::Text("systemMsg_Fail3") + resultText;
    case 4: return StringsFace::Text("charCreate_UI_nickCheck");
    case 6: return StringsFace::Text("charCreate_UI_nickBan");
    case 7: return StringsFace::Text("charCreate_UI_minname12");
    case 8: return StringsFace::Text("comn_FailMsg_banText_language");
    case 9: return StringsFace::Text("comn_FailMsg_banText_symbols");
    case 10: return StringsFace::Text("comn_FailMsg_banText_emoji");
    default: return {};
  }
}

void ReturnNicknameChange::OnReceive(std::int64_t /*context*/, const KVNF::sc_summoned_monster_set_nickname_res& packet) {
  if (packet.result() == 0) {
    Data::Servant::SourceNicknameChange::Get().Set(packet).Update();
    return;
  }
  const std::string text = FailureText(packet.result());
  // Results outside 1 to 10 give an empty text, and nothing is shown for them.
  if (!text.empty()) Data::Servant::ServantResultCheck::ShowTop(text);
}

}  // namespace Network::Servant
