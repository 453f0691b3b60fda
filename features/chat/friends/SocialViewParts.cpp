/*
 * Passes small display jobs on to the chat, widget and string services, holding no state of its
 * own.
 */
#include "features/chat/friends/SocialViewParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "services/ChatFace.h"
#include "services/StringsFace.h"
#include "services/WidgetsFace.h"
#include "util/CompositeFormat.h"

bool SocialViewParts::PrepareWhisper(const std::string& nickname) {
  ChatFace& chat = ChatFace::Get();
  // Without a panel nothing is changed, and the caller learns it from false.
  if (!chat.HasChattingPanel()) return false;
  if (!chat.IsChattingPanelShown()) chat.ShowChattingPanel();
  chat.PrepareWhisper(nickname);
  return true;
}

void SocialViewParts::SetCulture(engine::SceneObject* icon, const KVNF::LoginSlotData& data) {
  // When the slot has no culture, the flag says so and the two values are protobuf defaults.
  if (icon) WidgetsFace::Get().SetCountryLanguageIcon(*icon, data.has_culture(), data.culture().continent(),
                                                       data.culture().language());
}

std::string SocialViewParts::Format(const char* key, const std::string& value) {
  return CompositeFormat::Format(StringsFace::Text(key), {value});
}
