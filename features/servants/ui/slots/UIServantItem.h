#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
class Toggle;
class UiMaterial;
}  // namespace engine

namespace KVNF {
class ThumbnailMonster;
}

namespace Data::Servant {
class DataInformation;
}

class GameActorData;

// The servant slot: one servant's portrait card with its rarity and grade
// frames, element icon, rank (tier) and level, selection and the markers
// its owner switches (dead, empty, disabled, notice, summoned). Filled from
// an actor row, a servant record or a server thumbnail. A portrait load is
// tagged with the servant it was asked for: one that arrives after the slot
// was refilled with another servant is dropped, and a slot whose portrait
// cannot load shows without it.
class UIServantItem : public KVUI::UITemplateBehaviour<UIServantItem> {
 public:
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute("GUI/Templates/Servant/UIServantItem");
  }
  static UIServantItem* BuildTemplate(engine::SceneObject& root);
  static std::string RarityBackPath(const std::string& rarity);
  static std::string RarityLinePath(const std::string& rarity);

  engine::Ref<engine::Image> _portrait, _rarityBack, _rarityLine, _gradeFrame, _background, _attribute;
  engine::Ref<engine::SceneObject> _labelBackground, _starMark, _selectFrame, _summonedBar, _disableOverlay,
      _noticeMark, _emptyBox, _deadBackground;
  engine::Ref<engine::Text> _tierText, _levelText;

  void SetByActorData(const GameActorData* row, bool useAttribute, bool useOutLine, bool useRarityBackImage);
  void SetData(const std::shared_ptr<Data::Servant::DataInformation>& servant);
  void SetData(const KVNF::ThumbnailMonster* record, bool viewSlot, bool useOutLine);
  void SetSelected(bool selected);
  bool IsSelected() const;
  bool isOn() const;
  void SetIsOn(bool value);
  engine::Toggle* Toggle();
  std::int32_t actorKey = 0;
  void SetTierText(const std::string& text);
  void SetLevelText(const std::string& text);
  void SetActiveLabel(bool active);
  void SetActiveAttribute(bool active);
  void SetBackground(engine::Sprite* sprite);
  void SetBackgroundAcrtive(bool active);
  void SetPortraitMaterial(engine::UiMaterial* material);
  void ShowSummonedText(bool show);
  void SetDisableImage(bool show);
  void SetEmptyImage(bool show);
  void ShowNotice(bool show);
  void ShowDeadIcon(bool show);
  void SetOnClickListener(std::function<void(UIServantItem&)> listener);
  void OnClickButtonSelect();

 protected:
  void OnDestroy() override;

 private:
  void Init();
  void OnToggle(bool isOn);
  void ApplyTier(std::int32_t rank);
  // Fills the common part of both record forms; false when the actor key
  // has no actor row.
  bool FillFromActor(std::int32_t key, std::int32_t rank, std::int32_t level);
  void LoadPortrait(const GameActorData& row, bool hideUntilLoaded);
  void ApplyRarity(const std::string& rarity);

  bool _isInit = false;
  // Counts the portrait loads: only the latest one's answer is used.
  int _portraitRequest = 0;
  std::function<void(UIServantItem&)> _onClickListener;
};
