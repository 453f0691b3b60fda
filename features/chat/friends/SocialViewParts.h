#pragma once

#include <string>

namespace KVNF {
class LoginSlotData;
}
namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The social screens' small helpers over the UI framework's parts:
// whispering, culture badges and keyed texts. Their look is
// UITheme's.
class SocialViewParts {
 public:
  // The open full chat panel (when one was opened) shows and gets ready to
  // whisper to the nickname; false when there is none.
  static bool PrepareWhisper(const std::string& nickname);
  // The country and language badge at `icon` of a slot's culture.
  static void SetCulture(engine::SceneObject* icon, const KVNF::LoginSlotData& data);
  // The text of a key with "{0}" filled.
  static std::string Format(const char* key, const std::string& value);
};
