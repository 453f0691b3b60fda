#pragma once

#include <array>

// The client's sound banks by name (a bank file is the name and ".bank"):
// the launcher copies each out of the patch's audio bundles, and the audio
// manager knows them all.
struct SoundBankNames {
  static constexpr std::array<const char*, 17> kAll = {
      "_master",       "_master.strings", "ambience",    "bgm",         "effect", "emotion",
      "item",          "mon_common",      "mon_group00", "npc_group00", "party",  "player",
      "player_common", "quest",           "ui",          "boss001",     "start"};
};
