/*
 * Switches a costume fusion's preview between its question mark, rate-up and success looks by
 * showing one group and hiding the other two. The grade background is set apart from them, so a
 * look can change while the colour stays. The two icon looks pass a type name through the address
 * check to an asynchronous sprite load, which fills the image later.
 */
#include "features/enchant/fusion/UIFusionCostumeResultItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/AssetsFace.h"
#include "ui/framework/UiParts.h"
#include "util/MirelUtil.h"
#include "util/ExtensionSceneObject.h"

namespace {

constexpr const char* kTag = "Fusion";

}  // namespace

UIFusionCostumeResultItem* UIFusionCostumeResultItem::BuildTemplate(engine::SceneObject& root) {
  auto* item = root.AddComponent<UIFusionCostumeResultItem>();
  item->_gradeBG = UiParts::Image(root.transform(), "GradeBG");
  item->_onlyQuestionMark = UiParts::Rect(root.transform(), "QuestionMark");
  item->_fusionSuccessRateUp = UiParts::Rect(root.transform(), "RateUp");
  item->_fusionSuccessRateUpIcon = UiParts::Image((*item->_fusionSuccessRateUp).transform(), "Icon");
  item->_fusionSuccess = UiParts::Rect(root.transform(), "Success");
  item->_fusionSuccessIcon = UiParts::Image((*item->_fusionSuccess).transform(), "Icon");
  // Runs last because it works on the references filled in above.
  item->SetEmpty();
  return item;
}

// Builds a bundle address from a bare name: "ring" gives "UI/Mirel2/ingame/fusion_ring.png". An
// empty or refused name gives an empty string, which LoadIcon takes as nothing to load.
std::string UIFusionCostumeResultItem::IconAddress(const std::string& typeIcon) {
  if (typeIcon.empty()) return {};
  // The icon name comes from the item rows: it names an icon, never a path.
  if (typeIcon.find('/') != std::string::npos || typeIcon.find('\\') != std::string::npos ||
      typeIcon.find("..") != std::string::npos) {
    engine::Log::Warning(kTag, "[FUSION] type icon refused: {}", typeIcon);
    return {};
  }
  return kIconPrefix + typeIcon + ".png";
}

void UIFusionCostumeResultItem::SetEmpty() {
  Core::ExtensionSceneObject::SetShown(_onlyQuestionMark.Get(), true);
  Core::ExtensionSceneObject::SetShown(_fusionSuccessRateUp.Get(), false);
  Core::ExtensionSceneObject::SetShown(_fusionSuccess.Get(), false);
  if (engine::Image* bg = _gradeBG.Get()) Core::ExtensionSceneObject::SetShown(bg->sceneObject(), false);
}

// Unlike SetEmpty, this leaves the grade background alone, which lets SetMileageTotalRarity colour
// it first and keep it.
void UIFusionCostumeResultItem::SetOnlyQuestionMark() {
  Core::ExtensionSceneObject::SetShown(_onlyQuestionMark.Get(), true);
  Core::ExtensionSceneObject::SetShown(_fusionSuccessRateUp.Get(), false);
  Core::ExtensionSceneObject::SetShown(_fusionSuccess.Get(), false);
}

void UIFusionCostumeResultItem::SetGradeBG(int rarity) {
  if (engine::Image* bg = _gradeBG.Get()) {
    bg->SetColor(MirelUtil::GetGradeColor(rarity));
    Core::ExtensionSceneObject::SetShown(bg->sceneObject(), rarity > 0);
  }
}

void UIFusionCostumeResultItem::SetMileageTotalRarity(int rarity) {
  SetGradeBG(rarity);
  SetOnlyQuestionMark();
}

void UIFusionCostumeResultItem::SetFusionSuccessRateUp(const std::string& typeIcon, int rarity) {
  SetGradeBG(rarity);
  Core::ExtensionSceneObject::SetShown(_onlyQuestionMark.Get(), false);
  Core::ExtensionSceneObject::SetShown(_fusionSuccess.Get(), false);
  Core::ExtensionSceneObject::SetShown(_fusionSuccessRateUp.Get(), true);
  LoadIcon(_fusionSuccessRateUpIcon.Get(), typeIcon, _rateUpIconLoadedName);
}

// Takes no rarity: the background stays as the last SetGradeBG or SetEmpty left it.
void UIFusionCostumeResultItem::SetFusionSuccess(const std::string& typeIcon) {
  Core::ExtensionSceneObject::SetShown(_onlyQuestionMark.Get(), false);
  Core::ExtensionSceneObject::SetShown(_fusionSuccessRateUp.Get(), false);
  Core::ExtensionSceneObject::SetShown(_fusionSuccess.Get(), true);
  LoadIcon(_fusionSuccessIcon.Get(), typeIcon, _successIconLoadedName);
}

void UIFusionCostumeResultItem::LoadIcon(engine::Image* image, const std::string& typeIcon, std::string& loadedName) {
  // Noted before any check, so the name getters tell what was last asked for, even when the name
  // was refused or the sprite never came.
  loadedName = typeIcon;
  const std::string address = IconAddress(typeIcon);
  if (!image || address.empty()) return;
  engine::Ref<engine::Image> target(image);
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), address, [target](engine::Sprite* sprite) {
    // A failed load leaves the image as it was.
    if (!sprite) return;
    engine::Image* icon = target.Get();
    if (!icon) {
      // The image went away during the load, so nothing will show this sprite and it is given back
      // here.
      AssetsFace::Get().ReleaseAsset(sprite);
      return;
    }
    icon->SetSprite(sprite);
    icon->SetEnabled(true);
    // Turns on the icon's own object only; whether its group shows is still up to the Set methods.
    icon->sceneObject()->SetActive(true);
  });
}
