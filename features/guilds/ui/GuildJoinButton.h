#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/guilds/ui/GuildUiTypes.h"
#include "features/guilds/ui/UIGuildListItemData.h"
#include "util/UISoundType.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The join button of a guild, as the guild list entry and the guild
// information show it: its look per join type (caption, colour, image) and
// the explanation of why the player cannot join.
class GuildJoinButton {
 public:
  using JoinType = Define::Guild::UIGuildJoinButtonType;
  static constexpr std::uint32_t kRed = 0xC4311EFF;

  // Every image hidden and white, the caption white, the listeners gone;
  // then the type's caption, colour and image, and `onClick` for the types
  // that have an action (none for None), sounding `sound` when pressed.
  static void Apply(engine::Button* button, engine::Text* caption, const std::vector<engine::Ref<engine::Image>>& images,
                    JoinType type, std::function<void()> onClick, UISoundType sound);
  // The message key of the explanation (empty: none) and the waiting
  // minutes it is formatted with.
  static std::string ExplanationKey(const UIGuildListItemData& guild, int playerDimension, std::int64_t remainedMsec,
                                    std::int64_t* minutes);
  // The explanation shown as a top message.
  static void Explain(const UIGuildListItemData& guild, int playerDimension, std::int64_t remainedMsec);
  // The join common popup of the type with the guild.
  static void OpenPopup(JoinType type, const UIGuildListItemData& guild);
};
