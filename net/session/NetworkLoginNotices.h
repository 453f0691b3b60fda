#pragma once

namespace KVNF { class LoginResult; }

namespace Network::Login {

// Sets the rolling notice source from `login_result.control.rolling_notice`
// and the popup notice source from its `popup_notice` (an absent result or
// control counts as absent lists) and pushes both in one update.
void PushLoginNotices(const KVNF::LoginResult* loginResult);

}  // namespace Network::Login
