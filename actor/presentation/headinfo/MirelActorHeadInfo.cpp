/*
 * Keeps the name, colours, energy bar and visibility of the plate over an actor in step with that
 * actor's data. SetOnwerActor attaches and resets a plate, Init then places and enables it, and
 * Reset brings it back to a hidden, disabled state. The colour type setters record bits and raise
 * a pending flag; ManualUpdate, throttled by a countdown, decides visibility and turns pending
 * bits into a colour. The widgets are borrowed through _headInfoAsset, and shown plates are listed
 * in one MirelActorHeadInfoCalculate shared by all plates.
 */
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"

#include <algorithm>
#include <cmath>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "actor/MirelSummonActor.h"
#include "actor/presentation/headinfo/MirelActorHeadInfoCalculate.h"
#include "actor/presentation/headinfo/MirelActorTopInfo.h"
#include "actor/presentation/headinfo/UIActorHeadGroggy.h"
#include "actor/presentation/headinfo/UIActorHeadNickname.h"
#include "actor/presentation/headinfo/UIActorHeadPrivateShop.h"
#include "core/MirelHelper.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameNpcType.h"
#include "engine/camera/Camera.h"
#include "engine/camera/GeometryUtility.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "services/ClientCoreFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIRichText.h"
#include "util/CompositeFormat.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

constexpr engine::Color Bytes(int r, int g, int b, int a = 255) {
  return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                       static_cast<float>(a) / 255.0f);
}

// A text from a player or the server, shown as written.
std::string Plain(std::string_view text) { return UIRichText::Escape(text); }

// Takes the line breaks out of a name format (the two characters "\n" as
// the string table keeps them, and real line feeds).
std::string OneLine(std::string format) {
  // The search goes on from the place of the erased pair, so adjacent breaks go as well:
  // "{0}\n\n{1}" becomes "{0}{1}".
  for (std::size_t at = format.find("\\n"); at != std::string::npos; at = format.find("\\n", at)) format.erase(at, 2);
  std::erase(format, '\n');
  return format;
}

// Packed as RGBA with red in the highest byte: 842150655 is 0x323232FF, and 0x32 is 50.
constexpr std::uint32_t kDimmedOwnership = 842150655u;  // (50, 50, 50, 255)
// Indexed by the level difference worked out in SetMonsterNameColor, so the order matters.
constexpr const char* kMonsterLevelColors[5] = {"#FFFF00", "#FFFFFF", "#FF9933", "#FF0000", "#AAAAAA"};

}  // namespace

const engine::Color MirelActorHeadInfo::NICK_COLOR_DEFAULT = Bytes(255, 255, 255);
const engine::Color MirelActorHeadInfo::NICK_COLOR_PK = Bytes(255, 0, 0);
const engine::Color MirelActorHeadInfo::NICK_COLOR_PARTY = Bytes(11, 161, 242);
const engine::Color MirelActorHeadInfo::NICK_COLOR_TENDENCY_ATTACK = Bytes(123, 0, 255);
const engine::Color MirelActorHeadInfo::NICK_COLOR_TENDENCY_DEFNSE = Bytes(191, 148, 255);
const engine::Color MirelActorHeadInfo::NICK_COLOR_MYSUMMON_DEFAULT = Bytes(11, 161, 242);
const engine::Color MirelActorHeadInfo::NPC_NAME_COLOR = Bytes(50, 241, 255);

// A function-local static: the list is created on first use and is the same one for every plate.
MirelActorHeadInfoCalculate& MirelActorHeadInfo::HeadInfoCalculate() {
  static MirelActorHeadInfoCalculate calculate;
  return calculate;
}

// The plate is looked up by object name under the actor's transform, so it is found only while it
// hangs there. Callers must expect null for an actor without a plate.
MirelActorHeadInfo* MirelActorHeadInfo::Find(const MirelActor& actor) {
  const engine::Transform* plate = actor.transform()->Find(kObjectName);
  return plate ? plate->sceneObject()->GetComponent<MirelActorHeadInfo>() : nullptr;
}

// ---- life ----

void MirelActorHeadInfo::SetOnwerActor(MirelActor* actor) {
  _actor = actor;
  // The billboard root is made once and kept when the plate is given another actor; the reset
  // below runs each time.
  if (!_billboardRoot.Get()) {
    engine::SceneObject* root = engine::SceneObject::Create(kBillboardName, transform());
    _billboardRoot = root->transform();
    _headInfoAsset.SetParentTransform(transform(), root->transform());
  }
  Reset();
}

void MirelActorHeadInfo::Reset() {
  // A pooled actor may come back as a kind whose name is not coloured by its
  // item owners: the plate stops following the data it followed.
  StopListeningItemOwnership();
  _tendencyNickNameColorState = -1;
  _curEnergy = -1;
  _maxEnergy = -1;
  SetNickNameColor(NICK_COLOR_DEFAULT);
  _nicknameColorType = NicknameColorType::DEFAULT;
  _groggyActiveStatus.Reset();
  _statusNicknameColor = MirelActiveStatus::None;
  _headInfoAsset.Clear();
  _isEnable = false;
  _energyGaugeValue = -1.0f;
  _displayNickname.clear();
  _isPKShowIcon = false;
  HeadInfoCalculate().Remove(this);
  // -1 means neither shown nor hidden. Without it, Hide would return early on a plate already
  // marked hidden and skip switching the object off.
  _isShowStatus = -1;
  Hide();
}

// Enabling comes before the socket check, so a plate without a head socket still takes part in
// ManualUpdate but gets no position, name, summon colour or quest icon from here.
void MirelActorHeadInfo::Init(const engine::Transform* headSocket) {
  Hide();
  _isEnable = true;
  MirelActor* actor = Actor();
  if (!actor || !headSocket) return;
  // The plate stands where the head socket is, in the actor's own frame.
  transform()->SetLocalPosition(actor->transform()->InverseTransformPoint(headSocket->position()));
  const std::shared_ptr<GameNpcType>& npcType = actor->NpcType();
  if (npcType && npcType->nameOn) SetNickName({});
  if (actor->IsActorType(ActorType::STONE_MONSTER)) {
    // The summon of the local player gets its own colour bit. The colour itself appears at a later
    // ManualUpdate, once the plate is shown.
    const bool mine = actor->Owner_instanceId() == MirelControlActor::ControlActorId();
    SetNicknameColorType(true, mine ? NicknameColorType::MYSUMMON_DEFAULT : NicknameColorType::DEFAULT);
  } else if (actor->IsActorType(ActorType::NPC) && actor->ActorData() && QuestsFace::Get().HasQuestManager()) {
    if (const auto mark = QuestsFace::Get().FindActorQuestIcon(actor->ActorData()->key)) SetQuestIcon(*mark, 0);
  }
}

// Being shown, being listed in the shared calculation and having an active object change together
// here and in Hide. Setting _isShowStatus elsewhere without the other two would break that match,
// and the early return would then keep it broken.
void MirelActorHeadInfo::Show() {
  if (_isShowStatus == 1) return;
  _isShowStatus = 1;
  HeadInfoCalculate().Add(this);
  sceneObject()->SetActive(true);
}

void MirelActorHeadInfo::Hide() {
  if (_isShowStatus == 0) return;
  _isShowStatus = 0;
  HeadInfoCalculate().Remove(this);
  sceneObject()->SetActive(false);
}

// Gives the plate its own key for the skill cast timer, so that OnDestroy can stop that timer
// without touching another plate's.
void MirelActorHeadInfo::Awake() { _skillCastTimerHash = MirelUtil::GetGuidHashString(); }

// Borrowed pieces go back to their pools (out of the subtree) rather than
// down with the plate.
void MirelActorHeadInfo::OnBeforeDestroy(engine::SceneObject&) { _headInfoAsset.Clear(); }

// The shared calculation holds plates by pointer, so a destroyed plate has to leave it.
void MirelActorHeadInfo::OnDestroy() {
  HeadInfoCalculate().Remove(this);
  MirelTimerEvent::Stop(_skillCastTimerHash, false);
  _headInfoAsset.Clear();
}

bool MirelActorHeadInfo::IsBillboardUpdate() const {
  // The root has children only while pieces hang under it; an empty one needs no turning to the
  // camera.
  const engine::Transform* root = _billboardRoot.Get();
  return root && root->childCount() > 0;
}

// ---- refresh ----

void MirelActorHeadInfo::ManualUpdate(float deltaTime) {
  _updateTermTick -= deltaTime;
  if (_updateTermTick > 0.0f) return;
  // The countdown restarts at the full term and drops any overshoot, so one long frame causes a
  // single refresh rather than several.
  _updateTermTick = kUpdateTerm;
  MirelActor* self = nullptr;
  MirelActor* actor = Actor();
  // When one of these conditions fails, the plate keeps its present visibility instead of being
  // hidden.
  const bool decides = MirelControlActor::TryGet(self) && self && actor && _isEnable &&
                       actor->Context().IsValidationCapsule && actor->Context().IsInit && _bExternalShowControl;
  if (decides) {
    if (IsShowable(*self, *actor)) {
      Show();
    } else {
      Hide();
    }
  }
  // A hidden plate stops here with its pending flag still raised, so a colour change made while
  // hidden is applied after it is shown again.
  if (_isShowStatus != 1) return;
  if (_statusNicknameColor == MirelActiveStatus::Active) {
    // The flag is lowered before the recompute, because FollowOwnerColors may take over the
    // owner's bits and raise it again. Lowering it afterwards would lose that second request and
    // leave a summon in its old colour.
    _statusNicknameColor = MirelActiveStatus::DeActive;
    RecomputeNickNameColor();
  }
  // Tried again at each refresh until the groggy display reports success; Reset starts this over
  // for the next actor.
  if (!_groggyActiveStatus.IsApply() && UpdateGroggyDisplay()) _groggyActiveStatus.Apply();
  if (IsPK() != _isPKShowIcon) {
    // Stored before the name is rebuilt, since PlayerNickname reads it to decide on the leading
    // sprite.
    _isPKShowIcon = IsPK();
    SetNickName({});
  }
}

// The tests run from the scene as a whole to this actor: camera and self movement, rendering,
// life, distance, and last the view frustum. The first one that fails hides the plate.
bool MirelActorHeadInfo::IsShowable(const MirelActor& self, const MirelActor& actor) const {
  InputCameraFace& camera = InputCameraFace::Get();
  if (camera.IsPlaying() || self.IsPlayMoving()) return false;
  if (camera.IsCameraState(InputCameraFace::CAMERA_MODE_NPC_INTERACTION)) return false;
  if (!actor.IsRender(ModelRenderType::ALL) || !actor.IsEnable(ModelEnableType::ALL)) return false;
  const MirelPlayerData& data = actor.PlayerData();
  // One of these is enough. A player keeps the plate even when dead, and so does the local
  // player's own summon; a monster with 0 HP that is dead and not in a play move loses it.
  const bool keepsPlate = data.IsActorServerState(ServerActorState::Transparent) ||
                          (actor.IsActorType(ActorType::STONE_MONSTER) && actor.Owner_instanceId() == self.InstanceID()) ||
                          actor.IsActorType(ActorType::PC) || data.CurHP() > 0 || actor.IsPlayMoving() || !actor.IsDead();
  if (!keepsPlate) return false;
  const MirelActorTransform* mine = self.ActorTransform();
  const MirelActorTransform* theirs = actor.ActorTransform();
  if (!mine || !theirs) return false;
  // An actor exactly at the view distance still passes.
  if (engine::Vector3::Distance(mine->GetCurPosition(), theirs->GetCurPosition()) > MirelActorTopInfo::ViewDistance()) {
    return false;
  }
  return IsInsideCamera(actor);
}

bool MirelActorHeadInfo::IsInsideCamera(const MirelActor& actor) const {
  const MirelActorTransform* movement = actor.ActorTransform();
  const engine::CapsuleCollider* collider = movement ? movement->ActorCollider() : nullptr;
  const engine::Camera* camera = engine::Camera::main();
  // A missing or disabled collider counts as out of view, so such an actor's plate is hidden.
  if (!collider || !collider->enabled() || !camera) return false;
  // Tests the bounds of the whole collider, not the plate's own point: the plate counts as in view
  // while the body's box touches the frustum.
  return engine::GeometryUtility::TestPlanesAABB(engine::GeometryUtility::CalculateFrustumPlanes(*camera),
                                                 collider->bounds());
}

// ---- name ----

std::string MirelActorHeadInfo::GetName() const {
  const MirelActor* actor = Actor();
  if (!actor) return {};
  const MirelPlayerData& data = actor->PlayerData();
  // Prefers nickName over displayName, the reverse of the order used in SetNickName.
  return data.nickName.empty() ? data.displayName : data.nickName;
}

void MirelActorHeadInfo::SetNickName(const std::string& customName) {
  MirelActor* actor = Actor();
  if (!actor) return;
  const MirelPlayerData& data = actor->PlayerData();
  // Escaped once here, so markup in a name shows as text. The branches below may add their own
  // tags to baseName but must not escape it again.
  const std::string baseName = Plain(!customName.empty()       ? customName
                                     : data.displayName.empty() ? data.nickName
                                                                : data.displayName);
  if (!data.displayName.empty()) {
    if (actor->IsActorType(ActorType::PC)) {
      _displayNickname = PlayerNickname(baseName);
      if (const std::vector<MirelActor*>* summons = MirelActorManager::GetSummonActors(actor->InstanceID())) {
        // The loop walks a copy, so a change to the manager's list during the nested SetNickName
        // calls cannot invalidate it. The summons are renamed because their text contains the
        // owner's nickName.
        const std::vector<MirelActor*> owned = *summons;
        for (MirelActor* summon : owned) {
          if (!dynamic_cast<MirelSummonActor*>(summon)) continue;
          if (MirelActorHeadInfo* plate = Find(*summon)) plate->SetNickName({});
        }
      }
    } else if (actor->IsActorType(ActorType::STONE_MONSTER)) {
      MirelActor* owner = nullptr;
      // The owner's name and customName are passed unescaped, because GetSummonNickname escapes
      // both itself.
      _displayNickname = actor->TryGetOwnerActor(owner) && owner
                             ? GetSummonNickname(owner->PlayerData().nickName, owner->InstanceID(), customName)
                             : baseName;
      ShowNameInPartyList(baseName);
    } else if (actor->IsActorType(ActorType::NPC) || actor->IsActorType(ActorType::MONSTER)) {
      const std::string job = actor->ActorData() ? Plain(actor->ActorData()->JobName()) : std::string();
      std::string format = StringsFace::Text(actor->IsActorType(ActorType::NPC) ? "nameform_npc" : "nameform_mon");
      // Without a job the format's line breaks would leave an empty line on the plate.
      if (job.empty()) format = OneLine(std::move(format));
      _displayNickname = CompositeFormat::Format(format, {baseName, job});
    } else {
      _displayNickname = baseName;
    }
  }
  _headInfoAsset.SetNicknameText(_displayNickname);
}

// The party list's row of this summon takes the name too, when the HUD
// shows a party list with that summon.
void MirelActorHeadInfo::ShowNameInPartyList(const std::string& baseName) {
  // The HUD service may not be provided, and then there is no party list to update.
  if (!FaceSlot<HudFace>::IsProvided()) return;
  HudFace& hud = HudFace::Get();
  const std::int64_t id = Actor()->InstanceID();
  const std::vector<std::int64_t> listed = hud.GetPartySummonItemList();
  if (std::find(listed.begin(), listed.end(), id) != listed.end()) hud.UpdatePartySummonName(id, baseName);
}

std::string MirelActorHeadInfo::PlayerNickname(const std::string& baseName) {
  const MirelActor& actor = *Actor();
  const MirelPlayerData& data = actor.PlayerData();
  // The sprite tag is put in front after escaping, so it stays markup and draws the PK icon.
  const std::string name = _isPKShowIcon ? "<sprite=0> " + baseName : baseName;
  const std::string guild = data.GuildName.empty() ? std::string() : Plain("<" + data.GuildName + ">");
  // Remembers which dimension this text was built for; FollowPlayerData compares it and rebuilds
  // the name when the player's dimension changes.
  _originDimension = data.Dimension();
  const std::string dimension = MirelHelper::GetDimensionName(_originDimension);
  std::string format = StringsFace::Text("nameform_player");
  // Either a guild or a dimension is enough to keep the format's line breaks.
  if (guild.empty() && dimension.empty()) format = OneLine(std::move(format));
  std::string text;
  if (!data.IsActorServerState(ServerActorState::PrivateShop)) {
    const std::string titleFormat = StringsFace::Text("nameform_player_title");
    const std::vector<std::string>& titles = data.DisplayInfo();
    // Titles are added from last to first, each on its own line above the name: the list {A, B}
    // gives B, then A, then the name. A player with a private shop open gets no title lines.
    for (auto it = titles.rbegin(); it != titles.rend(); ++it) {
      text += CompositeFormat::Format(titleFormat, {Plain(*it)});
      text += "\r\n";
    }
  }
  text += CompositeFormat::Format(format, {name, dimension, guild});
  return text;
}

std::string MirelActorHeadInfo::GetSummonNickname(const std::string& ownerNickName, std::int64_t ownerInstanceID,
                                                  const std::string& customName) const {
  // Ownership is tested before the party, so the local player's summon gets the "my" form in a
  // party too.
  const char* key = ownerInstanceID == MirelControlActor::ControlActorId() ? "nameform_summon_my"
                    : GuildsPartiesFace::Get().IsPartyMember(ownerInstanceID) ? "nameform_summon_party"
                                                                              : "nameform_summon_other";
  const MirelActor* actor = Actor();
  const std::string name = !customName.empty() ? customName : actor ? actor->PlayerData().displayName : std::string();
  return CompositeFormat::Format(StringsFace::Text(key), {Plain(name), Plain(ownerNickName)});
}

// ---- colours ----

bool MirelActorHeadInfo::HasLevelNickNameColor() const {
  const MirelActor* actor = Actor();
  // Actors with this set are coloured by SetMonsterNameColor, so the type setters below record
  // their bits without asking for a recompute.
  return actor && actor->NpcType() && actor->NpcType()->levelNickNameColor;
}

// Sets or clears the given bits and leaves the others alone; the overload without the flag
// replaces the whole set. Neither paints anything itself, so several changes between two refreshes
// end in one recompute.
void MirelActorHeadInfo::SetNicknameColorType(bool value, int colorType) {
  if (value) {
    _nicknameColorType |= colorType;
  } else {
    _nicknameColorType &= ~colorType;
  }
  if (!HasLevelNickNameColor()) _statusNicknameColor = MirelActiveStatus::Active;
}

void MirelActorHeadInfo::SetNicknameColorType(int colorType) {
  _nicknameColorType = colorType;
  if (!HasLevelNickNameColor()) _statusNicknameColor = MirelActiveStatus::Active;
}

// Status 1 leaves only the attack bit of the two, 2 only the defence bit, and any other value
// neither. Reset puts the stored state at -1, so the first status of 0 or above is applied to a
// reused plate.
void MirelActorHeadInfo::UpdateTendencyNickNameColor(int status) {
  if (status == _tendencyNickNameColorState) return;
  _tendencyNickNameColorState = status;
  SetNicknameColorType(status == 1, NicknameColorType::TENDENCY_ATTACK);
  SetNicknameColorType(status == 2, NicknameColorType::TENDENCY_DEFNSE);
}

void MirelActorHeadInfo::UpdatePKNickNameColor() {
  MirelActor* actor = Actor();
  if (!ClientCoreFace::Get().HasPlayScene() || !actor || !actor->IsActorType(ActorType::PC) ||
      !actor->Context().InCapsule()) {
    return;
  }
  // The bit is cleared first and set again at the end if it still holds, so the exits in between
  // leave it off. This does not flicker, because the colour is painted later from the final bits.
  SetNicknameColorType(false, NicknameColorType::PK);
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return;
  const bool isSelf = actor == self;
  // Other players count only outside the local player's party, so a party member does not get the
  // PK bit.
  const bool otherPlayer = !MirelControlActor::IsPartyMember(actor->InstanceID()) && actor->NpcType() &&
                           actor->NpcType()->stringKey.str() == "player";
  if (!isSelf && !otherPlayer) return;
  const MirelPlayerData& data = actor->PlayerData();
  const bool sameDimension = data.Dimension() == self->PlayerData().Dimension();
  const bool sameAlliance = data.AllianceGroupID == self->PlayerData().AllianceGroupID;
  bool pk = false;
  // The mode is that of the local player's capsule, while Pk(), dimension and group come from the
  // plate's actor. For a player of another dimension with Pk() off, DementionFreePK sets the bit
  // and DementionTogglePK does not; for one of the same dimension neither does, even with Pk() on.
  switch (self->CapsulePKType()) {
    case MirelControlActor::PKType::FreePK:
    case MirelControlActor::PKType::GuildPK: pk = true; break;
    case MirelControlActor::PKType::TogglePK: pk = data.Pk(); break;
    case MirelControlActor::PKType::DementionFreePK: pk = isSelf || !sameDimension; break;
    case MirelControlActor::PKType::DementionTogglePK: pk = (sameDimension && !isSelf) ? false : data.Pk(); break;
    case MirelControlActor::PKType::AllianceFreePK: pk = isSelf || !sameAlliance; break;
    case MirelControlActor::PKType::AllianceTogglePK: pk = (sameAlliance && !isSelf) ? false : data.Pk(); break;
    default: break;
  }
  if (pk) SetNicknameColorType(true, NicknameColorType::PK);
}

void MirelActorHeadInfo::FollowPlayerData() {
  MirelActor* actor = Actor();
  if (!actor || !_isEnable) return;
  const MirelPlayerData& data = actor->PlayerData();
  const float scale = data.Scale();
  // Cancels the actor's scale so that the plate keeps its size: a scale of 2 gives the plate 0.5.
  // A scale of zero or less is ignored, which also avoids dividing by zero.
  if (scale > 0.0f) transform()->SetLocalScale(engine::Vector3(1.0f / scale, 1.0f / scale, 1.0f / scale));
  if (_originDimension != data.Dimension()) SetNickName({});
  UpdateTendencyNickNameColor(data.TendencyStatus());
  // The bar keeps the HP it last heard: an absolute HP reaches it through
  // its listener and leaves the stored HP as it was, so the stored value
  // would put an older HP back. The maximum is the data's own.
  const std::int64_t hp = _curEnergy >= 0 ? _curEnergy : data.CurHP();
  // Both values go to the bar together, so a changed maximum shows even when the HP is the same.
  if (actor->IsActorType(ActorType::STONE_MONSTER)) {
    // A summon's HP shows to its owner and the owner's party only. The
    // owner's own summon keeps its bar also outside a party.
    const std::int64_t owner = actor->Owner_instanceId();
    const MirelControlActor* self = MirelControlActor::Get();
    if ((self && owner == self->InstanceID()) || MirelControlActor::IsPartyMember(owner)) {
      SetEnergy(hp, data.MaxHP());
    } else if (IsShowEnergy()) {
      HideEnergy();
    }
  } else {
    SetEnergy(hp, data.MaxHP());
  }
  UpdatePKNickNameColor();
}

void MirelActorHeadInfo::SetNickNameColor(const engine::Color& color) {
  // The colour is kept as well as passed on, since TargetNickNameColor returns it later. It does
  // not touch the type bits, so a later recompute from them replaces a colour set directly.
  _nickNameColor = color;
  _headInfoAsset.SetNicknameColor(color);
}

engine::Color MirelActorHeadInfo::TargetNickNameColor() const {
  // Either tendency bit gives the PK red here, while the name itself is painted in its tendency
  // colour.
  const int tendency = NicknameColorType::TENDENCY_ATTACK | NicknameColorType::TENDENCY_DEFNSE;
  return (_nicknameColorType & tendency) != 0 ? NICK_COLOR_PK : _nickNameColor;
}

void MirelActorHeadInfo::RecomputeNickNameColor() {
  MirelActor* actor = Actor();
  if (!actor) return;
  // Several bits can be set at once and the first match wins: party, attack, defence, PK, own
  // summon. A party member with the attack bit is therefore painted in the party colour. With none
  // of them set, a summon is white and others take the colour of their tendency level.
  const int bits = _nicknameColorType;
  engine::Color color;
  if (bits & NicknameColorType::PARTY) {
    color = NICK_COLOR_PARTY;
  } else if (bits & NicknameColorType::TENDENCY_ATTACK) {
    color = NICK_COLOR_TENDENCY_ATTACK;
  } else if (bits & NicknameColorType::TENDENCY_DEFNSE) {
    color = NICK_COLOR_TENDENCY_DEFNSE;
  } else if (bits & NicknameColorType::PK) {
    color = NICK_COLOR_PK;
  } else if (bits & NicknameColorType::MYSUMMON_DEFAULT) {
    color = NICK_COLOR_MYSUMMON_DEFAULT;
  } else if (actor->IsActorType(ActorType::STONE_MONSTER)) {
    color = NICK_COLOR_DEFAULT;
  } else {
    // A tendency level without a nature row keeps the plain colour rather
    // than a transparent one.
    const std::string nature = MirelUtil::GetNatureColorStr(actor->PlayerData().TendencyLevel());
    color = nature.empty() ? NICK_COLOR_DEFAULT : MirelUtil::ToColor(nature);
  }
  SetNickNameColor(color);
  // Runs after the plate's own colour is set; bits taken over from an owner here are painted at
  // the next refresh.
  FollowOwnerColors();
}

void MirelActorHeadInfo::FollowOwnerColors() {
  MirelActor* actor = Actor();
  // The local player does not pass its bits on, and the owner check further down keeps its summons
  // from pulling them, so those keep their own summon colour.
  if (!actor || actor->IsControlActor()) return;
  const int bits = _nicknameColorType;
  if (actor->IsActorType(ActorType::PC)) {
    const std::vector<MirelActor*>* summons = MirelActorManager::GetSummonActors(actor->InstanceID());
    if (!summons) return;
    const std::vector<MirelActor*> owned = *summons;
    for (MirelActor* summon : owned) {
      auto* summonActor = dynamic_cast<MirelSummonActor*>(summon);
      MirelActorHeadInfo* plate = summonActor ? Find(*summonActor) : nullptr;
      // Skipping equal bits is what ends the exchange: without it each recompute would rename the
      // summons and raise their pending flags again.
      if (!plate || plate->_nicknameColorType == bits) continue;
      plate->SetNickName({});
      plate->SetNicknameColorType(bits);
      summonActor->SetBottomCircle(false, IsPK(), IsNicnameColorType(NicknameColorType::PARTY));
    }
    return;
  }
  if (!actor->IsActorType(ActorType::STONE_MONSTER)) return;
  MirelActor* owner = nullptr;
  if (!actor->TryGetOwnerActor(owner) || !owner || owner->IsControlActor()) return;
  const MirelActorHeadInfo* ownerPlate = Find(*owner);
  // None means that the owner's plate has had no colour type set since its reset, so there is
  // nothing to take over yet.
  if (!ownerPlate || ownerPlate->_statusNicknameColor == MirelActiveStatus::None ||
      ownerPlate->_nicknameColorType == bits) {
    return;
  }
  // Through the setter, so that the summon's colour follows the new bits
  // at its next refresh.
  SetNicknameColorType(ownerPlate->_nicknameColorType);
  SetNickName({});
  if (auto* summonActor = dynamic_cast<MirelSummonActor*>(actor)) {
    summonActor->SetBottomCircle(false, IsPK(), IsNicnameColorType(NicknameColorType::PARTY));
  }
}

void MirelActorHeadInfo::SetMonsterNameColor(const std::vector<std::int64_t>* ownershipMembers) {
  MirelActor* self = nullptr;
  MirelActor* actor = Actor();
  if (!MirelControlActor::TryGet(self) || !self || !actor) return;
  engine::Color color = NICK_COLOR_DEFAULT;
  if (HasLevelNickNameColor()) {
    // The five colours are parsed on first use and kept by this plate.
    if (!_monstarNameColors) {
      _monstarNameColors.emplace();
      for (int i = 0; i < 5; ++i) (*_monstarNameColors)[i] = MirelUtil::ToColor(kMonsterLevelColors[i]);
    }
    // Positive when the local player is the higher one. Level 30 against 23 gives 7, index 1,
    // white; 30 against 38 gives -8, index 2, orange; 30 against 18 gives 12, index 4, grey.
    // Differences from -5 to 5 are yellow and -11 or lower is red.
    const int d = self->PlayerData().Level() - actor->PlayerData().Level();
    const int index = std::abs(d) <= 5 ? 0 : d >= 6 && d <= 10 ? 1 : d >= -10 && d <= -6 ? 2 : d <= -11 ? 3 : 4;
    color = (*_monstarNameColors)[index];
  }
  // A null or empty list means that nobody owns the items, so the name is not dimmed; nor is it
  // when the local player is in the list.
  if (ownershipMembers && !ownershipMembers->empty() &&
      std::find(ownershipMembers->begin(), ownershipMembers->end(), self->InstanceID()) == ownershipMembers->end()) {
    const engine::Color dim = MirelUtil::ToColor(kDimmedOwnership);
    // The average with dark grey: a white channel goes from 1.0 to about 0.6, and alpha stays 1
    // when both are opaque.
    color = engine::Color((color.r + dim.r) * 0.5f, (color.g + dim.g) * 0.5f, (color.b + dim.b) * 0.5f,
                          (color.a + dim.a) * 0.5f);
  }
  SetNickNameColor(color);
}

void MirelActorHeadInfo::OnChangedItemOwnershipMembers(MirelPlayerData* playerData) {
  if (playerData) SetMonsterNameColor(&playerData->ItemOwnershipMembers());
}

void MirelActorHeadInfo::ListenItemOwnership(MirelPlayerData& data) {
  // Dropping the earlier subscription first keeps the plate on one data object, as there is room
  // for a single listener handle.
  StopListeningItemOwnership();
  // The data is held by address, so it has to stay alive until StopListeningItemOwnership has
  // removed the listener.
  _ownershipData = &data;
  // The listener captures a Ref rather than this, so a change arriving after the plate is gone
  // finds null and does nothing.
  engine::Ref<MirelActorHeadInfo> self(this);
  _ownershipListener = data.EventChangedPlayerData.Add([self](MirelPlayerData& changed) {
    if (MirelActorHeadInfo* plate = self.Get()) plate->OnChangedItemOwnershipMembers(&changed);
  });
}

void MirelActorHeadInfo::StopListeningItemOwnership() {
  if (_ownershipData) _ownershipData->EventChangedPlayerData.Remove(_ownershipListener);
  // Clearing the pointer makes a second call harmless; Reset calls this without knowing whether
  // the plate was listening.
  _ownershipData = nullptr;
}

void MirelActorHeadInfo::SetNpcNameColor() { SetNickNameColor(NPC_NAME_COLOR); }

void MirelActorHeadInfo::SetActiveNickName(bool value) {
  MirelActorHeadInfoAsset::Slot<UIActorHeadNickname>& slot = _headInfoAsset.HeadNickName();
  // Asked before the piece is fetched, so a plate without a valid nickname piece is left as it is.
  if (!slot.IsValidation()) return;
  if (UIActorHeadNickname* nickname = slot.Get().Get()) nickname->SetActive(value);
}

void MirelActorHeadInfo::UpdateActiveStatus() { _headInfoAsset.UpdateActiveStatus(); }

// ---- ordering ----

bool MirelActorHeadInfo::IsCalculateOrderLayer() {
  // Must name the same pieces as SetLayerOrder: a plate with neither a shop sign nor a groggy
  // piece has nothing to order.
  return _headInfoAsset.HeadPrivateShop().Get().Get() || _headInfoAsset.HeadGroggy().Get().Get();
}

void MirelActorHeadInfo::SetLayerOrder(int order) {
  // Both pieces get the same order, and one that is absent is skipped.
  if (UIActorHeadPrivateShop* sign = _headInfoAsset.HeadPrivateShop().Get().Get()) sign->SetLayerOrder(order);
  if (UIActorHeadGroggy* groggy = _headInfoAsset.HeadGroggy().Get().Get()) groggy->SetLayerOrder(order);
}
