#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "net/connector/records/shared_commands.pb.h"
#include "settings/options/UIGameOptionData.h"

// The option window's battle tab: a private copy of the player's
// repeat-hunting records (asked of the server when the window is made,
// replaced by every answer while the window waits), the battle rows over
// that copy and the local settings store, and the whole copy sent back when
// the window closes. Without a controlled actor the list stays empty and
// nothing is sent.
class UIBattleOptionRows {
 public:
  using Rows = std::vector<std::shared_ptr<UIGameOptionData>>;
  static constexpr int kRepeatHunting = 1;
  // Repeat-hunting record ids the rows read and write.
  static constexpr int kAutoPotionUser = 1, kPriorityBattle = 8, kPriorityQuest = 9, kMannerMode = 10,
                       kSafetyZoneBuff = 11, kAutoPotionServant = 12, kServantStandard = 13, kTitleName = 14;

  // `onRebuilt` runs after the rows were rebuilt from an answer.
  explicit UIBattleOptionRows(std::function<void()> onRebuilt);
  ~UIBattleOptionRows();
  UIBattleOptionRows(const UIBattleOptionRows&) = delete;
  UIBattleOptionRows& operator=(const UIBattleOptionRows&) = delete;

  // Asks for the current records (at window creation).
  void Request();
  // Sends the whole copy (when the window closes).
  void Save();
  const Rows& rows() const { return _battleOptionList; }
  const std::vector<KVNF::Param>& paramList() const { return _paramList; }

  // A record of the copy: its low 32 bits, or `absent` without it.
  int ReadParam(int id, int absent = 0) const;
  // Changes a record of the copy; nothing when the copy has none.
  void WriteParam(int id, int value);
  // Potion-shortage choice: 0 off, else 1 + the position of the stored
  // count among the three thresholds.
  int PotionLackChoice();
  void SetPotionLackChoice(int choice);

 private:
  void OnRefresh();
  void BuildRows();
  const std::array<int, 3>& Thresholds();

  std::function<void()> onRebuilt_;
  bool _controlActor = false;
  std::vector<KVNF::Param> _paramList;
  Rows _battleOptionList;
  std::array<int, 3> PotionLackAlertArray{};
  bool thresholdsRead_ = false;
  // Answers that arrive after the window went hear nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
