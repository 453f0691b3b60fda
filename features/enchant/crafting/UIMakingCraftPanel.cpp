#include "features/enchant/crafting/UIMakingCraftPanel.h"

#include <algorithm>

#include "data/rows/GameRecipeData.h"
#include "data/rows/GameRecipeRarityRateData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "features/enchant/crafting/MakingManager.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "util/CompositeFormat.h"

namespace {

using Action = MakingManager::PROTO_PRODUCTION_ACTION_TYPE;

constexpr float kSpeed = 5.0f;
constexpr float kExpPhase = 1.0f;
constexpr float kLevelUpPhase = 0.5f;
constexpr float kLevelWaitSeconds = 0.5f;

engine::Ref<UIMakingCraftPanel>& DefaultInstance() {
  static engine::Ref<UIMakingCraftPanel> instance;
  return instance;
}

// The divisor of a level: the experience its next level needs, or, at the
// last level, the given fallback (true in `isMax`).
int Divisor(int rateKey, int level, int fallback, bool& isMax) {
  if (auto next = GameRecipeRarityRateData::Find(rateKey, level + 1)) {
    isMax = false;
    return next->create_lv_exp;
  }
  isMax = true;
  return fallback;
}

}  // namespace

UIMakingCraftPanel* UIMakingCraftPanel::CreateOrGetDefault() {
  engine::Ref<UIMakingCraftPanel>& instance = DefaultInstance();
  if (!instance) instance = engine::SceneObject::Create("UIMakingCraftPanel")->AddComponent<UIMakingCraftPanel>();
  return instance;
}

UIMakingCraftPanel* UIMakingCraftPanel::GetDefault() { return DefaultInstance(); }

bool UIMakingCraftPanel::IsShow() const { return sceneObject() && sceneObject()->activeSelf() && !hiding_; }

std::string UIMakingCraftPanel::BonusText() const {
  return _hugeSuccessBonusCount > 0 ? "+" + std::to_string(_hugeSuccessBonusCount) : std::string();
}

void UIMakingCraftPanel::PlaySound(const std::string& path) const { PlatformFace::Get().Play2dShot(path); }

void UIMakingCraftPanel::Show(std::shared_ptr<const KVNF::ProductInfo> curProductInfo,
                              const KVNF::sc_production_action_res& res) {
  _actionRes = res;
  _recipeData = GameRecipeData::Find(res.last_product().recipe_id());
  if (!_recipeData) {
    HudFace::Get().ShowLeftMessage(
        CompositeFormat::Format("[key:{0}] GameRecipeData not found", {res.last_product().recipe_id()}), 0, 0);
    Hide();
    return;
  }
  KVNF::ProductInfo pre;
  if (curProductInfo) {
    pre = *curProductInfo;
  } else {
    pre.set_recipe_id(res.last_product().recipe_id());
    pre.set_level(1);
    pre.set_exp(0);
  }
  ShowCraftPanel(pre, res.last_product());
}

void UIMakingCraftPanel::SetLevelInfo(const KVNF::ProductInfo& pre, const KVNF::ProductInfo& cur) {
  const int rateKey = _recipeData->rarity_rate_key;
  LevelInfo info;
  info._preLevel = pre.level();
  info._preExp = pre.exp();
  auto own = GameRecipeRarityRateData::Find(rateKey, pre.level());
  const int preDivisor = Divisor(rateKey, pre.level(), own ? own->create_lv_exp : 0, info._isPreMaxLevel);
  info._preExpRate = static_cast<float>(info._preExp / std::max(preDivisor, 1));
  info._curLevel = cur.level();
  info._curExp = cur.exp();
  const int curDivisor = Divisor(rateKey, cur.level(), preDivisor, info._isCurMaxLevel);
  info._curExpRate = static_cast<float>(info._curExp / std::max(curDivisor, 1));
  _levelInfo = info;
}

void UIMakingCraftPanel::AddResultRows(CraftResult result, const KVNF::ProductionMakeResult& unit) {
  bool first = true;
  for (const KVNF::InvenItem& item : unit.result_items()) {
    auto copy = std::make_shared<KVNF::InvenItem>(item);
    if (result == CraftResult::Huge_Success) {
      const std::int64_t n = item.count_diff() > 0 ? item.count_diff() : (item.item().count() > 1 ? item.item().count() : 0);
      if (n > 0) {
        for (std::int64_t i = 0; i < n; ++i) {
          _resultItemList.push_back({result, copy, i > 0});
          if (i > 0) ++_hugeSuccessBonusCount;
        }
      } else {
        _resultItemList.push_back({result, copy, !first});
        if (!first) ++_hugeSuccessBonusCount;
      }
    } else {
      _resultItemList.push_back({result, copy, false});
    }
    first = false;
  }
}

void UIMakingCraftPanel::ShowCraftPanel(const KVNF::ProductInfo& pre, const KVNF::ProductInfo& cur) {
  resultShown_ = false;
  _craftItemList.clear();
  _resultItemList.clear();
  _curCraftCount = _curCraftIndex = _successCount = _failCount = _hugeSuccessCount = _hugeSuccessBonusCount = 0;
  _curState = CraftProcessState::None;
  SetLevelInfo(pre, cur);
  levelText_ = CompositeFormat::Format("Lv {0}", {_levelInfo._preLevel});
  expFill_ = _levelInfo._preLevel == _levelInfo._curLevel ? _levelInfo._preExpRate : 0.0f;
  _madeMaxCount = _actionRes.results_size();
  for (const KVNF::ProductionMakeResult& unit : _actionRes.results()) {
    CraftResult result = CraftResult::Huge_Success;
    if (unit.make_result() == 2) result = CraftResult::Success;
    if (unit.make_result() == 1) result = CraftResult::Fail;
    if (result == CraftResult::Success) ++_successCount;
    else if (result == CraftResult::Fail) ++_failCount;
    else ++_hugeSuccessCount;
    if (unit.result_items().empty()) continue;
    CraftInfo info;
    info.craftResult = result;
    info.itemList.assign(unit.result_items().begin(), unit.result_items().end());
    _craftItemList.push_back(std::move(info));
    AddResultRows(result, unit);
  }
  // A start without any unit that made items has nothing to reveal.
  CraftProcess(_craftItemList.empty() ? CraftProcessState::End : CraftProcessState::Ready);
}

void UIMakingCraftPanel::CraftProcess(CraftProcessState state) {
  if (state == _curState) return;
  _curState = state;
  switch (state) {
    case CraftProcessState::Ready:
      ++_curCraftCount;
      craftEnabled_ = true;
      progressText_ = CompositeFormat::Format("<color=#33aae5>{0}</color><size=35>/{1}</size>",
                                              {_curCraftCount, _madeMaxCount});
      animationLeft_ = kAnimationSeconds;
      animationIsResult_ = false;
      PlaySound("event:/se2d/item/enchant7_progress_01");
      break;
    case CraftProcessState::Result: {
      craftEnabled_ = false;
      const CraftResult result = _craftItemList[_curCraftIndex].craftResult;
      PlaySound(result == CraftResult::Fail      ? "event:/se2d/item/produce_fail"
                : result == CraftResult::Success ? "event:/se2d/item/produce_success"
                                                 : "event:/se2d/item/produce_huge_success");
      animationLeft_ = kAnimationSeconds;
      animationIsResult_ = true;
      break;
    }
    case CraftProcessState::End:
      animationLeft_ = -1;
      _curState = CraftProcessState::None;
      _curCraftCount = _curCraftIndex = 0;
      ShowResultPanel();
      break;
    case CraftProcessState::None: break;
  }
}

void UIMakingCraftPanel::OnClickCraft() {
  if (!craftEnabled_) return;
  if (_curState == CraftProcessState::Ready) {
    CraftProcess(CraftProcessState::Result);
  } else if (_curState == CraftProcessState::Result) {
    ++_curCraftIndex;
    if (_curCraftIndex < static_cast<int>(_craftItemList.size())) {
      CraftProcess(CraftProcessState::Ready);
    } else {
      CraftProcess(CraftProcessState::End);
    }
  }
}

void UIMakingCraftPanel::OnClickSkip() { CraftProcess(CraftProcessState::End); }

void UIMakingCraftPanel::ShowResultPanel() {
  resultShown_ = true;
  craftEnabled_ = false;
  StartLevelUp();
}

void UIMakingCraftPanel::StartLevelUp() {
  if (_levelInfo._isPreMaxLevel && _levelInfo._isCurMaxLevel) {
    expFill_ = 1.0f;
    levelText_ = CompositeFormat::Format("Lv {0}", {_levelInfo._curLevel});
    levelRunning_ = false;
    return;
  }
  levelRunning_ = true;
  levelWait_ = kLevelWaitSeconds;
  levelDiff_ = _levelInfo._curLevel - _levelInfo._preLevel;
  levelStartFill_ = levelDiff_ == 0 ? _levelInfo._preExpRate : 0.0f;
  levelTime_ = 0;
  if (levelDiff_ < 0) levelRunning_ = false;
}

void UIMakingCraftPanel::UpdateLevelUp(float dt) {
  if (levelWait_ > 0) {
    levelWait_ -= dt;
    if (levelWait_ > 0) return;
    levelTime_ = 0;
    levelText_ = CompositeFormat::Format("Lv {0}", {_levelInfo._curLevel - levelDiff_});
    PlaySound("event:/se2d/ui/ui_stamp_reinforce_step");
    return;
  }
  levelTime_ += dt * kSpeed;
  if (levelDiff_ != 0) {
    expFill_ = std::clamp(levelTime_ / kLevelUpPhase, 0.0f, 1.0f);
    if (levelTime_ < kLevelUpPhase) return;
    PlaySound("event:/se2d/ui/ui_stamp_reinforce_step");
    expFill_ = 1.0f;
    --levelDiff_;
    levelTime_ = 0;
    levelText_ = CompositeFormat::Format("Lv {0}", {_levelInfo._curLevel - levelDiff_});
    PlaySound("event:/se2d/ui/ui_stamp_reinforce_step");
    return;
  }
  expFill_ = levelStartFill_ + (_levelInfo._curExpRate - levelStartFill_) * std::clamp(levelTime_ / kExpPhase, 0.0f, 1.0f);
  if (levelTime_ < kExpPhase) return;
  levelRunning_ = false;
  if (_levelInfo._curLevel > _levelInfo._preLevel) PlaySound("event:/se2d/ui/ui_stamp_reinforce_complete");
}

void UIMakingCraftPanel::Update() {
  const float dt = engine::Time::deltaTime();
  if (animationLeft_ >= 0) {
    animationLeft_ -= dt;
    if (animationLeft_ < 0 && animationIsResult_) craftEnabled_ = true;
  }
  if (levelRunning_) UpdateLevelUp(dt);
}

void UIMakingCraftPanel::Hide() {
  if (hiding_) return;
  hiding_ = true;
  if (_recipeData) {
    if (MakingManager* manager = MakingManager::Instance()) {
      manager->SendProductionActionReq(Action::SKIP, _recipeData->Key, 0, false);
    }
  }
  _craftItemList.clear();
  _resultItemList.clear();
  if (DefaultInstance() == this) DefaultInstance() = nullptr;
  engine::Object::Destroy(sceneObject());
}

void UIMakingCraftPanel::OnDisable() { Hide(); }

void UIMakingCraftPanel::OnDestroy() {
  if (DefaultInstance() == this) DefaultInstance() = nullptr;
}
