/*
 * Translates guild result codes into what the player sees. ErrorMessageKey sorts a code by exact
 * value, then by range, then by table, and ShowErrorMessage turns the key into a top message,
 * except for the one code that opens a popup.
 */
#include "features/guilds/model/GameGuildManager.h"

#include <map>

#include "engine/core/Ref.h"
#include "net/connector/DEZError.h"
#include "services/HudFace.h"
#include "services/UIFrameworkFace.h"
#include "services/StringsFace.h"

namespace {

using DEZError::Guild;

constexpr int Code(Guild code) { return DEZError::Value(code); }

// Both ends of each range below are inclusive, and the ranges rely on the numeric order of the
// enum: a code inserted between two ends falls under that range's rule.
constexpr int kSilentFirst = Code(Guild::InvalidCommand);
constexpr int kSilentLast = Code(Guild::InvalidParameter);
constexpr int kTextLimitFirst = Code(Guild::GuildNoticeUsedSpecialChar);
constexpr int kTextLimitLast = Code(Guild::GuildJoinIntroBannedChar);
// The banned-text codes past the named ones: three kinds, by (code - first) modulo 3.
constexpr int kBanTextFirst = 0x200028;
constexpr int kBanTextLast = 0x200033;

// The order matters, since the remainder of the division by 3 is the index.
const char* const kBanTexts[] = {"comn_FailMsg_banText_language", "comn_FailMsg_banText_symbols",
                                 "comn_FailMsg_banText_emoji"};

// The last three keys have five hex digits and lie outside the six-digit range that starts at
// kBanTextFirst, though they use the same texts.
const std::map<int, const char*>& CodeKeys() {
  static const std::map<int, const char*> keys = {
      {Code(Guild::SameName), "guild_check_name"},
      {Code(Guild::CreateLevel), "guild_config_16"},
      {Code(Guild::CreateGold), "guild_make_msg_01"},
      {Code(Guild::FullMember), "guild_sysmsg_full_member"},
      {Code(Guild::JoinRequestMax), "guild_sysmsg_request_max"},
      {Code(Guild::AlreadyJoined), "guild_joing_err_msg_10"},
      {Code(Guild::EmptyName), "guild_config_70"},
      {Code(Guild::NotFoundGuild), "guild_sysmsg_not_found_guild"},
      {Code(Guild::NotJoinedGuild), "guild_sysmsg_2"},
      {Code(Guild::AlreadyAttendance), "guild_attend_msg_01"},
      {Code(Guild::NotAttend), "guild_attend_reward_msg_02"},
      {Code(Guild::NotAttendanceRewardTime), "guild_attend_reward_msg_03"},
      {Code(Guild::RemainGuildReJoinTime), "guild_joing_err_msg_15"},
      {Code(Guild::NotFoundUser), "guild_joing_err_msg_08"},
      {Code(Guild::CurOffline), "guild_joing_err_msg_07"},
      {Code(Guild::DifferenceTeam), "guild_joing_err_msg_09"},
      {Code(Guild::NotOpened), "guild_joing_err_msg_16"},
      {Code(Guild::GuildNameUsedSpecialChar), "guild_config_91"},
      {Code(Guild::GuildNameBannedChar), "guild_config_88"},
      {Code(Guild::LackGuildLevel), "guild_sysmsg_lack_guild_level"},
      {0x20028, "comn_FailMsg_banText_language"},
      {0x20029, "comn_FailMsg_banText_symbols"},
      {0x2002A, "comn_FailMsg_banText_emoji"},
  };
  return keys;
}

}  // namespace

// The first match wins, so a range takes precedence over a table entry for the same code. A code
// that matches nothing, negative ones included, gives "System_error".
std::string GameGuildManager::ErrorMessageKey(int erroCode) {
  if (erroCode == 0 || erroCode == kCloseWindowCode) return {};
  if (erroCode >= kSilentFirst && erroCode <= kSilentLast) return {};
  if (erroCode >= kTextLimitFirst && erroCode <= kTextLimitLast) return "systemMsg_text_limit2";
  // For 0x20002C the distance is 4 and 4 % 3 is 1, the symbols text. The range test keeps the
  // distance from going negative, so the index stays within 0 to 2.
  if (erroCode >= kBanTextFirst && erroCode <= kBanTextLast) return kBanTexts[(erroCode - kBanTextFirst) % 3];
  auto it = CodeKeys().find(erroCode);
  return it == CodeKeys().end() ? "System_error" : it->second;
}

void GameGuildManager::ShowErrorMessage(int erroCode) {
  if (erroCode == kCloseWindowCode) {
    UIFrameworkFace::MessageBox box;
    box.text = StringsFace::Text("guild_make_msg_01");
    // The confirm runs later, so it holds an engine::Ref and tests it before use. The hook is read
    // at that moment; if none is set, confirming does nothing more.
    box.onConfirm = [self = engine::Ref<GameGuildManager>(this)] {
      if (self && self->hooks.closeGuildWindow) self->hooks.closeGuildWindow();
    };
    UIFrameworkFace::Get().Show(std::move(box));
    return;
  }
  const std::string key = ErrorMessageKey(erroCode);
  if (!key.empty()) HudFace::Get().OpenTopMessageByKey(key);
}
