/*
 * Passes the login result of a successful creation to PushLoginNotices, as null when the answer
 * carries none; failures change no source.
 */
#include "net/session/NetworkLoginReturnPCCreate.h"

#include "net/session/NetworkLoginNotices.h"

namespace Network::Login {

void ReturnPCCreate::OnReceive(std::int64_t context, const KVNF::sc_login_create_pc_res& packet) {
  (void)context;
  if (packet.result() != 0) return;
  PushLoginNotices(packet.has_login_result() ? &packet.login_result() : nullptr);
}

}  // namespace Network::Login
