#pragma once

// The kind of entry an empty party slot takes: nobody, a player (member,
// invited player or search placeholder) or one of the player's summons.
enum class PartySlotType : int { None = 0, User = 1, Summon = 2 };
