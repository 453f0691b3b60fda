#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "features/cashshop/ui/CashShopCountdown.h"
#include "net/connector/records/quest.pb.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Transform;
}  // namespace engine
class UICatagoryTab;
class UISeasonPassMissionItem;

// The season's missions: the quests of the season's quest tab, each a
// daily, weekly or whole-season mission by its season row, one tab per
// period with the period's completed count and time left, and one line per
// quest. It only shows them: missions progress and pay out through the
// quest system. Opened from the season pass screen's mission button. Main
// thread only.
class UISeasonPassMissionPopup : public KVUI::UITemplateBehaviour<UISeasonPassMissionPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Purchaser/UISeasonPassMissionPopup";
  static constexpr const char* kBuilder = "UISeasonPassMissionPopup";
  static constexpr int kCompletedStatus = 5;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static UISeasonPassMissionPopup* BuildTemplate(engine::SceneObject& root);

  // One listed quest, its texts looked up on first use.
  struct QuestData {
    std::string quest_id;
    std::string quest_type;
    std::int32_t curCount = 0;
    std::int32_t maxCount = 0;
    std::int32_t order = 0;
    bool IsCompleted = false;
    std::string descKey;
    std::string titleKey;
    const std::string& Title();
    const std::string& Desc();

   private:
    std::string title_, desc_;
    bool titleRead_ = false, descRead_ = false;
  };
  // The quests of one period with its count of completed ones and its time
  // left, stamped when stored.
  struct QuestInfo {
    std::string QuestType;
    std::vector<QuestData> Quests;
    std::int32_t CompletedQuestCount = 0;
    std::int64_t remainTime = 0;
    std::int64_t timeStamp = 0;
    int QuestCount() const { return static_cast<int>(Quests.size()); }
    std::int64_t RemainTime(std::int64_t now) const;
  };

  // Asks for the quests of the season's quest tab.
  void SetData(const std::string& questTab);
  void SetQuestData(const google::protobuf::RepeatedPtrField<KVNF::Quest>& quests);
  void OnSeasonQuestListRes(const KVNF::sc_quest_tab_list_res& res);
  void OnValueChangedCategoryTab(int index);
  void Hide();
  // Runs once when the popup hides (the screen that opened it takes the
  // tooltips back).
  void SetOnHide(std::function<void()> onHide) { onHide_ = std::move(onHide); }
  static std::string GetQuestTypeToStringKey(const std::string& type);
  // Open missions before completed ones, then by order.
  static bool CompareToSort(const QuestData& x, const QuestData& y);

  const std::string& QuestTab() const { return questTab_; }
  const std::string& CurrentType() const { return curType_; }
  const QuestInfo* InfoOf(const std::string& type) const;
  UISeasonPassMissionItem* LineOf(int index) const;
  int ListedCount() const { return listed_; }

  engine::Ref<engine::RichTextLabel> titleLabel, progressTitle, progressLabel, remainTimeLabel;
  engine::Ref<engine::Button> closeButton, backgroundButton;
  engine::Ref<UICatagoryTab> tabs;
  engine::Ref<engine::ScrollRect> listArea;
  engine::Ref<UISeasonPassMissionItem> lineTemplate;
  engine::Ref<engine::Transform> tooltipAnchor;

  UISeasonPassMissionPopup();
  ~UISeasonPassMissionPopup() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Init();
  void MakeTabs();
  void SetMakeQuest();
  void FillList();
  void UpdateMissionItem(int index, UISeasonPassMissionItem* line);
  void StartCountdown(std::int64_t seconds);
  void StopCountdown();
  void StopListening();

  std::string questTab_;
  std::map<std::string, QuestInfo> quests_;
  std::vector<std::string> uncachedRewards_;
  std::function<void()> rewardInfoCallback_;
  std::uint64_t refreshListen_ = 0;
  std::string curType_;
  bool _isInit = false;
  bool tabsBuilt_ = false;
  CashShopCountdown countdown_;
  std::unique_ptr<UICommonScrollView<UISeasonPassMissionItem>> list_;
  int listed_ = 0;
  std::function<void()> onHide_;
};
