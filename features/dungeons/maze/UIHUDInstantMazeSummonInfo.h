#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "net/connector/records/shared_items.pb.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace KVNF {
class sc_instance_dungeon_control_res;
}

namespace Data::InstantMaze::DungeonInfo {
class TargetDungeonInfo;
}

class UIHUDInstantMazeMessage;
class UIHUDInstantMazeSummonInfoItem;

// The maze HUD's summon bar: the three summon slots of the run (from the
// run state), the selected slot's frame, and the joker: a spare servant
// the server offers, swapped in for the selected summon at a ground point
// the player touches while the change mode is on. A change request goes at
// most once every three seconds.
class UIHUDInstantMazeSummonInfo : public engine::Behaviour {
 public:
  static constexpr int kSlotCount = 3;
  static constexpr float DELAY_TIME = 3.0f;

  static UIHUDInstantMazeSummonInfo* Build(engine::Transform* parent);

  std::vector<engine::Ref<UIHUDInstantMazeSummonInfoItem>> _uiviewSummonItems;
  engine::Ref<engine::SceneObject> _changeSlotGroup;
  engine::Ref<UIHUDInstantMazeSummonInfoItem> _changeSlotItem;
  engine::Ref<engine::Button> _changeButton;
  engine::Ref<engine::RichTextLabel> _changeLabel;
  engine::Ref<engine::SceneObject> _stateInactive, _stateActive;

  void UpdateSummonSlot(std::int64_t actorId);
  void RefreshAllSummonSlot(bool OnlyUpdateSelectState);
  void UpdateChangeSummonMode();
  void RefreshChangeSummonSlot();
  void Clear();
  void ClearAllSlot();
  void ShowMessage(const std::string& msg);
  void HideMessage();
  void ShowInstanceMessage(const std::string& msg);
  void SendChangeJoker();
  void OnClickSelectSummon();
  void OnResult(const KVNF::sc_instance_dungeon_control_res& reply);
  const std::map<int, std::optional<KVNF::ThumbnailMonster>>& SummonSlots() const { return _summonSlotDic; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void InitControl();
  void UpdateDungeonInfoData(Data::InstantMaze::DungeonInfo::TargetDungeonInfo& target);

  std::map<int, std::optional<KVNF::ThumbnailMonster>> _summonSlotDic;
  float _delayJokerChangeTimer = 0.0f;
  engine::Ref<UIHUDInstantMazeMessage> _staticMessage;
  std::optional<engine::EventToken> _subscription;
  bool _isInit = false;
};
