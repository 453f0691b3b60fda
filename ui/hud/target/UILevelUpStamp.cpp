/*
 * Builds the stamp level-up view and fills it from the stamp type's row, playing the sound as part
 * of Set.
 */
#include "ui/hud/target/UILevelUpStamp.h"

#include "assets/MirelAddressables.h"
#include "data/rows/GameStampTypeData.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "util/EngineEventExtensions.h"

void UILevelUpStamp::BuildTemplate(engine::SceneObject& root) {
  UILevelUpStamp* view = BuildCommon(root);
  view->_descriptionText = Child(root, "Description")->AddComponent<engine::Text>();
  view->_iconImage = Child(root, "Icon")->AddComponent<engine::Image>();
}

UILevelUpStamp* UILevelUpStamp::Set(int stamp_type, int level) {
  // Written before the lookup, so an unknown stamp type still shows its level, though with no
  // sound, name or icon.
  SetLevelText(level);
  const auto row = GameStampTypeData::Find_Single(stamp_type);
  if (!row) return this;
  // Played on each successful Set, so calling Set again on an open view repeats the sound.
  EngineEventExtensions::Play(UISoundType::StampLevelUp);
  if (engine::Text* label = _descriptionText.Get()) label->SetText(StringsFace::Text(row->Name.str()));
  SetLevelText(level);
  if (engine::Image* icon = _iconImage.Get()) {
    icon->SetSprite(MirelAddressables::LoadAsset<engine::Sprite>(row->iconPath.str()));
  }
  return this;
}
