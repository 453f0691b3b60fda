#pragma once

#include <cstdint>
#include <string>

namespace KVNF {
class PCControlAllianceBattle;
}

class UIAllianceBattleTopInfo;

// The alliance battle's score as the server pushes it: stage status, time
// left, both sides' players and points. Every change goes into the battle
// HUD's top info; every push opens the HUD. Team types: 1 red (the larger
// group id), 0 blue. Main thread only.
class PCControlAlliBattleControl {
 public:
  // Takes the enemy group id and the points that win.
  void PreSet(const KVNF::PCControlAllianceBattle& record);
  void Set(const KVNF::PCControlAllianceBattle& record);
  // Every number back to -1 but the own group id; the start message is
  // forgotten unless the player stays on the war map. No view changes.
  void Clear(bool isAllianceMap);

  int myTeamType() const { return _myTeamType; }
  int enemyTeamType() const { return _enemyTeamType; }
  int max_point() const { return _max_point; }
  int status() const { return _status; }
  float remained_time() const { return _remained_time; }
  std::int64_t myTeam_group_id() const { return _myTeam_group_id; }
  std::int64_t enemy_group_id() const { return _enemy_group_id; }
  const std::string& myTeam_group_str() const { return _myTeam_group_str; }
  const std::string& enemy_group_str() const { return _enemy_group_str; }
  int my_team_count() const { return _my_team_count; }
  int enemy_team_count() const { return _enemy_team_count; }
  int my_team_point() const { return _my_team_point; }
  int enemy_team_point() const { return _enemy_team_point; }
  bool IsStartedPlay() const { return _isStartedPlay; }

  void set_status(int value);
  void set_remained_time(float value);
  void set_myTeam_group_id(std::int64_t value);
  void set_enemy_group_id(std::int64_t value);
  void set_my_team_count(int value);
  void set_enemy_team_count(int value);
  void set_my_team_point(int value);
  void set_enemy_team_point(int value);

 private:
  UIAllianceBattleTopInfo* TopInfo() const;

  // Only while a Set runs (the HUD lives at least that long).
  UIAllianceBattleTopInfo* uiTopinfo = nullptr;
  int _myTeamType = 0;
  int _enemyTeamType = 0;
  int _max_point = -1;
  int _status = -1;
  float _remained_time = -1;
  std::int64_t _myTeam_group_id = -1;
  std::string _myTeam_group_str;
  std::int64_t _enemy_group_id = -1;
  std::string _enemy_group_str;
  int _my_team_count = -1;
  int _enemy_team_count = -1;
  int _my_team_point = -1;
  int _enemy_team_point = -1;
  bool _isStartedPlay = false;
};
