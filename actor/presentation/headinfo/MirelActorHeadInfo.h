#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "actor/MirelActor.h"
#include "actor/presentation/headinfo/MirelActorAttatchedEffect.h"
#include "actor/presentation/headinfo/MirelActorHeadInfoAsset.h"
#include "actor/presentation/headinfo/NicknameColorType.h"
#include "actor/presentation/headinfo/RescueBtnType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/MirelActiveStatus.h"

class MirelActor;
class MirelActorHeadInfoCalculate;
class MirelPlayerData;
class GameNpcTypeFields;
class UIActorHeadGauge;
struct QuestActorTopIconData;
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The name plate over one actor, on the actor's "headInfo" child: the
// nickname line (with guild, dimension and titles for players, the job for
// NPCs and monsters, the owner for summons) in its colour, and the choice
// each refresh whether the plate shows at all. Its pieces are borrowed from
// the shared pools and hang under the plate or its "billboardRoot", which
// the billboard pass turns towards the camera. Every text from players or
// the server is escaped before it meets the name formats' markup.
class MirelActorHeadInfo : public engine::Behaviour {
 public:
  // Applied and wanted state of a display.
  class ActiveStatus {
   public:
    void Reset() { _curActiveState = _targetActiveState = MirelActiveStatus::None; }
    void SetTarget(MirelActiveStatus value) { _targetActiveState = value; }
    bool IsApply() const { return _curActiveState == _targetActiveState; }
    void Apply() { _curActiveState = _targetActiveState; }
    MirelActiveStatus Current() const { return _curActiveState; }
    MirelActiveStatus Target() const { return _targetActiveState; }

   private:
    MirelActiveStatus _curActiveState = MirelActiveStatus::None;
    MirelActiveStatus _targetActiveState = MirelActiveStatus::None;
  };

  static const engine::Color NICK_COLOR_DEFAULT;
  static const engine::Color NICK_COLOR_PK;
  static const engine::Color NICK_COLOR_PARTY;
  static const engine::Color NICK_COLOR_TENDENCY_ATTACK;
  static const engine::Color NICK_COLOR_TENDENCY_DEFNSE;
  static const engine::Color NICK_COLOR_MYSUMMON_DEFAULT;
  static const engine::Color NPC_NAME_COLOR;
  static constexpr float kUpdateTerm = 0.3f;
  static constexpr const char* kObjectName = MirelActor::kHeadInfoObjectName;
  static constexpr const char* kBillboardName = "billboardRoot";

  // The pass shared by all plates.
  static MirelActorHeadInfoCalculate& HeadInfoCalculate();
  // The plate of an actor, when it has one.
  static MirelActorHeadInfo* Find(const MirelActor& actor);

  // ---- life ----
  void SetOnwerActor(MirelActor* actor);
  void Reset();
  // Sets the plate up for the actor's loaded model, at its head socket
  // (none: the plate stays hidden and unplaced).
  void Init(const engine::Transform* headSocket);
  void Show();
  void Hide();
  void ManualUpdate(float deltaTime);

  // ---- name ----
  void SetNickName(const std::string& customName);
  std::string GetName() const;
  std::string GetSummonNickname(const std::string& ownerNickName, std::int64_t ownerInstanceID,
                                const std::string& customName) const;
  void SetNicknameColorType(bool value, int colorType);
  void SetNicknameColorType(int colorType);
  void UpdateTendencyNickNameColor(int status);
  void UpdatePKNickNameColor();
  // The set-up plate follows an update of its actor's player data.
  void FollowPlayerData();
  void SetMonsterNameColor(const std::vector<std::int64_t>* ownershipMembers);
  void OnChangedItemOwnershipMembers(MirelPlayerData* playerData);
  // Recolours the name whenever the actor's data changes (its item owners
  // among it); the earlier listener is dropped first, and a reset drops it.
  void ListenItemOwnership(MirelPlayerData& data);
  void StopListeningItemOwnership();
  void SetNpcNameColor();
  void SetActiveNickName(bool value);
  void UpdateActiveStatus();

  // ---- gauges, groggy countdown and shop sign ----
  void SetEnergy(std::int64_t cur, std::int64_t max);
  // The HP bar follows the HP changes of `data` (the actor's own) while the
  // plate is set up; a second call replaces the first.
  void ListenHp(MirelPlayerData& data);
  bool IsShowEnergy();
  void HideEnergy();
  void PlaySkillCast(float curTime, float totalTime);
  void HideCastingUI();
  void ShowSkillCancelHPSlider(std::int64_t curHP, std::int64_t maxHP, float remainTime, float maxRemainTime);
  void HideSkillCancelHPSlider();
  void ShowShieldSlider(float curTime, float totalTime);
  void StopShieldSlider();
  // The gauge piece's values; -1 without a piece.
  float SkillCancelSliderValue() const;
  // The selected-target panel shows this plate's actor.
  bool IsShownOnSelectActorInfo() const;
  // True once for each new slow update of the actor (its count changed
  // since the last call).
  bool TakeSlowUpdate(std::uint32_t slowUpdateCount) {
    if (slowUpdateCount == _seenSlowUpdateCount) return false;
    _seenSlowUpdateCount = slowUpdateCount;
    return true;
  }
  std::int64_t SkillCancelCurHP() const;
  std::int64_t SkillCancelMaxHP() const;
  float SkillCancelRemainTime() const;
  float SkillCancelMaxRemainTime() const;
  float ShieldSliderValue() const;
  // The rescue countdown in milliseconds from the server, with the actor
  // that knocked this one out.
  void SetGroggy(std::int64_t remainTime, std::int64_t killActorId, bool isInit);
  bool IsPossibleRescue() const;
  void OnClickRescueOnBtn();
  // The shop sign with its (escaped) description.
  void ShowPrivateShop(const std::string& desc);
  void HidePrivateShop(bool isReset);
  float RemainGroggyTime() const { return _remainGroggyTime; }
  int GetRescueBtnType() const { return _rescueBtnType; }
  float EnergyGaugeFraction() const { return _energyGaugeValue; }
  float DeathRescueMaxTime() const { return _deathRescueMaxTime; }
  bool IsControlActorGroggy() const { return _isControlActor; }

  // ---- head icon and quest icon ----
  // FLAG and MAZE_FLAG take the colour (engine::Color) and the offset
  // (engine::Vector3), NPC_ICON the icon name (std::string); the info-icon
  // piece is made when absent.
  void ShowHeadIcon(int iconType, const std::vector<std::any>& param);
  void HideHeadIcon();
  void SetQuestIcon(const QuestActorTopIconData& questActorTopIconData, int quest_tab_order);
  void SetQuestIcon(const std::string& fileName, int quest_tab_order);
  void RemoveQuestIcon();
  void RemoveQuestIconByIconName(const std::string& fileName);
  // The effect objects hung on the actor (its quest effect); they outlive
  // the plate's reset.
  MirelActorAttatchedEffect& AttachedEffect() { return _attachedEffect; }

  // ---- ordering (the billboard pass) ----
  // The plate holds a shop sign or a groggy piece.
  bool IsCalculateOrderLayer();
  void SetLayerOrder(int order);

  // ---- properties ----
  MirelActor* Actor() const { return _actor.Get(); }
  MirelActor* HasActor() const { return Actor(); }
  bool IsEnable() const { return _isEnable; }
  bool IsShow() const { return _isShowStatus == 1; }
  int ShowStatus() const { return _isShowStatus; }
  bool IsExternalShowControl() const { return _bExternalShowControl; }
  void SetIsExternalShowControl(bool value) { _bExternalShowControl = value; }
  float FromCameraDistance() const { return _fromCameraDistance; }
  void SetFromCameraDistance(float value) { _fromCameraDistance = value; }
  engine::Transform* BillboardTransform() const { return _billboardRoot.Get(); }
  bool IsBillboardUpdate() const;
  int Dimension() const { return _originDimension; }
  bool IsPK() const { return (_nicknameColorType & NicknameColorType::PK) != 0; }
  bool IsNicnameColorType(int type) const { return (_nicknameColorType & type) == type; }
  int GetNicknameColorType() const { return _nicknameColorType; }
  MirelActiveStatus StatusNicknameColor() const { return _statusNicknameColor; }
  const engine::Color& NickNameColor() const { return _nickNameColor; }
  void SetNickNameColor(const engine::Color& color);
  engine::Color TargetNickNameColor() const;
  const std::string& DisplayNickname() const { return _displayNickname; }
  MirelActorHeadInfoAsset& HeadInfoAsset() { return _headInfoAsset; }
  ActiveStatus& GroggyActiveStatus() { return _groggyActiveStatus; }

 protected:
  void Awake() override;
  void OnBeforeDestroy(engine::SceneObject& root) override;
  void OnDestroy() override;

 private:
  bool IsShowable(const MirelActor& self, const MirelActor& actor) const;
  bool IsInsideCamera(const MirelActor& actor) const;
  void RecomputeNickNameColor();
  void FollowOwnerColors();
  std::string PlayerNickname(const std::string& baseName);
  void ShowNameInPartyList(const std::string& baseName);
  bool HasLevelNickNameColor() const;
  bool HasNpcTypeFlag(bool GameNpcTypeFields::*flag) const;
  bool IsCheckShowEnergy() const;
  UIActorHeadGauge* Gauge();
  const UIActorHeadGauge* ExistingGauge() const;
  bool UpdateGroggyDisplay();
  void GroggyDisplay(bool show, float remain, float full, int btnType);

  float _remainGroggyTime = 0.0f;
  float _remainGroggyTimeRealTime = 0.0f;
  std::int64_t _groggyKillActorId = 0;
  int _originDimension = 0;
  engine::Ref<MirelActor> _actor;
  ActiveStatus _groggyActiveStatus;
  bool _isPKShowIcon = false;
  int _rescueBtnType = RescueBtnType::ME;
  engine::Ref<engine::Transform> _billboardRoot;
  bool _isEnable = false;
  int _isShowStatus = -1;
  bool _bExternalShowControl = false;
  int _tendencyNickNameColorState = -1;
  std::int64_t _curEnergy = -1;
  std::int64_t _maxEnergy = -1;
  float _updateTermTick = 0.0f;
  float _fromCameraDistance = 0.0f;
  std::optional<std::array<engine::Color, 5>> _monstarNameColors;
  MirelActorAttatchedEffect _attachedEffect;
  MirelActorHeadInfoAsset _headInfoAsset;
  std::string _skillCastTimerHash;
  float _skillCancelTotalTime = 0.0f;
  std::uint32_t _seenSlowUpdateCount = 0;
  float _energyGaugeValue = -1.0f;
  float _skillCastTotalTime = 0.0f;
  MirelPlayerData* _hpData = nullptr;
  engine::EventToken _hpListener;
  engine::EventToken _hpListener2;
  MirelPlayerData* _ownershipData = nullptr;
  engine::EventToken _ownershipListener;
  engine::Color _nickNameColor{0.0f, 0.0f, 0.0f, 0.0f};
  int _nicknameColorType = NicknameColorType::DEFAULT;
  MirelActiveStatus _statusNicknameColor = MirelActiveStatus::None;
  std::string _displayNickname;
  float _deathRescueMaxTime = 3600.0f;
  bool _isControlActor = false;
};
