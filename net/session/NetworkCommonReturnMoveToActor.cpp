/*
 * Turns a move answer's result into a message key and opens a top message for results 1 to 3; any
 * other result gives an empty key and shows nothing.
 */
#include "net/session/NetworkCommonReturnMoveToActor.h"

#include "services/HudFace.h"

namespace Network::Common {

std::string ReturnMoveToActor::ResultKey(int result) {
  switch (result) {
    case 1: return "서버 에러";
    case 2: return "잘못된 파라메터로 요청";
    case 3: return "map_move_quick_error";
    default: return {};
  }
}

void ReturnMoveToActor::OnReceive(std::int64_t context, const KVNF::sc_move_to_targetactor_res& packet) {
  (void)context;
  const std::string key = ResultKey(packet.result());
  if (!key.empty()) HudFace::Get().OpenTopMessageByKey(key);
}

}  // namespace Network::Common
