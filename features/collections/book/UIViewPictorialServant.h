#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/collections/book/ContextPopupPictorialServant.h"
#include "services/ServantsFace.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

class UIActorModelViewPanel;
class UIInvenItem;
namespace Core::UI::View::Element {
class ElementToggle;
}
namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

class GameActorData;

namespace UI::Common::PopupWindow {

class UIViewServantCollectionEvolution;
class UIViewServantCollectionSkin;

// The servant section of the popup: the servant's model in each of its
// skins, its element, name, weapon class, ethnic type and rarity, its skills
// with a skill page whose level steps up and down, its description, and its
// two collection strips, the evolution ranks and the book skins. Opened from the pictorial book the icons show the rewards
// claimed (a check mark) and ready (a red dot), and a tap on a ready icon
// claims it; the strips redraw on every change of the book's servant data
// while shown. Opened elsewhere it only shows.
class UIViewPictorialServant : public Core::UI::BaseUIView<UIViewPictorialServant>,
                               public Core::UI::IUIContext<ContextPopupPictorialServant> {
 public:
  static constexpr const char* kBuilder = "UIViewPictorialServant";
  static constexpr float kEffectLifeTime = 2.0f;
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewPictorialServant",
            .Layer = Core::UI::Layer::None,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Image> _elementIcon;
  engine::Ref<engine::RichTextLabel> _nameText;
  engine::Ref<engine::RichTextLabel> _descriptionText;
  engine::Ref<engine::RichTextLabel> _collectionTitle;
  engine::Ref<engine::RichTextLabel> _evolutionTitle;
  engine::Ref<engine::RichTextLabel> _skinTitle;
  engine::Ref<UIViewServantCollectionEvolution> _evolution;
  engine::Ref<UIViewServantCollectionSkin> _skin;
  engine::Ref<engine::SceneObject> _effect;

  engine::Ref<UIActorModelViewPanel> _uiViewModel;
  // The servants' skin carousel and skill row are made under these.
  engine::Ref<engine::Transform> _skinListRoot;
  engine::Ref<engine::Transform> _skillListRoot;
  engine::Ref<engine::Image> _weaponIcon;
  engine::Ref<engine::RichTextLabel> _servantTypeText;
  engine::Ref<engine::Image> _ratingBackground;
  engine::Ref<engine::RichTextLabel> _ratingText;
  // Tab 0 the skill page, tab 1 the description.
  std::vector<engine::Ref<Core::UI::View::Element::ElementToggle>> _tabToggles;
  std::vector<engine::Ref<engine::RichTextLabel>> _tabLabels;
  engine::Ref<engine::SceneObject> _skillPage;
  engine::Ref<engine::SceneObject> _descriptionPage;
  engine::Ref<engine::Image> _skillElementIcon;
  engine::Ref<engine::RichTextLabel> _skillNameText;
  engine::Ref<engine::RichTextLabel> _skillLevelText;
  engine::Ref<engine::SceneObject> _coolTimeIcon;
  engine::Ref<engine::RichTextLabel> _coolTimeText;
  engine::Ref<engine::RichTextLabel> _skillTypeText;
  engine::Ref<engine::SceneObject> _starIcon;
  engine::Ref<engine::RichTextLabel> _acquireText;
  engine::Ref<engine::RichTextLabel> _skillDescriptionText;
  engine::Ref<engine::Button> _plusButton;
  engine::Ref<engine::Button> _minusButton;

  void OnSetContext(const std::shared_ptr<ContextPopupPictorialServant>& context) override;
  void RefreshCollection();
  void SetSkillOrDescription(int index);
  void SetSkillInformation(const ServantsFace::SkillInfo& skill, int level);
  // The skin carousel's choice: the model in skin `index` (default first).
  void ShowSkinModel(int index);
  int Level() const { return _level; }
  const std::optional<ServantsFace::SkillInfo>& Skill() const { return _skill; }
  int SelectedTab() const { return _selectedTab; }
  // The soul-stone rarity number the rating background is coloured by.
  int RatingColorNumber() const { return _ratingColorNumber; }
  int Group() const { return _group; }
  int CollectionNumber() const { return _collectionNumber; }
  int ActorKey() const { return _actorKey; }

 protected:
  void Awake() override;
  // Gives the pictures it shows back.
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetEvolutionIcon(engine::SceneObject& icon, int rank);
  void SetSkinIcon(UIInvenItem& icon, int itemKey);
  void PlayEffectAt(const engine::SceneObject& icon);
  engine::Routine HideEffectAfter(float seconds);
  void SendClaim(int rank, int itemKey) const;
  bool InBook() const { return _group != -1 && _collectionNumber != -1; }
  static void BuildModelSide(UIViewPictorialServant& view, engine::Transform* t);
  static void BuildSkillSide(UIViewPictorialServant& view, engine::Transform* t);
  void SetServantInformation(const GameActorData& actor);
  void StepLevel(int delta);

  int _group = -1;
  int _collectionNumber = -1;
  int _actorKey = 0;
  std::optional<ServantsFace::SkillInfo> _skill;
  int _level = 1;
  int _selectedTab = 0;
  int _ratingColorNumber = 0;
  // The ranks and skins whose reward was ready when last drawn: a claimed
  // one plays its effect when it is drawn again.
  std::set<int> _readyRanks;
  std::set<int> _readySkins;
  engine::EventToken servantToken_;
  bool subscribed_ = false;
};

}  // namespace UI::Common::PopupWindow
