#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace devfield {

class DevFieldWorld;

// Who reads a character's chat lines of a circle, decided from the
// server's own records of the sender, never from what its line or login
// names: a party line reaches its party (DevFieldParty), a guild line its
// guild's crew (DevFieldGuild), a dimension line the players of its
// dimension (its player record's), an alliance line the crews of the
// guilds of its guild's alliance group, a channel line the players logged
// into the same world chat channel (the room key of their channel logins).
// Lines of the other categories reach everyone. The field chat (by the
// line's category) and the community circles (by the layer) share it.
class DevFieldChatCircles {
 public:
  // The community layers (the chat tunnels).
  static constexpr std::uint8_t kChannelLayer = 1, kPartyLayer = 2, kGuildLayer = 3, kDimensionLayer = 4,
                                kAllianceLayer = 5;
  // The client's texts of a refusal: no dimension, no alliance.
  static constexpr const char* kTextNoDimension = "comn_contentsOpen_dimension";
  static constexpr const char* kTextNonAligned = "comn_non_aligned";

  // The chat category of a community layer's lines; 0 for no layer of chat.
  static int CategoryOfLayer(std::uint8_t layer);
  // The characters who read `character`'s lines of the category, itself
  // among them; empty when it belongs to no such circle; none when the
  // category reaches everyone.
  static std::optional<std::vector<std::int64_t>> Members(DevFieldWorld& world, int category, std::int64_t character);
  // The client's text telling the character why its line of the category
  // reached no one; null when there is none to tell.
  static const char* RefusalText(DevFieldWorld& world, int category, std::int64_t character);

 private:
  static std::vector<std::int64_t> SameDimension(DevFieldWorld& world, std::int64_t character);
  static std::vector<std::int64_t> SameAlliance(DevFieldWorld& world, std::int64_t character);
  static std::vector<std::int64_t> SameChannel(DevFieldWorld& world, std::int64_t character);
};

}  // namespace devfield
