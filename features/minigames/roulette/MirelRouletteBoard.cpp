/*
 * Turns touches on the betting layout into previews and bet requests, and draws bets and results
 * on the cells. A cell name ties everything together: it finds the collider's transform in the map
 * filled by Awake, and the highlight record in a static table. Pick previews a cell while the
 * finger is down and hands the release to OnClickBoard, which checks the limits and sends the
 * request. Nothing is drawn as a bet at that point; DoBet does that when it is called with the
 * bet's amounts. SetData and Init have to run before touches can lead to bets.
 */
#include "features/minigames/roulette/MirelRouletteBoard.h"

#include <map>

#include "core/MirelPlayer.h"
#include "core/MoneyType.h"
#include "core/playfx/MirelActorEventType.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RichTextLabel.h"
#include "features/minigames/roulette/MirelChip.h"
#include "features/minigames/roulette/MirelRoulette.h"
#include "features/minigames/roulette/MirelRouletteBetCells.h"
#include "features/minigames/roulette/MirelRouletteModeHost.h"
#include "features/minigames/roulette/UIRouletteHUD.h"
#include "input/MirelTouch.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

using EffectType = MirelRouletteBetEffectType;

namespace {

using Table = std::map<std::string, MirelRouletteBetEffectData, std::less<>>;

// Gives every name of one group the same record. All inside groups share Bet_Single, so scale,
// offset and portion are what tells them apart.
void AddGroup(Table& table, const std::vector<std::string>& names, engine::Vector3 scale, engine::Vector3 addPos,
              int portion) {
  for (const auto& name : names) table[name] = {EffectType::Bet_Single, scale, addPos, portion};
}

// Built once, on the first lookup. In the scales x counts the streets a cell spans and z the
// numbers within a street: a corner is {2, 1, 2}, a six line {2, 1, 3}. Zero appears only among
// the straight numbers.
const Table& CellTable() {
  static const Table table = [] {
    Table t;
    const engine::Vector3 lifted(0.0f, 0.0f, 0.21f);
    AddGroup(t, MirelRouletteBetCells::StraightNumbers(), {1, 1, 1}, {}, 35);
    AddGroup(t, MirelRouletteBetCells::SplitsAcrossStreets(), {2, 1, 1}, {}, 17);
    AddGroup(t, MirelRouletteBetCells::SplitsWithinStreets(), {1, 1, 2}, {}, 17);
    AddGroup(t, MirelRouletteBetCells::Corners(), {2, 1, 2}, {}, 8);
    AddGroup(t, MirelRouletteBetCells::SixLines(), {2, 1, 3}, lifted, 5);
    AddGroup(t, MirelRouletteBetCells::Streets(), {1, 1, 3}, lifted, 11);
    const auto& outside = MirelRouletteBetCells::Outside();
    for (std::size_t i = 0; i < outside.size(); ++i) {
      // Relies on Outside() and the enum having the same order, shifted by one because 0 is
      // Bet_Single. Index 8, "even", becomes 9, Bet_Even. Reordering either side alone would light
      // the wrong area.
      t[outside[i]] = {static_cast<EffectType>(i + 1), {1, 1, 1}, lifted, 11};
    }
    return t;
  }();
  return table;
}

// Picks the highlight of a type. An index outside 0 to 12 or an empty slot gives null, which the
// callers take as nothing to show.
MirelRouletteBoardBetEffect* EffectAt(const std::array<engine::Ref<MirelRouletteBoardBetEffect>, 13>& effects,
                                      EffectType type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index < 13 ? effects[static_cast<std::size_t>(index)].Get() : nullptr;
}

}  // namespace

std::optional<MirelRouletteBetEffectData> MirelRouletteBoard::GetBetEffetType(const std::string& name) {
  const Table& table = CellTable();
  const auto it = table.find(name);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

// Maps each direct child of the collider root by its object name, so the scene's names must match
// the cell names exactly. If two children share a name, the later one replaces the earlier. The
// root is then switched off until Init, so a table where the player does not sit takes no touches.
void MirelRouletteBoard::Awake() {
  engine::Transform* root = _buttonColliderRoot.Get();
  if (!root) return;
  for (int i = 0; i < root->childCount(); ++i) {
    engine::Transform* child = root->GetChild(i);
    _dicCollisionTransform[child->sceneObject()->name()] = engine::Ref<engine::Transform>(child);
  }
  root->sceneObject()->SetActive(false);
}

void MirelRouletteBoard::OnDestroy() {
  // The chips belong to the mode host's shared chip object, not to this board, so this table's
  // chips have to be taken away by its tag.
  if (MirelChip* chip = MirelRouletteModeHost::CurrentChip()) chip->RemoveByTagID(_tagID);
  MirelTimerEvent::Stop(this, false);
}

void MirelRouletteBoard::Init() {
  // The chip value the HUD shows is the one the next bet sends.
  _selectedBetAmount = UIRouletteHUD::SelectedBetAmount();
  if (UIRouletteHUD* hud = UIRouletteHUD::GetDefault()) {
    // The HUD keeps this callback, so it captures a Ref and checks it on each call instead of
    // holding a bare pointer to the board. The assignment replaces the handler set before, so the
    // board initialised last is the one that follows the chip selection.
    engine::Ref<MirelRouletteBoard> self(this);
    hud->_changeSelectBetChipEvent = [self](std::int64_t amount) {
      if (MirelRouletteBoard* board = self.Get()) board->ChangeSelectBetChip(amount);
    };
  }
  if (engine::Transform* root = _buttonColliderRoot.Get()) root->sceneObject()->SetActive(true);
}

void MirelRouletteBoard::OnClose() {
  if (engine::Transform* root = _buttonColliderRoot.Get()) root->sceneObject()->SetActive(false);
}

void MirelRouletteBoard::SetData(const std::string& tagID, std::int64_t rouletteAID, MirelRoulette* roulette) {
  _tagID = tagID;
  _rouletteAID = rouletteAID;
  _roulette = engine::Ref<MirelRoulette>(roulette);
}

// A board that has not been given its roulette yet counts as closed for bets.
bool MirelRouletteBoard::CanBet() const {
  const MirelRoulette* roulette = _roulette.Get();
  return roulette && roulette->CurStatus() == MirelRoulette::Status::BETTING;
}

// The betting state is checked here for previews and bets alike; OnClickBoard relies on that.
// Sliding over the cells moves the preview along, and the cell under the finger at release is the
// one that is bet on. A ray that hits nothing on the bet layer does nothing, and other touch
// phases are ignored.
void MirelRouletteBoard::Pick(const engine::Ray& touchRay, const MirelTouch& gameTouch) {
  if (!CanBet()) return;
  engine::Vector3 hitPos;
  engine::Collider* hit = nullptr;
  if (!MirelUtil::RaycastNonAllocDist(touchRay.origin, touchRay.direction, kBetLayer, hitPos, hit) || !hit) return;
  switch (gameTouch.phase) {
    case engine::TouchPhase::Began:
    case engine::TouchPhase::Moved: {
      const std::string& name = hit->sceneObject()->name();
      if (engine::Transform* target = GetBetCollider(name)) SetBetEffect(target, name, kPreviewSeconds, true);
      break;
    }
    case engine::TouchPhase::Ended:
      OnClickBoard(hit);
      break;
    default:
      break;
  }
}

// Checks the tag, then the player's coins, then the table's maximum, and sends only if all pass.
// Each of the two limits has its own message, and the first one that fails ends the call.
void MirelRouletteBoard::OnClickBoard(engine::Collider* collider) {
  if (!collider || !collider->sceneObject()->CompareTag(kBetTag)) return;
  if (MirelPlayer::GetHaveCommonItem(MoneyType::GameMachineCoin) < _selectedBetAmount) {
    HudFace::Get().OpenTopMessageByKey("roulette_game_msg04");
    return;
  }
  // The table's maximum holds the total the server reports for this table.
  const MirelRoulette* roulette = _roulette.Get();
  // Without a roulette the maximum is 0, so any positive bet is refused.
  const std::int64_t maxBet = roulette ? roulette->MaxBetAmount() : 0;
  const std::int64_t betTotal = roulette ? roulette->BettingTotal() : 0;
  // Reaching the maximum exactly is allowed. With a maximum of 100 and a total of 75, a bet of 25
  // passes and one of 50 is refused.
  if (maxBet < _selectedBetAmount + betTotal) {
    HudFace::Get().OpenTopMessageByKey("roulette_game_msg05");
    return;
  }
  const std::string& name = collider->sceneObject()->name();
  // Only names found in the collider map are sent, so a tagged object that is not a known cell
  // sends nothing.
  if (!GetBetCollider(name)) return;
  MirelNetworkFieldServer::SendChannelAction(static_cast<int>(MirelActorEventType::Casino_Roulette), _rouletteAID, _selectedBetAmount,
                                             0, 0, name);
}

// Draws a bet on its cell. The two amounts are independent: a stack above 0 sets the standing
// pile, a bet above 0 plays the flying chip, so 0 and 10 give only the animation. An unknown cell
// is logged and skipped before anything is drawn.
void MirelRouletteBoard::DoBet(const std::string& tagID, std::int64_t aid, const std::string& betName,
                               std::int64_t stackAmount, std::int64_t betAmount, bool isMine) {
  engine::Transform* target = GetBetCollider(betName);
  if (!target) {
    engine::Log::Warning("roulette", "DoBet - no bet cell {} on the table {}", betName, tagID);
    return;
  }
  const engine::Vector3 position = target->position();
  engine::Log::Debug("roulette", "DoBet - targetTransform.position : ({}, {}, {}), betName : {}", position.x,
                     position.y, position.z, betName);
  MirelChip* chip = MirelRouletteModeHost::CurrentChip();
  if (!chip) return;
  if (stackAmount > 0) chip->SetChipStack(tagID, aid, betName, position, stackAmount, isMine);
  if (betAmount > 0) chip->BetAnimation(tagID, aid, betName, position, betAmount, isMine);
  // The highlight depends on the actor id, not on isMine.
  if (aid == ActorsFace::Get().ControlActorId()) SetBetEffect(target, betName, kOwnBetSeconds, true);
}

// Null both for an unknown name and for a transform that no longer exists, so every caller has to
// check.
engine::Transform* MirelRouletteBoard::GetBetCollider(const std::string& colliderName) const {
  const auto it = _dicCollisionTransform.find(colliderName);
  return it == _dicCollisionTransform.end() ? nullptr : it->second.Get();
}

void MirelRouletteBoard::SetBetEffect(engine::Transform* target, const std::string& name, float hideDuration,
                                      bool isHideCurBet) {
  const std::optional<MirelRouletteBetEffectData> data = GetBetEffetType(name);
  if (!data) return;
  MirelRouletteBoardBetEffect* effect = EffectAt(_betEffect, data->effectType);
  if (!effect) return;
  MirelRouletteBoardBetEffect* current = _curBetEffect.Get();
  // Inside cells share one highlight object. Going from "17" to "18" therefore just moves it,
  // while going from "17" to "red" has to hide the old one first. Hiding without this comparison
  // would switch off the object about to be shown.
  if (isHideCurBet && current && current != effect) current->Hide(true);
  effect->Show(hideDuration, false);
  effect->SetData(*data, target, true);
  _curBetEffect = engine::Ref<MirelRouletteBoardBetEffect>(effect);
}

// Lights a winning cell for the result time, with sparkle and without payout labels. Outside cells
// use their own fixed highlight; a straight number also gets the marker model on its cell. Splits,
// streets, corners and six lines return without a change, as they would otherwise pull the shared
// highlight and the marker off the winning number.
void MirelRouletteBoard::SetResultEffect(engine::Transform* target, const std::string& name) {
  const std::optional<MirelRouletteBetEffectData> data = GetBetEffetType(name);
  if (!data) return;
  if (data->effectType != EffectType::Bet_Single) {
    if (MirelRouletteBoardBetEffect* effect = EffectAt(_resultEffect, data->effectType)) {
      effect->Show(kResultSeconds, true);
      effect->SetData(*data, target, false);
    }
    return;
  }
  // Of the inside cells only a straight number shows its win.
  if (data->portion != 35) return;
  ShowResultPieceModel(true);
  if (engine::Transform* piece = _resultPieceModel.Get(); piece && target) piece->SetPosition(target->position());
  if (MirelRouletteBoardBetEffect* effect = EffectAt(_resultEffect, EffectType::Bet_Single)) {
    effect->Show(kResultSeconds, true);
    effect->SetData(*data, target, false);
  }
}

void MirelRouletteBoard::PlayResultAreaEffect(const std::string& betName) {
  if (engine::Transform* target = GetBetCollider(betName)) SetResultEffect(target, betName);
}

// Leaves the marker model standing; that goes away with Reset or ShowResultPieceModel(false).
void MirelRouletteBoard::HideAllResultEffect() {
  for (const auto& e : _resultEffect) {
    if (MirelRouletteBoardBetEffect* effect = e.Get()) effect->Hide(true);
  }
}

void MirelRouletteBoard::PlayResultNumberEffect(int number, const std::string& color) {
  if (engine::SceneObject* plate = _resultNumber.Get()) plate->SetActive(true);
  if (engine::Animator* animator = _resultNumberAnimator.Get()) animator->CrossFade("resultNumber", 0.0f);
  if (engine::RichTextLabel* text = _resultNumberText.Get()) text->SetText(std::to_string(number));
  // Both backgrounds are set on every call, which clears the one left from the previous result.
  // Any other colour, such as "green" for zero, shows neither.
  if (engine::SceneObject* black = _resultNumberBlack.Get()) black->SetActive(color == "black");
  if (engine::SceneObject* red = _resultNumberRed.Get()) red->SetActive(color == "red");
}

void MirelRouletteBoard::HideResultNumberEffect() {
  if (engine::SceneObject* plate = _resultNumber.Get()) plate->SetActive(false);
}

void MirelRouletteBoard::ShowResultPieceModel(bool value) {
  if (engine::Transform* piece = _resultPieceModel.Get()) piece->sceneObject()->SetActive(value);
}

void MirelRouletteBoard::Reset() {
  if (MirelRouletteBoardBetEffect* current = _curBetEffect.Get()) current->Hide(true);
  ShowResultPieceModel(false);
}
