#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "services/CharacterTopInfoPlate.h"
#include "ui/hud/field/TopInfoShowType.h"

class MirelActor;
class MirelPlayerData;
class UIOnOffButton;
namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The screen plate of one actor: its nickname, an info text, the NPC mark
// button, the private-shop sign, the gathering gauge and, for a downed
// player, the rescue countdown with its button. The top-info manager pools
// the plates, binds each to an actor, places the shown ones every frame
// and shows or hides them. The plate stands over its actor's head through
// the play camera. Main thread only.
class UICharacterTopInfo : public engine::Behaviour, public CharacterTopInfoPlate {
 public:
  static constexpr const char* kBuilder = "UICharacterTopInfo";
  // The system value that names the rescue skill.
  static constexpr int kRescueSkillSystemValue = 40;
  static constexpr float kHiddenX = -9999.0f;
  static constexpr float kFastGageSeconds = 3.0f;
  static constexpr float kOwnRescueTermSeconds = 3.0f;
  static constexpr float kOtherRescueTermSeconds = 0.5f;
  static inline const engine::Color kGatherFilling{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  static inline const engine::Color kGatherFull{0.0f, 1.0f, 0.0f, 1.0f};

  static void BuildTemplate(engine::SceneObject& root);
  static void RegisterTemplate();
  // The rescue skill shared by every plate (read once; 0 before).
  static int RescueSkillKey() { return Static_rescueSkillKey; }

  UICharacterTopInfo();
  ~UICharacterTopInfo() override;

  bool IsShowHUD() const { return _isShowHUD; }
  void SetIsShowHUD(bool value);
  bool IsExternalShowControl() const override { return _bExternalShowControl; }
  void SetIsExternalShowControl(bool value) override { _bExternalShowControl = value; }
  MirelActor* OwnerActor() const override { return _ownerActor.Get(); }
  void SetOwnerActor(MirelActor* actor) override;
  bool Enable() const override { return _enable; }

  void Reset() override;
  void Show() override;
  void Hide() override;
  void UpdateCharacterTopInfo() override;

  void SetShowType(int type) { RefreshShow(type); }
  void SetDefaultShowType(int type) override;
  void RestorationDefaultShow() { RefreshShow(_topinfoShowTypeDefault); }
  bool IsEnable(int type) const { return (type & _topinfoShowTypeDefault) != 0; }
  int DefaultShowType() const { return _topinfoShowTypeDefault; }
  void RefreshShow(int type);

  std::string GetNickName() const;
  void SetInfoText(const std::string& info);
  void SetActivePKImg(bool value);
  void SetNickNameColor(const engine::Color& color);
  void SetNpcMarkIcon(const std::string& iconName) override;

  void ShowGatherStatus(bool show);
  void UpdateGatherGage(float cur, float target);
  void FinishGatherGage(float r);
  // The gathering times the fills read: elapsed and total seconds.
  void SetGatherGageTime(float current, float total);
  // The gathering fill runs on the fixed step while `isGatherUpdate` is set.
  void StartGatherUpdate(float current, float total);
  // The frame-by-frame gathering fill from the gathering times: yellow while
  // it fills, green once full; a routine the plate hosts.
  engine::Routine UpdateGatherGageProcess();

  void ShowDeathRescueBtn(float remainTime, float maxTime, int btnType);
  void PlayActorStatusBtnTimer(float remainTime);
  bool IsTimeGageFast() const { return _bTimeGageFastAnim; }

  void OnClickPrivateShopBtn();
  void OnClickRescueOnBtn();
  void OnClickRescueOffBtn();

  // ---- the template's widgets ----
  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::Text> nickName;
  engine::Ref<engine::SceneObject> acPKImg;
  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::SceneObject> deathStatus;
  engine::Ref<engine::SceneObject> deathTimeGageObj;
  engine::Ref<engine::Image> deathTimeGage;
  engine::Ref<engine::Image> Fill;
  engine::Ref<engine::Button> acNpcMarkBtn;
  engine::Ref<engine::Image> acNpcMarkImg;
  engine::Ref<UIOnOffButton> rescueOnOffBtn;
  engine::Ref<engine::SceneObject> timeoutMsg;
  engine::Ref<engine::Text> timeoutMsgText;
  engine::Ref<engine::SceneObject> privateShop;
  engine::Ref<engine::Text> privateShopTitleText;
  engine::Ref<engine::Text> privateShopSaleText;
  engine::Ref<engine::SceneObject> gatherStatus;
  engine::Ref<engine::SceneObject> gatherGageObj;
  engine::Ref<engine::Image> gatherGage;
  engine::Ref<engine::Button> _privateShopBtn;

  bool _isPrivateStoreOpen = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  // Elapsed over total gathering time; 1 without a total.
  float GatherRate() const;
  void InitControl();
  void Listen(MirelActor* actor);
  void StopListening();
  void OnChangedPlayerData(MirelPlayerData& data);
  void RefreshOwnership(MirelPlayerData* data);
  void SetGatherFill(float fill);
  void StopTimers();

  static inline int Static_rescueSkillKey = 0;

  bool _isInit = false;
  bool _isControlActor = false;
  bool _enable = true;
  int _topinfoShowTypeDefault = TopInfoShowType::None;
  int _shownType = -1;
  bool _bExternalShowControl = true;
  bool _bTimeGageFastAnim = false;
  engine::Ref<MirelActor> _ownerActor;
  engine::EventToken _ownerListener;
  engine::Ref<MirelActor> _listenedActor;
  float _deathRescueMaxTime = 3600.0f;
  int _rescueSkillKey = 0;
  float _CurrentGageTime = 0.0f;
  float _TotalGageTime = 0.0f;
  bool isGatherUpdate = false;
  bool _isShowHUD = true;
  std::string _skillCastTimerHash;
  std::string _deathBtnTimerHash;
  std::string _deathRescueClickTermTimerHash;
  std::string gatherGageHash;
};
