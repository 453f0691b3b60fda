/*
 * Dresses a join button for a guild's join type and tells the player why joining is not possible.
 * Apply undoes what the button showed before and then applies the look that LookOf gives for the
 * type, so one button can serve guild after guild. ExplanationKey picks the reason and Explain
 * turns it into a top message, while OpenPopup fills the common guild popup and shows it. No state
 * is kept between calls.
 */
#include "features/guilds/ui/GuildJoinButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/guilds/ui/UIGuildCommonPopup.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

using JoinType = GuildJoinButton::JoinType;

// The image is an index into the list given to Apply, with -1 for none; a null caption marks a
// type that shows nothing.
struct Look {
  const char* caption;
  bool red;
  int image;
};

Look LookOf(JoinType type) {
  switch (type) {
    case JoinType::Join: return {"guild_config_11", false, 2};
    case JoinType::Request: return {"guild_config_3", false, 1};
    case JoinType::Cancel: return {"guild_config_25", true, 0};
    case JoinType::Unfeasible: return {"guild_config_24", true, 0};
    case JoinType::NotOpened: return {"guild_config_22", true, 0};
    default: return {nullptr, false, -1};
  }
}

engine::Color Red() { return MirelUtil::ToColor(GuildJoinButton::kRed); }

}  // namespace

void GuildJoinButton::Apply(engine::Button* button, engine::Text* caption,
                            const std::vector<engine::Ref<engine::Image>>& images, JoinType type,
                            std::function<void()> onClick, UISoundType sound) {
  for (const engine::Ref<engine::Image>& image : images) {
    if (!image) continue;
    UiParts::Show(image->sceneObject(), false);
    image->SetColor(engine::Color::White());
  }
  // Removed before the early return for None below, so that a button without a type does not keep
  // the click of the guild it showed before.
  if (button) Core::UI::ExtensionButton::RemoveAllOnClick(button);
  if (caption) caption->SetColor(engine::Color::White());
  const Look look = LookOf(type);
  if (!look.caption) {
    UiParts::SetText(caption, {});
    return;
  }
  UiParts::SetText(caption, StringsFace::Text(look.caption));
  if (caption && look.red) caption->SetColor(Red());
  // A list with fewer images is accepted: the caption and the listener still apply, just without
  // an image.
  if (look.image >= 0 && look.image < static_cast<int>(images.size())) {
    if (engine::Image* image = images[static_cast<std::size_t>(look.image)].Get()) {
      UiParts::Show(image->sceneObject(), true);
      if (button) button->SetTargetGraphic(image);
    }
  }
  if (button && onClick) EngineEventExtensions::AddListener(button, std::move(onClick), sound);
}

// The first reason that fits wins, in the order closed, other dimension, waiting, full. A wait
// under 1000 ms counts as over; 185000 ms gives 3 minutes and 59999 ms gives 0. The minutes are
// written for the waiting reason only.
std::string GuildJoinButton::ExplanationKey(const UIGuildListItemData& guild, int playerDimension,
                                            std::int64_t remainedMsec, std::int64_t* minutes) {
  if (!guild.IsOpen) return "guild_joing_err_msg_14";
  if (playerDimension != guild.Dimension) return "guild_joing_err_msg_13";
  if (remainedMsec >= 1000) {
    if (minutes) *minutes = remainedMsec / 60000;
    return "guild_joing_err_msg_12";
  }
  if (guild.CurMemberCount < guild.MaxMemberCount) return {};
  return "guild_joing_err_msg_11";
}

void GuildJoinButton::Explain(const UIGuildListItemData& guild, int playerDimension, std::int64_t remainedMsec) {
  std::int64_t minutes = 0;
  const std::string key = ExplanationKey(guild, playerDimension, remainedMsec, &minutes);
  if (key.empty()) return;
  // This message takes the minutes, so it is formatted here; the others are shown by their key.
  if (key == "guild_joing_err_msg_12") {
    HudFace::Get().OpenTopMessage(CompositeFormat::Format(StringsFace::Text(key), {minutes}), 3.0f, 100);
  } else {
    HudFace::Get().OpenTopMessageByKey(key);
  }
}

void GuildJoinButton::OpenPopup(JoinType type, const UIGuildListItemData& guild) {
  UIGuildCommonPopup* popup = UIGuildCommonPopup::CreateOrGetDefault();
  if (!popup) return;
  using Popup = UIGuildCommonPopup::GuildPopupType;
  // Any type but Join and Request opens the cancel popup, None included.
  popup->SetPopupType(type == JoinType::Join ? Popup::Join : type == JoinType::Request ? Popup::Request : Popup::Cancel);
  popup->SetGuildData(guild);
  popup->ShowUnder();
}
