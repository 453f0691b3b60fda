/*
 * Works out which characters read a line, computing the circle afresh on each call from the party
 * and guild records, the player records and the community logins of the live sessions. A community
 * layer is first turned into a chat category, and the category then picks the source of the member
 * list. An empty list means the sender has no such circle, and RefusalText then supplies the text
 * to send back. Nothing is stored here, so a change of party, guild or channel counts from the
 * next line on.
 */
#include "tools/devfield/DevFieldChatCircles.h"

#include "tools/devfield/DevFieldChat.h"
#include "tools/devfield/DevFieldGuild.h"
#include "tools/devfield/DevFieldParty.h"
#include "tools/devfield/DevFieldSession.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

// The session playing the character; null when it is away.
DevFieldSession* SessionOf(DevFieldWorld& world, std::int64_t character) {
  for (DevFieldSession* session : world.Sessions()) {
    // Selected() is asked first, so a session that has not picked a character is never matched by
    // its id.
    if (session->Selected() && session->characterId == character) return session;
  }
  return nullptr;
}

}  // namespace

// Layers and categories are numbered differently, so a layer must not be used as a category: layer
// 1 (channel) gives 5 and layer 4 (dimension) gives 6.
int DevFieldChatCircles::CategoryOfLayer(std::uint8_t layer) {
  switch (layer) {
    case kChannelLayer: return DevFieldChat::kCategoryChannel;
    case kPartyLayer: return DevFieldChat::kCategoryParty;
    case kGuildLayer: return DevFieldChat::kCategoryGuild;
    case kDimensionLayer: return DevFieldChat::kCategoryDimension;
    case kAllianceLayer: return DevFieldChat::kCategoryAlliance;
    default: return 0;
  }
}

std::optional<std::vector<std::int64_t>> DevFieldChatCircles::Members(DevFieldWorld& world, int category,
                                                                      std::int64_t character) {
  switch (category) {
    case DevFieldChat::kCategoryParty: return DevFieldParty::MembersOf(world, character);
    case DevFieldChat::kCategoryGuild: return DevFieldGuild::CrewOf(world, character);
    case DevFieldChat::kCategoryDimension: return SameDimension(world, character);
    case DevFieldChat::kCategoryAlliance: return SameAlliance(world, character);
    case DevFieldChat::kCategoryChannel: return SameChannel(world, character);
    // No list at all, unlike an empty one, tells the caller that the line is not bound to a
    // circle.
    default: return std::nullopt;
  }
}

const char* DevFieldChatCircles::RefusalText(DevFieldWorld& world, int category, std::int64_t character) {
  switch (category) {
    case DevFieldChat::kCategoryParty: return DevFieldChat::kTextNoParty;
    case DevFieldChat::kCategoryGuild: return DevFieldChat::kTextNoGuild;
    case DevFieldChat::kCategoryDimension: return kTextNoDimension;
    case DevFieldChat::kCategoryAlliance:
      // An alliance line can fail for two reasons: a character with no crew is told it has no
      // guild, one with a crew that its guild has no alliance.
      return DevFieldGuild::CrewOf(world, character).empty() ? DevFieldChat::kTextNoGuild : kTextNonAligned;
    default: return nullptr;
  }
}

std::vector<std::int64_t> DevFieldChatCircles::SameDimension(DevFieldWorld& world, std::int64_t character) {
  std::vector<std::int64_t> out;
  const DevFieldSession* self = SessionOf(world, character);
  const int dimension = self ? world.PlayerRecord(*self).dimension() : 0;
  // Without this check a sender of dimension 0, or one nobody plays, would be matched with every
  // other player of no dimension.
  if (dimension < 1) return out;
  for (DevFieldSession* session : world.Sessions()) {
    if (session->Selected() && world.PlayerRecord(*session).dimension() == dimension) {
      out.push_back(session->characterId);
    }
  }
  return out;
}

std::vector<std::int64_t> DevFieldChatCircles::SameAlliance(DevFieldWorld& world, std::int64_t character) {
  std::vector<std::int64_t> out;
  const std::int64_t group = DevFieldGuild::AllianceGroupOf(world, character);
  // Group 0 stands for no alliance; comparing it would join all unallied players into one circle.
  if (group == 0) return out;
  for (DevFieldSession* session : world.Sessions()) {
    if (session->Selected() && DevFieldGuild::AllianceGroupOf(world, session->characterId) == group) {
      out.push_back(session->characterId);
    }
  }
  return out;
}

std::vector<std::int64_t> DevFieldChatCircles::SameChannel(DevFieldWorld& world, std::int64_t character) {
  std::vector<std::int64_t> out;
  const DevFieldSession* self = SessionOf(world, character);
  // The layer must be present before at() reads its room key.
  if (!self || !self->community.contains(kChannelLayer)) return out;
  const std::int64_t room = self->community.at(kChannelLayer);
  for (DevFieldSession* session : world.Sessions()) {
    // The sender's own session passes this test too, so a player alone in a room still reads its
    // own line.
    const bool joined = session->community.contains(kChannelLayer) && session->community.at(kChannelLayer) == room;
    if (session->Selected() && joined) out.push_back(session->characterId);
  }
  return out;
}

}  // namespace devfield
