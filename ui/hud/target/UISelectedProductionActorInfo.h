#pragma once

#include <cstdint>
#include <string>

#include "net/connector/records/items.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "ui/hud/target/UISelectedActorInfo.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

// The production panel (crops and gathering points): a title, the time
// left until the crop can be gathered and what gathering it gives, which
// the field server's drop listing tells.
class UISelectedProductionActorInfo : public UISelectedActorInfo {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UISelectedProductionActorInfo.template";

  static void BuildTemplate(engine::SceneObject& root);
  static const MirelNetworkMethodTable<UISelectedProductionActorInfo>& NetworkMethods();

  UISelectedProductionActorInfo();
  ~UISelectedProductionActorInfo() override;

  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Image> _gainItemIcon;
  engine::Ref<engine::Text> _gainText;
  engine::Ref<engine::Text> _remainTimeText;

  int DropId() const { return _dropId; }
  const std::string& TimerKey() const { return _guidHashString; }

  void SetTitleText(const std::string& value);
  void PlayRemainTimer(float remainTime);
  void SendRequestDropInfo(int dropId);
  void SetInfo(int itemKey, std::int64_t itemCount);

  void On_sc_drop_info_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_drop_info_res& msg);
  void OnDropInfoRes(const KVNF::sc_drop_info_res& msg);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowRemainSeconds(float cur, float target);
  void OnLoadGainIcon(engine::Sprite* sprite);

  bool _isSetActorDesc2Str = false;
  std::string _select_actor_desc2_str;
  engine::Ref<engine::RectTransform> _gainTextRectFrame;
  int _dropId = 0;
  // The item whose gain icon was asked for last (-1 for none).
  int _gainIconKey = -1;
  std::string _remainTimeStr0;
  std::string _remainTimeStr1;
  std::string _guidHashString;
};
