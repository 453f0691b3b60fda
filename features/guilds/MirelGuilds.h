#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "services/SceneLifecycle.h"

class GameGuildManager;
namespace engine {
class Transform;
}  // namespace engine

// Guilds as the other subsystems reach them, for the run: the guild
// manager (made on first use, its handlers registered again when the main
// scene starts) with the guild window and its screens, whose templates
// register here. The guilds-and-parties face hands its guild operations on
// to this class. Main thread only.
class MirelGuilds {
 public:
  MirelGuilds();
  ~MirelGuilds();
  MirelGuilds(const MirelGuilds&) = delete;
  MirelGuilds& operator=(const MirelGuilds&) = delete;

  static void RegisterTemplates();
  static GameGuildManager* Manager();

  bool HasJoinedGuild();
  std::string JoinedGuildName();
  // The guild chat scope's tunnel closed.
  void DisconnectGuildAgent();
  // The modal box of a guild change; its confirm redraws a shown guild window.
  void ShowGuildChangePopup(const std::string& text);
  void SendSearchGuildJoinList(bool isShowThrobber);
  void OpenGuildManagementPanel();
  void ShowGuildDetailInfo(std::int64_t guildID);
  void ShowGuildSearchPopup(engine::Transform* parent,
                            std::function<bool(bool confirmed, const std::string& name)> onInput);

 private:
  static void Wire(GameGuildManager& manager);
  SceneLifecycle::Subscription mainScene_;
};
