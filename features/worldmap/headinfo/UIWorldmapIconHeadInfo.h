#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/worldmap/panel/WorldmapIconType.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
class UIPartyIcon;
class UIQuestIcon;

// A capsule's head-info marker: one small icon per flag it carries (the
// player, friends, party, active and completable quests, NPCs), the
// capsule's lowest-numbered quest and the first party member there, and a
// button that opens the capsule's detail list. Its anchor in the map goes
// with it.
class UIWorldmapIconHeadInfo : public engine::Behaviour {
 public:
  static constexpr const char* kBuilder = "UIWorldmapIconHeadInfo";
  static constexpr std::size_t kIconCount = 6;
  static constexpr std::size_t kPartyIcon = 2;
  static constexpr std::size_t kQuestIcon = 3;

  static UIWorldmapIconHeadInfo* Build(engine::SceneObject& root);
  static void RegisterTemplate();

  void UpdateIcon(const std::string& target_cuid, WorldmapIconFlag flag);
  void ShowDetail();
  WorldmapIconFlag IconFlag() const { return _iconFlag; }
  const std::string& Cuid() const { return _cuid; }

  engine::Ref<engine::Button> _detailInfoBtn;
  std::array<engine::Ref<engine::SceneObject>, kIconCount> _iconArray;
  engine::Ref<engine::SceneObject> _posObject;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void UpdateQuestIcon();
  void UpdatePartyIcon();

  engine::Ref<UIQuestIcon> _uiQuestIconActive;
  engine::Ref<UIPartyIcon> _uiPartyIcon;
  WorldmapIconFlag _iconFlag = WorldmapIconFlag::NONE;
  std::string _cuid;
};
