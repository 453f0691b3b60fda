#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/enchant/enchant/ItemChangeResCopyData.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Animator;
class Button;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Transform;
}  // namespace engine

class GameItemData;
class MirelSoundClip;
class UIEnchantAbility;
class UIEnchantSkill;
class UIInvenItem;
class UISuccessionAbility;

// The full-screen presentation of an item-growth result: a single enchant
// from the high level on, an enchant succession and an option succession.
// It plays its intro and waits for a tap, plays the result with its sound,
// moves the item's icon to its place and shows the values before and after
// (or, for a destroyed item, the materials that came back). OK and close
// end it; the caller's close callback runs once and the panel is released.
class UIEnchantResultPanel : public KVUI::UITemplateBehaviour<UIEnchantResultPanel>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Inventory/UIEnchantResultPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  enum class ModeState { Enchant = 0, OptionSuccession = 1, EnchantSuccession = 2 };
  enum class EnchantState { None = -3, Skip = -2, Ready = -1, Upgrade = 0, Downgrade = 2, Fail = 3, Break = 10 };

  // The clip lengths of the template's animation states, in seconds.
  static constexpr float kReadyLength = 1.0f;
  static constexpr float kResultLength = 1.5f;

  // ---- template parts ----
  engine::Ref<engine::SceneObject> _enchantPanelObject;
  engine::Ref<engine::SceneObject> _disassemblePanelObject;
  engine::Ref<engine::SceneObject> _optionSuccessionPanelObject;
  engine::Ref<engine::Animator> _enchantAnimator;
  engine::Ref<engine::SceneObject> _enchantInvenItem;
  engine::Ref<engine::SceneObject> _itemParentObject;
  engine::Ref<engine::SceneObject> _itemPositionTargetTransform;
  engine::Ref<engine::ScrollRect> _disassembleScrollView;
  // The materials list's cell template.
  engine::Ref<UIInvenItem> _disassembleContentsObject;
  engine::Ref<engine::SceneObject> _enchantSubAbilityObject;
  engine::Ref<engine::SceneObject> _enchantSkillsObject;
  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::RichTextLabel> _enchantLevelTitleText;
  engine::Ref<engine::RichTextLabel> _curLevelText;
  engine::Ref<engine::RichTextLabel> _nextLevelText;
  engine::Ref<engine::RichTextLabel> _failTitleText;
  engine::Ref<engine::RichTextLabel> _okButtonText;
  engine::Ref<engine::RichTextLabel> _screenTouchText;
  engine::Ref<engine::RichTextLabel> _skipText;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _okButton;
  engine::Ref<engine::Button> _screenTouchButton;
  engine::Ref<engine::Button> _skipButton;
  std::vector<engine::Ref<UIEnchantAbility>> _enchantMainAbilityArray;
  std::vector<engine::Ref<UIEnchantAbility>> _enchantSubAbilityArray;
  std::vector<engine::Ref<UIEnchantSkill>> _enchantSkillArray;
  std::vector<engine::Ref<UISuccessionAbility>> _optionMainAbilityArray;
  std::vector<engine::Ref<UISuccessionAbility>> _optionSubAbilityArray;
  float _itemMoveDuration = 0.5f;
  // The item move's progress over 0..1 of its time: an ease-out.
  std::function<float(float)> _ItemCurve = [](float t) { return 1.0f - (1.0f - t) * (1.0f - t); };

  // ---- shows ----
  void ShowEnchant(const ItemChangeResCopyData& enchantResultInfo, const KVNFCopyClass::InvenItem& enchantItem,
                   std::function<void()> OnCloseCallback);
  void ShowEnchantSuccession(const ItemChangeResCopyData& enchantResultInfo, const KVNFCopyClass::InvenItem& enchantItem,
                             const KVNFCopyClass::InvenItem& resultEnchantItem, std::function<void()> OnCloseCallback);
  void ShowOptionSuccession(const ItemChangeResCopyData& enchantResultInfo, const KVNF::TextItem& OrigSourceProp,
                            const KVNFCopyClass::InvenItem& enchantItem, std::function<void()> OnCloseCallback);
  void Hide() override;
  bool IsShow() const override;

  // ---- moments of the clips ----
  void AnimationEventEnchantProcess1();
  void AnimationEventEnchantProcess2();
  void AnimationEventEnchantResult();

  // ---- buttons ----
  void OnClickScreenTouchButton();
  void OnClickSkipButton();

  EnchantState CurrentState() const { return _curState; }
  ModeState CurrentMode() const { return _curMode; }
  bool IsItemMoving() const { return moveRoutine_.IsRunning(); }
  // The materials the reply returned, as listed on the materials board.
  const std::vector<KVNFCopyClass::InvenItem>& DisassembleItems() const { return _disassembleItemList; }
  UICommonScrollView<UIInvenItem>* DisassembleList() const { return uiDisassembleItemScrollView.get(); }

  void Start() override;
  void OnDestroy() override;

 private:
  void InitControl();
  // The common first steps of every show; false when the panel closed.
  bool BeginShow(ModeState mode, const ItemChangeResCopyData& info, const KVNFCopyClass::InvenItem& item,
                 std::int64_t nextId, std::function<void()> onClose);
  void EnchantProcess(EnchantState state);
  void ShowBoard(engine::SceneObject* shown);
  void SetTitle(const char* key);
  void PlayAnimation(const std::string& name, float startTime, float callbackTime, void (UIEnchantResultPanel::*callback)());
  engine::Routine WatchAnimation(std::string name, float callbackTime, void (UIEnchantResultPanel::*callback)());
  void FireClipEvents(const std::string& name, float from, float to);
  void StartIntroSound();
  void StopIntroSound();
  void EffectItemEnchantEnd();
  void StartAnimationMove(float duration, float delay);
  engine::Routine MoveItem(float duration, float delay);
  engine::Vector3 ItemTargetPosition() const;
  void SetSkipResultItemPosition();
  void ShowItemIcon(const KVNFCopyClass::InvenItem& item);
  // Takes the item after the change from the bag again.
  void RefreshNextItem();

  void SetEnchantAbilityValues();
  void UpdateMainAbilities(const KVNFCopyClass::InvenItem& before, const KVNFCopyClass::InvenItem* after);
  void UpdateSubAbilitiesEnchant(const KVNFCopyClass::InvenItem& before, const KVNFCopyClass::InvenItem* after);
  void UpdateSkillEnchant(const KVNFCopyClass::InvenItem& before, const KVNFCopyClass::InvenItem* after);
  void UpdateOptionSuccession(const char* key);
  void SetDisassembleInfo();
  void FillDisassembleList();
  void OnUpdateDisassembleItem(int index, UIInvenItem* cell);
  const KVNFCopyClass::InvenItem* NextItem() const { return hasNext_ ? &_nextInvenItem : nullptr; }

  EnchantState _curState = EnchantState::None;
  ModeState _curMode = ModeState::Enchant;
  EnchantState _enchantResult = EnchantState::None;
  ItemChangeResCopyData _enchantResultInfo;
  KVNFCopyClass::InvenItem _curInvenItem;
  KVNFCopyClass::InvenItem _nextInvenItem;
  bool hasNext_ = false;
  std::int64_t nextId_ = 0;
  KVNF::TextItem _curSourceProp;
  std::shared_ptr<const GameItemData> enchantItemDataInfo;
  std::function<void()> OnCloseEvent;
  std::shared_ptr<MirelSoundClip> _soundClip;
  std::map<std::string, std::size_t> AniHashKeyDic;
  std::vector<KVNFCopyClass::InvenItem> _disassembleItemList;
  std::unique_ptr<UICommonScrollView<UIInvenItem>> uiDisassembleItemScrollView;
  bool listMade_ = false;
  engine::RoutineHandle watchRoutine_;
  engine::RoutineHandle moveRoutine_;
  bool _isInit = false;
};
