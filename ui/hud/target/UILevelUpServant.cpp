/*
 * Builds the servant level-up view, schedules its sound and fills it from the servant's actor row.
 * The sound hangs on Awake, not on Set, so it does not depend on the row being found.
 */
#include "ui/hud/target/UILevelUpServant.h"

#include <string>

#include "assets/MirelAddressables.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameActorData.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "util/ExtensionBehaviour.h"

void UILevelUpServant::BuildTemplate(engine::SceneObject& root) {
  UILevelUpServant* view = BuildCommon(root);
  view->_portraitImage = Child(root, "Portrait")->AddComponent<engine::Image>();
  view->_nameText = Child(root, "Name")->AddComponent<engine::Text>();
  view->_attributeImage = Child(root, "Attribute")->AddComponent<engine::Image>();
}

// The base Awake must still run: it hooks the animation's end to Close, and without it the view
// would stay open.
void UILevelUpServant::Awake() {
  UILevelUpView::Awake();
  Core::ExtensionBehaviour::RunWithFrame(this, [] { PlatformFace::PlayIfPresent(kSound); }, kSoundFrames);
}

UILevelUpServant* UILevelUpServant::Set(int actor_key, int level) {
  const auto row = GameActorData::Find(actor_key);
  // An unknown actor key leaves every part as it was, the level included.
  if (!row) return this;
  if (engine::Image* portrait = _portraitImage.Get()) {
    // The row stores the icon without its extension, so ".png" is added to form the asset name.
    portrait->SetSprite(MirelAddressables::LoadAsset<engine::Sprite>(row->portraitIcon.str() + ".png"));
  }
  if (engine::Image* attribute = _attributeImage.Get()) {
    const std::string element = row->Attribute.str();
    attribute->SetSprite(MirelIconCache::GetAttributeSprite(&element));
  }
  if (engine::Text* name = _nameText.Get()) name->SetText(StringsFace::Text(row->NameKey()));
  SetLevelText(level);
  return this;
}
