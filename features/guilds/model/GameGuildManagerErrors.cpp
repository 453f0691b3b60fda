#include "features/guilds/model/GameGuildManager.h"

#include <map>

#include "engine/core/Ref.h"
#include "services/HudFace.h"
#include "services/UIFrameworkFace.h"
#include "services/StringsFace.h"

namespace {

constexpr int kSilentFirst = 0x20001;
constexpr int kSilentLast = 0x20002;
constexpr int kTextLimitFirst = 0x2001F;
constexpr int kTextLimitLast = 0x20024;
constexpr int kBanTextFirst = 0x200028;
constexpr int kBanTextLast = 0x200033;

const char* const kBanTexts[] = {"comn_FailMsg_banText_language", "comn_FailMsg_banText_symbols",
                                 "comn_FailMsg_banText_emoji"};

const std::map<int, const char*>& CodeKeys() {
  static const std::map<int, const char*> keys = {
      {0x20003, "guild_check_name"},
      {0x20004, "guild_config_16"},
      {0x20005, "guild_make_msg_01"},
      {0x20006, "guild_sysmsg_full_member"},
      {0x20007, "guild_sysmsg_request_max"},
      {0x20008, "guild_joing_err_msg_10"},
      {0x20009, "guild_config_70"},
      {0x2000A, "guild_sysmsg_not_found_guild"},
      {0x2000B, "guild_sysmsg_2"},
      {0x20010, "guild_attend_msg_01"},
      {0x20011, "guild_attend_reward_msg_02"},
      {0x20015, "guild_attend_reward_msg_03"},
      {0x20017, "guild_joing_err_msg_15"},
      {0x20018, "guild_joing_err_msg_08"},
      {0x20019, "guild_joing_err_msg_07"},
      {0x2001A, "guild_joing_err_msg_09"},
      {0x2001C, "guild_joing_err_msg_16"},
      {0x2001D, "guild_config_91"},
      {0x2001E, "guild_config_88"},
      {0x20025, "guild_sysmsg_lack_guild_level"},
      {0x20028, "comn_FailMsg_banText_language"},
      {0x20029, "comn_FailMsg_banText_symbols"},
      {0x2002A, "comn_FailMsg_banText_emoji"},
  };
  return keys;
}

}  // namespace

std::string GameGuildManager::ErrorMessageKey(int erroCode) {
  if (erroCode == 0 || erroCode == kCloseWindowCode) return {};
  if (erroCode >= kSilentFirst && erroCode <= kSilentLast) return {};
  if (erroCode >= kTextLimitFirst && erroCode <= kTextLimitLast) return "systemMsg_text_limit2";
  if (erroCode >= kBanTextFirst && erroCode <= kBanTextLast) return kBanTexts[(erroCode - kBanTextFirst) % 3];
  auto it = CodeKeys().find(erroCode);
  return it == CodeKeys().end() ? "System_error" : it->second;
}

void GameGuildManager::ShowErrorMessage(int erroCode) {
  if (erroCode == kCloseWindowCode) {
    UIFrameworkFace::MessageBox box;
    box.text = StringsFace::Text("guild_make_msg_01");
    box.onConfirm = [self = engine::Ref<GameGuildManager>(this)] {
      if (self && self->hooks.closeGuildWindow) self->hooks.closeGuildWindow();
    };
    UIFrameworkFace::Get().Show(std::move(box));
    return;
  }
  const std::string key = ErrorMessageKey(erroCode);
  if (!key.empty()) HudFace::Get().OpenTopMessageByKey(key);
}
