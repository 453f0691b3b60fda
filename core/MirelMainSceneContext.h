#pragma once

#include <memory>

namespace KVNF {
class sc_login_res;
}

// The login flow's state kept beside the main scene: the last login
// answer and the states derived from it and from the scene flow.
// One default instance per run. Main thread only.
class MirelMainSceneContext {
 public:
  // Character slots per dimension: absolute slot = relative slot +
  // dimension start index x 3.
  static constexpr int MAX_CHARACTER_SLOT = 3;

  static MirelMainSceneContext& Default();

  // The last login answer (none before the first). Setting one also tells
  // the dimension manager the dimension of the last login.
  const std::shared_ptr<const KVNF::sc_login_res>& LoginResPacket() const { return loginResPacket_; }
  void SetLoginResPacket(const KVNF::sc_login_res& packet);
  bool IsNullLoginResPacket() const { return loginResPacket_ == nullptr; }

  static bool IsLoginMode();
  static bool IsLoginSceneLoaded();
  // In login mode with the login scene showing its start menu.
  static bool IsLoginStartReadyState();
  // In login mode with the login scene showing the sign-in buttons.
  static bool IsLoginSelectSocialState();
  // The last login answer resumes play that was under way in the field.
  bool IsResumeConnecting() const;

  // Forgets the answer (tests, a new run).
  void Reset() { loginResPacket_.reset(); }

 private:
  std::shared_ptr<const KVNF::sc_login_res> loginResPacket_;
};
