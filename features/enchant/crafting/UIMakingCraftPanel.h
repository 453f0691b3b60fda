#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <array>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "net/connector/records/items.pb.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Animator;
class Button;
class Image;
class SceneObject;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class GameRecipeData;
class MirelSoundClip;
class UIMakingResultItem;

// The craft run: after the server accepted a crafting start, each made unit
// is revealed on a touch (fail, success or big success, each with its
// animation), or all at once with skip; then the result view counts the
// outcomes, lists every item gained (big successes may add bonus copies)
// and fills the recipe's level and experience from the state before the
// craft to the state after it. Closing tells the server with a skip
// action. One instance at a time, made from its template on the contents
// canvas; main thread only.
class UIMakingCraftPanel : public KVUI::UITemplateBehaviour<UIMakingCraftPanel>, public ISubLayerUIContents {
 public:
  static constexpr const char* kBuilder = "UIMakingCraftPanel";
  static constexpr const char* kTemplatePath = "GUI/Templates/Making/UIMakingCraftPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  // The screen: the craft part (progress, the revealed unit, the touch to
  // go on, skip, the recipe's level and experience) and the result part
  // (the outcome counts, a row per item gained, the confirm button).
  static void BuildTemplate(engine::SceneObject& root);

  enum class CraftResult { Fail = 1, Success = 2, Huge_Success = 3 };
  enum class CraftProcessState { None = 0, Ready = 1, Result = 2, End = 3 };

  // How long each reveal animation plays.
  static constexpr float kAnimationSeconds = 1.0f;
  // CraftResultState: the animator's states, by their number.
  enum class CraftResultState { None = 0, Fail = 1, Success = 2, Huge_Success = 3, Ready = 4, Max = 5 };
  static constexpr std::array<const char*, 5> kAnimationStates = {"None", "Fail", "Success", "Huge_Success", "Ready"};
  // The item icons of the unit on show.
  static constexpr int kUnitIcons = 5;

  struct LevelInfo {
    int _preLevel = 1;
    double _preExp = 0;
    float _preExpRate = 0;
    bool _isPreMaxLevel = false;
    int _curLevel = 1;
    double _curExp = 0;
    float _curExpRate = 0;
    bool _isCurMaxLevel = false;
  };
  struct CraftInfo {
    CraftResult craftResult = CraftResult::Fail;
    std::vector<KVNF::InvenItem> itemList;
  };
  struct ResultInfo {
    CraftResult craftResult = CraftResult::Fail;
    std::shared_ptr<KVNF::InvenItem> craftItem;
    bool IsBonusItem = false;
  };


  void Show(std::shared_ptr<const KVNF::ProductInfo> curProductInfo, const KVNF::sc_production_action_res& res);
  void Hide() override;
  bool IsShow() const override;

  void OnClickCraft();
  void OnClickSkip();

  // ---- what the screen shows ----
  CraftProcessState State() const { return _curState; }
  bool CraftButtonEnabled() const { return craftEnabled_; }
  bool ResultPartShown() const { return resultShown_; }
  const std::string& ProgressText() const { return progressText_; }
  const std::string& LevelText() const { return levelText_; }
  float ExpFill() const { return expFill_; }
  const LevelInfo& Level() const { return _levelInfo; }
  const std::vector<CraftInfo>& CraftItemList() const { return _craftItemList; }
  const std::vector<ResultInfo>& ResultItemList() const { return _resultItemList; }
  int SuccessCount() const { return _successCount; }
  int FailCount() const { return _failCount; }
  int HugeSuccessCount() const { return _hugeSuccessCount; }
  int HugeSuccessBonusCount() const { return _hugeSuccessBonusCount; }
  // "+" and the bonus count; empty without bonus copies.
  std::string BonusText() const;
  UICommonScrollView<UIMakingResultItem>* ResultList() const { return resultList_.get(); }
  // The unit icon's object (its item icon is on it once drawn).
  engine::SceneObject* UnitIcon(int index) const;
  bool LevelUpEffectShown() const;
  bool ExpUpEffectShown() const;

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The reveal's animator (states kAnimationStates).
  engine::Ref<engine::Animator> _animator;

 private:
  void ShowCraftPanel(const KVNF::ProductInfo& pre, const KVNF::ProductInfo& cur);
  void SetLevelInfo(const KVNF::ProductInfo& pre, const KVNF::ProductInfo& cur);
  void AddResultRows(CraftResult result, const KVNF::ProductionMakeResult& unit);
  void CraftProcess(CraftProcessState state);
  void ShowResultPanel();
  void StartLevelUp();
  void UpdateLevelUp(float dt);
  // The craft sound is kept so that a touch, the end or closing stops it: a
  // new one stops the running one first.
  void PlayCraftSound(const char* path);
  void StopCraftSound();
  std::shared_ptr<MirelSoundClip> _soundClip;
  // The contents top bar is hidden while the run shows.
  static void ShowTopbar(bool shown);
  // The two parts as the run stands; the result rows once per result.
  void Redraw();
  void ShowResultRows();
  // Plays a state of the reveal (an index above Ready plays None) from its
  // start; `onEnd` runs once its normalised time reaches 1.
  void PlayAnimation(CraftResultState state, std::function<void()> onEnd);
  engine::Routine WatchAnimation(std::function<void()> onEnd);
  // The items of the unit on show into the unit icons.
  void SetCraftInvenItem(const CraftInfo& info);
  void OnUpdateResultItem(int index, UIMakingResultItem* row);
  static std::string OutcomeText(CraftResult result, bool bonus);

  KVNF::sc_production_action_res _actionRes;
  std::shared_ptr<GameRecipeData> _recipeData;
  LevelInfo _levelInfo;
  std::vector<CraftInfo> _craftItemList;
  std::vector<ResultInfo> _resultItemList;
  int _madeMaxCount = 0;
  int _curCraftCount = 0;
  int _curCraftIndex = 0;
  int _successCount = 0;
  int _failCount = 0;
  int _hugeSuccessCount = 0;
  int _hugeSuccessBonusCount = 0;
  CraftProcessState _curState = CraftProcessState::None;
  bool craftEnabled_ = false;
  bool resultShown_ = false;
  bool hiding_ = false;
  std::string progressText_;
  std::string levelText_;
  float expFill_ = 0;
  // The reveal animation: the animator's state ids of kAnimationStates and
  // the watch of the state on show, which may run a step at its end.
  std::vector<std::size_t> HashAnimationList;
  engine::RoutineHandle watchRoutine_;
  // The level routine: waiting, then level-up phases and the experience phase.
  bool levelRunning_ = false;
  float levelWait_ = 0;
  float levelTime_ = 0;
  int levelDiff_ = 0;
  float levelStartFill_ = 0;
  bool rowsShown_ = false;
  engine::Ref<engine::SceneObject> craftPart_;
  engine::Ref<engine::SceneObject> resultPart_;
  engine::Ref<engine::Text> progressLabel_;
  engine::Ref<engine::Text> unitLabel_;
  engine::Ref<engine::Text> levelLabel_;
  engine::Ref<engine::Transform> expFillRect_;
  engine::Ref<engine::Text> failCountLabel_, successCountLabel_, hugeSuccessCountLabel_, bonusCountLabel_;
  engine::Ref<engine::SceneObject> bonusTitle_;
  engine::Ref<engine::SceneObject> levelUpEffect_, expUpEffect_;
  std::array<engine::Ref<engine::SceneObject>, kUnitIcons> unitIcons_;
  engine::Ref<engine::ScrollRect> resultArea_;
  engine::Ref<UIMakingResultItem> resultTemplate_;
  std::unique_ptr<UICommonScrollView<UIMakingResultItem>> resultList_;
};
