#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class RecordingActorPresentation;
class RecordingActors;
class RecordingChat;
class RecordingClientCore;
class RecordingCombat;
class RecordingDungeons;
class RecordingGuildsParties;
class RecordingHud;
class RecordingInputCamera;
class RecordingItems;
class RecordingPrivateLand;
class RecordingMiniGames;
class RecordingPvp;
class RecordingQuests;
class RecordingServants;
class RecordingSessionPlatform;
class RecordingSettings;
class RecordingStrings;
class RecordingTutorials;
class RecordingUIFramework;
class RecordingWidgets;
class RecordingWorld;
class RecordingWorldMap;

// A test double of every service the session calls, made of the faces'
// recording doubles: each operation is written to `log` as
// "Name(arguments)" in call order, and the queries answer from the doubles'
// public fields (the client core's in `core`), so a test sets the world it
// needs and reads back what the session did. Install puts the doubles in
// place of their faces; Uninstall restores the defaults. The doubles are
// declared here only: a test includes the header of each double it reads.
class RecordingServices {
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;  // owns the doubles the references below name

 public:
  RecordingServices();
  ~RecordingServices();
  RecordingServices(const RecordingServices&) = delete;
  RecordingServices& operator=(const RecordingServices&) = delete;

  void Install();
  static void Uninstall();

  // ---- the log ----
  std::vector<std::string> log;
  bool Has(std::string_view entry) const;
  // Entries that start with the prefix.
  std::size_t Count(std::string_view prefix) const;
  // Position of the first entry that starts with the prefix, or -1.
  int Index(std::string_view prefix, int from = 0) const;
  // The entries that start with any of the prefixes, in order.
  std::vector<std::string> Only(const std::vector<std::string>& prefixes) const;
  void ClearLog() { log.clear(); }

  // ---- the client core: global state, main scene, scene flow, play scene ----
  RecordingClientCore& core;

  // ---- UI framework: message boxes and the busy indicator ----
  RecordingUIFramework& ui;

  // ---- the faces' doubles, writing to `log` as well ----
  RecordingActors& actors;
  RecordingCombat& combat;
  RecordingInputCamera& inputCamera;
  RecordingWorld& world;
  RecordingActorPresentation& presentation;

  // ---- HUD, quests, items, chat, parties, PvP, dungeons, world map, tutorials, settings ----
  // The recording doubles of those faces, writing to `log`.
  RecordingWidgets& widgets;
  RecordingHud& hud;
  RecordingQuests& quests;
  RecordingItems& items;
  RecordingChat& chat;
  RecordingGuildsParties& parties;
  RecordingPvp& pvp;
  RecordingServants& servants;
  RecordingPrivateLand& privateLand;
  RecordingMiniGames& miniGames;
  RecordingDungeons& dungeons;
  RecordingWorldMap& worldMap;
  RecordingTutorials& tutorials;
  RecordingSettings& settings;

  // ---- platform ----
  RecordingSessionPlatform& platform;

  // ---- strings ----
  RecordingStrings& strings;
};
