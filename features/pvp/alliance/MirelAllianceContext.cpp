/*
 * Builds an alliance group's title from its id and sends an alarm text to the top message and the
 * chat alike, keeping no state.
 */
#include "features/pvp/alliance/MirelAllianceContext.h"

#include <cstdint>

#include "services/AllianceName.h"
#include "services/ChatFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

namespace {

constexpr int kChatCategorySystem = 8;
constexpr float kAlarmSeconds = 2.0f;
constexpr int kAlarmLayer = 0;

}  // namespace

std::string MirelAllianceContext::GetAllianceName(int allyTeamId) { return AllianceName::Of(allyTeamId); }

std::string MirelAllianceContext::GetAllianceTitle(long long groupId) {
  // Names are made from the id as a 32-bit number.
  const int id = static_cast<int>(static_cast<std::int32_t>(groupId));
  // Group 27 puts A1 into the localised title; an id below 1, such as the cleared value -1, puts
  // in Invalid.
  return CompositeFormat::Format(StringsFace::Text("alli_war_title0"), {GetAllianceName(id)});
}

void MirelAllianceContext::AlaramMessage(const std::string& text) {
  HudFace::Get().OpenTopMessage(text, kAlarmSeconds, kAlarmLayer);
  ChatFace::Get().PushChatingItemContext(kChatCategorySystem, text);
}
