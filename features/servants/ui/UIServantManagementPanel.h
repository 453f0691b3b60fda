#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IAttachChild.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Data {
class IStatText;
}

namespace Data::Servant {
class DataInformation;
class DataSkin;
class DataStatView;
class TargetInformation;
}  // namespace Data::Servant

namespace KVNF {
class sc_purchase_summoned_monster_skin_res;
}

namespace Shortcut::Popup {
class UIPopupOpen;
}

namespace UI::Util::Particle {
class ParticleAsync;
}

namespace UI::Common::TopBar {
class UITopBar;
}

namespace UI::Servant {
class UIViewSkinList;
}

class UIActorModelViewPanel;
class UIViewSkillIcon;
class UIViewSkillList;

class UIServantDetailPopup;
class UIViewDetailEvolution;
class UIViewDetailInformation;
class UIViewDetailSkill;
class UIViewServantDefaultInformation;
class UIViewServantList;

// The servant management window: the list of the player's own servants,
// the selected servant's header (name as plain text, level, rarity, dead
// mark, battle power, equipment level), a model of it in the skin chosen
// in the skin carousel, its summary strip with the renaming, the detail
// tabs and the side panels that follow the tab (the carousel beside the
// information tab, the abilities beside the equipment tab), and the
// purchase of a skin the servant does not own yet. It holds no servant of
// its own: the selected servant is the servant information's, and the
// window redraws on the frame after that changes. Each hiding tells the
// server the window closed.
class UIServantManagementPanel : public Core::UI::BaseUIView<UIServantManagementPanel>,
                                 public Core::UI::IAttachChild<UI::Common::TopBar::UITopBar> {
 public:
  static constexpr const char* kBuilder = "UIServantManagementPanel";
  static constexpr const char* kTemplatePath = "GUI/Templates/Servant/UIServantManagementPanel";
  static constexpr const char* kId = "guardian_management";
  static constexpr const char* kTagId = "pet_manage";
  static constexpr int kAbilities = 5;
  static constexpr int kInformationTab = 0, kSkillTab = 1, kItemTab = 2;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = kId,
            .Path = kTemplatePath,
            .Layer = Core::UI::Layer::Contents,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);
  // The window's push of the screen event (0 opened, 1 closed).
  static void SendInteraction(int eventType);

  engine::Ref<engine::Text> _titleText, _nameText, _levelText, _rarityText, _deadText, _battlePowerTitle,
      _battlePowerText, _emptyText;
  engine::Ref<engine::SceneObject> _emptyGroup, _header;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<UIViewServantList> _uiViewServantList;
  engine::Ref<UIViewServantDefaultInformation> _uiViewSummary;
  engine::Ref<UIViewDetailInformation> _uiViewInformation;
  engine::Ref<UIViewDetailEvolution> _uiViewEvolution;
  engine::Ref<UIViewDetailSkill> _uiViewSkill;
  engine::Ref<UIServantDetailPopup> _uiViewDetail;
  engine::Ref<engine::Text> _equipLevelText;
  // Attack, magic attack, defence, magic defence, health.
  std::array<engine::Ref<engine::Text>, kAbilities> _abilityTexts;
  engine::Ref<engine::SceneObject> _abilitiesGroup, _statDetailsParent, _filterParent;
  engine::Ref<UIActorModelViewPanel> _modelView;
  engine::Ref<UI::Servant::UIViewSkinList> _uiViewSkin;
  engine::Ref<UIViewSkillList> _uiViewSkillList;
  engine::Ref<engine::SceneObject> _skinPurchaseGroup;
  engine::Ref<engine::Text> _skinPriceDescText, _skinPriceCountText;
  engine::Ref<engine::Button> _skinBuyButton;
  engine::Ref<engine::Image> _skinPriceIcon;
  // The header's pictures: element, weapon type, rarity with its ground.
  engine::Ref<engine::Image> _attributeIcon, _weaponTypeIcon, _rarityIcon, _rarityBackground;
  engine::Ref<engine::Text> _ethnicText;
  // The item icon of the servant's soul stone with the count held.
  engine::Ref<engine::SceneObject> _soulStoneIcon;
  engine::Ref<UI::Util::Particle::ParticleAsync> _foodUseEffect, _levelUpEffect, _skillUpEffect, _skinUnlockEffect;
  static constexpr const char* kNoticeSkillLevelUp = "summon_notice_skill_lvup";

  const std::string& Id() override;
  void OnAttached(UI::Common::TopBar::UITopBar* child) override;
  // Redraws on the next frame.
  void Refresh(Data::Servant::TargetInformation& target);
  // Raised by the detail tabs before they switch: the side panels follow.
  void OnSelectTab(int index);
  void OpenStatDetails(const Data::Servant::DataStatView& stat, const std::vector<Data::Servant::DataStatView>& all);
  // The stat details popup of one stat among a servant's stat lines, opened
  // under `parent` (the fusion screen opens it under its own place).
  static void OpenStatDetailsUnder(engine::SceneObject* parent, const Data::Servant::DataStatView& stat,
                                   const std::vector<Data::Servant::DataStatView>& all);
  // The whole number a stat reads as in its view row's number text; 0
  // without the row or when the text is no whole number.
  static int GetAbilitiesValue(const Data::IStatText& stat);
  // The carousel settled on a skin of the selected servant.
  void OnSkinChosen(int index);
  // The question whether to buy the chosen skin; none when it cannot be bought.
  std::shared_ptr<Shortcut::Popup::UIPopupOpen> SkinPurchaseQuestion();
  void SendSkinPurchase();
  const std::shared_ptr<Data::Servant::DataSkin>& SelectSkin() const { return _selectSkin; }
  // The icon of the selected skill in the skill row beside the skill tab.
  UIViewSkillIcon* SelectSkillIcon() const;
  UI::Common::TopBar::UITopBar* TopBar() const { return _topBar.Get(); }
  UIViewServantList* ServantList() const;
  UIViewDetailInformation* Information() const;
  UIViewServantDefaultInformation* Summary() const;
  UIViewDetailEvolution* Evolution() const;
  UI::Util::Particle::ParticleAsync* FoodUseEffect() const { return _foodUseEffect.Get(); }
  UI::Util::Particle::ParticleAsync* LevelUpEffect() const { return _levelUpEffect.Get(); }
  UI::Util::Particle::ParticleAsync* SkillUpEffect() const { return _skillUpEffect.Get(); }
  UI::Util::Particle::ParticleAsync* SkinUnlockEffect() const { return _skinUnlockEffect.Get(); }
  engine::SceneObject* StatDetailsParent() const { return _statDetailsParent.Get(); }
  // The parent under which the servant list opens the filter window.
  engine::SceneObject* FilterParent() const { return _filterParent.Get(); }
  UIViewDetailSkill* Skill() const;
  UIServantDetailPopup* Detail() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The empty notice shows while the player owns no servant.
  void ShowEmpty(bool isEmpty);
  void Redraw();
  void DrawHeader(Data::Servant::DataInformation& servant);
  void DrawAbilities(Data::Servant::DataInformation& servant);
  void DrawHeaderIcons(Data::Servant::DataInformation& servant);
  void DrawSoulStone(Data::Servant::DataInformation& servant);
  void ApplySkinModel(Data::Servant::DataInformation& servant);
  void DrawSkinPurchase();
  void OnSkinPurchaseAnswer(const KVNF::sc_purchase_summoned_monster_skin_res& reply);
  std::string TopBarParentId() const;

  std::string _id = kId;
  std::shared_ptr<Data::Servant::DataInformation> _beforeSelectServant;
  std::shared_ptr<Data::Servant::DataSkin> _selectSkin;
  std::vector<int> _equippedItemKeysBefore;
  engine::Ref<UI::Common::TopBar::UITopBar> _topBar;
  engine::EventToken _token{};
};
