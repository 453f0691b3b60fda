/*
 * Decides whether a servant reply passed and, if not, tells the player. A failing code is looked
 * up in the ResultServant table for a text key, and the messages go to the HUD's top line.
 */
#include "features/servants/model/ServantResultCheck.h"

#include "features/servants/model/ResultServant.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

namespace Data::Servant {

bool ServantResultCheck::Check(std::int32_t result) {
  if (result == 0) return true;
  // The generic line opens first so that a localised text, opened after it, takes its place.
  ShowTop(CompositeFormat::Format("Unknown error [{0}]", {result}));
  const std::string key = TextKey(result);
  if (!key.empty()) ShowTop(StringsFace::Text(key));
  return false;
}

std::string ServantResultCheck::TextKey(std::int32_t result) {
  // Of two members sharing a code, the one with a text speaks for it.
  for (const ResultServantText& entry : kResultServantPacket) {
    if (entry.code == result && !entry.textKey.empty()) return std::string(entry.textKey);
  }
  return {};
}

void ServantResultCheck::ShowTop(const std::string& text) {
  HudFace::Get().OpenTopMessage(text, kMessageSeconds, kMessageLayer);
}

}  // namespace Data::Servant
