#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "features/pvp/alliance/AllianceMatchingFollower.h"

namespace engine {
class RecyclingListItem;
}
class UIAllianceBattlePanel;

// The logic of the alliance battle panel: the join button, which joins or
// leaves the queue, its label following the matching state, and the war
// map list (three maps, only the first open). The maps' titles are looked
// up when the context is made, with its panel, which it never outlives.
// Main thread only.
class UIAllianceBattlePanelContext {
 public:
  static constexpr int kMapCount = 3;

  explicit UIAllianceBattlePanelContext(UIAllianceBattlePanel& ui);

  // Follows the matching control: its entering seconds and its status
  // (told at once).
  void Subscribe();
  void Unsubscribe();
  // Joins the queue while not in it, else leaves it.
  void OnClickPlayBtn();
  void OnUpdateEnteringText(int seconds);
  // 0 searching: the cancel label; 1 entering: left to the count-down;
  // else the join label.
  void RefreshMatching(int status);
  void MakeMapList(UIAllianceBattlePanel& panel);
  // Locked unless it is the first map, with its title ("Map n" past the
  // titled ones).
  void UpdateMapItem(engine::RecyclingListItem* item, int index);

 private:
  engine::Ref<UIAllianceBattlePanel> _ui;
  std::array<std::string, kMapCount> _mapTitles;
  AllianceMatchingFollower _matching;
};
