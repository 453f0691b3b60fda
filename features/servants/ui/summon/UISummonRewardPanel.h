#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "services/TutorialsFace.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/widgets/rewards/IRewardPopupView.h"
#include "ui/widgets/rewards/RewardGridFields.h"
#include "ui/widgets/rewards/RewardResultList.h"
#include "ui/widgets/rewards/RewardStepRunner.h"
#include "ui/widgets/rewards/SourceRewardItem.h"

namespace engine {
class Button;
class Image;
class LayoutElement;
class RectTransform;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

namespace KVNF {
class InvenItem;
}

namespace Data::RewardItem {
class TargetRewardItem;
}

class GameActorData;
class UIActorModelViewPanel;
class UIServantItem;
class UIServantStoneInvenItem;
class UISummonRewardItem;
struct ItemChangeStruct;

// The window that presents summoned servants: the summon box's opening
// directing, then for each servant its appear directing and a 3D show of it
// with its name, element and rarity stars, then the list of everything
// received, where servants that came as soul stones turn into their stones.
// The summon stone NPC plays one servant's appear and show alone, after
// which the window closes. Rewards and directing paths arrive through the
// reward-item data source; the window follows the target's updates while it
// is shown. All input stays blocked from its creation until 1.5 seconds
// after the result shows, or until it hides.
class UISummonRewardPanel : public Core::UI::BaseUIView<UISummonRewardPanel>,
                            public IRewardPopupView,
                            public RewardStepRunner,
                            public RewardGridFields {
 public:
  enum class SummonDirectionType { All = 0, OnlySummon = 1 };
  enum class StepState { Opening = 0, SummonAppear = 1, SummonShow = 2, Result = 3 };
  enum class BackgroundState { CutScene = 0, Summon = 1, Result = 2 };

  static constexpr const char* kBuilder = "UISummonRewardPanel";
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UISummonRewardPanel";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath,
            .Layer = Core::UI::Layer::Directing,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  UISummonRewardPanel();
  static void BuildTemplate(engine::SceneObject& root);

  static constexpr const char* kSummonEffectPath = "Events/summon_gacha/SummonEffect";
  static constexpr const char* kOpeningEffectPath = "Events/summon_gacha/summon_gacha";
  // The servant whose first summon at the NPC is reported to attribution.
  static constexpr int kAttributionServant = 612704000;
  static constexpr int kRarityStars = 6;
  static constexpr float kEmotionDelay = 0.5f;
  static constexpr float kSwitchDelay = 1.0f;

  int MAX_COLUMN = 10;
  int MAX_ROW = 3;

  // Set in the template.
  engine::Ref<engine::SceneObject> _summonRoot;
  std::vector<engine::Ref<engine::SceneObject>> _imageRare;
  engine::Ref<UIActorModelViewPanel> _actorModelView;
  engine::Ref<engine::RichTextLabel> _labelServantTitle;
  engine::Ref<engine::Image> _imageElement;
  engine::Ref<engine::RichTextLabel> _labelServantName;
  engine::Ref<engine::Button> _buttonMonster;
  engine::Ref<UIServantStoneInvenItem> _servantStoneItem;

  // The entry points, each on the open window.
  void SetCashShopSummonRewardData(const std::vector<KVNF::InvenItem>& itemList);
  void SetSummonFusionRewardData(const std::vector<KVNF::InvenItem>& itemList, bool isDirectShowResult);
  void SetFusionSummonRewardExchangeData(const std::vector<ItemChangeStruct>& changes);
  void SetCashShopSummonRewardExchangeData(const std::vector<ItemChangeStruct>& changes);
  void SetFusionSummonExchangeItemInfo(const Data::RewardItem::TargetRewardItem& target);
  void ShowSummon(int actorKey, const std::string& directingPath, bool useTouch, std::function<void()> onClose);
  void UpdateRewardData(Data::RewardItem::TargetRewardItem& target) override;

  void OnClickOkButton() override;
  void OnClickNextSummon();
  // The servant's pictorial information over the window; its closing
  // switches the slot's toggle off.
  void OnClickServantItem(UIServantItem& slot);
  void SetTitle(const std::string& title);
  void SetSubTitle(const std::string& subTitle);

  // Read-outs.
  StepState CurState() const { return static_cast<StepState>(CurStep()); }
  SummonDirectionType DirectionType() const { return _directingType; }
  BackgroundState CurBackground() const { return static_cast<BackgroundState>(CurStage()); }
  int CurSummonIndex() const { return _curIndex; }
  const DirectingData& SummonDirectingData() const { return _appearDirectingData; }
  const std::vector<Data::RewardItem::RewardItemCopy>& Items() const { return _invenItemList; }
  const std::vector<int>& SummonActorKeys() const { return _summonActorKeyList; }
  const std::map<int, int>& ExchangeItems() const { return _exchangeItemDic; }
  // The servant of the show; 0 when the show holds none.
  int ShownActorKey() const { return _shownActorKey; }
  UICommonScrollView<UISummonRewardItem>* ScrollView() const { return _uiRewardItemScrollView.View(); }
  bool IsHighGrade(int index) const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The steps' hooks.
  Core::UI::BaseUIView<void>& StepView() override { return *this; }
  void InitControl() override;
  int StepCount() const override { return static_cast<int>(_summonActorKeyList.size()); }
  bool IsSingleShow() const override { return _directingType == SummonDirectionType::OnlySummon; }
  void FinishSingleShow() override;
  void PrepareAppear(int index) override;
  void OnAppearLoaded(const std::string& context, engine::SceneObject* loaded) override;
  void EnterShow() override;
  void EnterResult() override { ShowResult(); }
  engine::SceneObject* ShowRoot() const override { return _summonRoot.Get(); }
  // Switch animations are allowed from now on; the cells rebind, so that
  // exchanged rewards switch now.
  void OnResultSettled() override;

  void PresentCashShop(const Data::RewardItem::TargetRewardItem& target);
  void PresentFusion(const Data::RewardItem::TargetRewardItem& target);
  void TakeRewards(const Data::RewardItem::TargetRewardItem& target, bool servantsOnly);
  void SetBackgroundState(BackgroundState state) { SetStage(static_cast<Stage>(state)); }
  void SetState(StepState step) { SetStep(static_cast<Step>(step)); }
  void PrepareShow(const GameActorData* row, const Data::RewardItem::RewardItemCopy& reward);
  void ClearShow();
  engine::Routine PlayEmotion();
  void ShowResult();
  void LayOutResult(int count);
  void BindResultCell(int index, UISummonRewardItem* cell);
  // The row is held by the caller: a row read from the tables lives only as
  // long as someone holds it.
  std::shared_ptr<GameActorData> ActorRowAt(int index) const;
  std::vector<Data::RewardItem::RewardItemCopy> _invenItemList;
  std::vector<int> _summonActorKeyList;
  std::map<int, int> _exchangeItemDic;
  std::vector<int> _exchangeShowItemList;
  bool _useExchageAnimation = false;
  RewardResultList<UISummonRewardItem> _uiRewardItemScrollView;
  SummonDirectionType _directingType = SummonDirectionType::All;
  std::vector<std::string> cameraLayer{"Default", "TransparentFX"};
  bool _isUseHighGradeSkip = false;
  int _directState = 0;
  int _shownActorKey = 0;
  engine::RoutineHandle _emotionRoutine;
};
