/*
 * Shows one placed game machine to the owner of the land, with its coin figures and a way into its
 * settings. An actor id enters through OpenFor, OwnedMachineOf turns it into a placement record or
 * refuses it, and Set passes that record to the coin view and the red dot. The record then stays
 * in _placementObject, from which OnClickSetting builds the settings popup, so the button does
 * nothing until Set has run.
 */
#include "features/privateland/ui/UIPrivateLandGameMachineIngameOwner.h"

#include "data/rows/GameStructureData.h"
#include "data/rows/GameSystemGameMachineData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/StructureCapsule.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/ui/ContextPopupMachineSetting.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "features/privateland/ui/UIViewGameMachineCoinStat.h"
#include "ui/framework/UIPopupOpen.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand::GameMachineIngameOwner {

using Data::PrivateLand::DataPlacementObject;
using Data::PrivateLand::Main;

void UIPrivateLandGameMachineIngameOwner::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The object stays inactive until the fields below are filled, because Awake reads
  // _buttonSetting.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({420, 120});
  auto* view = root.AddComponent<UIPrivateLandGameMachineIngameOwner>();
  engine::Transform* top = root.transform();
  engine::SceneObject* stat = UiParts::Rect(top, "_coinStat", {320, 60}, {-40, 0});
  view->_coinStat = UIViewGameMachineCoinStat::Build(stat->transform());
  view->_buttonSetting = UiParts::CaptionButton(top, "_buttonSetting", {70, 70}, {170, 0}, UITheme::kLandPress, "_buttonSettingLabel", UITheme::kFontBody);
  view->_reddot =
      UiParts::Panel(view->_buttonSetting->sceneObject()->transform(), "_reddot", {16, 16}, {30, 30}, UITheme::kLandFill)
          ->sceneObject();
  root.SetActive(wasActive);
}

void UIPrivateLandGameMachineIngameOwner::Awake() {
  engine::Ref<UIPrivateLandGameMachineIngameOwner> self(this);
  // The listener holds a Ref and tests it at each click, so a click that outlives the view is
  // ignored.
  EngineEventExtensions::AddListener(_buttonSetting.Get(), [self] {
    if (UIPrivateLandGameMachineIngameOwner* view = self.Get()) view->OnClickSetting();
  }, UISoundType::ButtonClick);
}

std::shared_ptr<DataPlacementObject> UIPrivateLandGameMachineIngameOwner::OwnedMachineOf(std::int64_t actorId) {
  const Data::PrivateLand::TargetInformation* info = Main::Information();
  if (info == nullptr || !info->IsMinePrivateLand) return nullptr;
  const auto capsule = Main::CurrentCapsule();
  if (!capsule) return nullptr;
  auto object = capsule->GetObjectByActorId(actorId);
  // Both tests must precede the machine lookup, which reads settingKey through ObjectTable.
  if (!object || !object->ObjectTable) return nullptr;
  const auto machine = GameSystemGameMachineData::Find_Single(object->ObjectTable->settingKey);
  if (!machine || machine->ingameUIType != kIngameOwnerUi) return nullptr;
  return object;
}

bool UIPrivateLandGameMachineIngameOwner::OpenFor(std::int64_t actorId) {
  auto object = OwnedMachineOf(actorId);
  // Resolving the machine before OpenAndGet means that a refused actor leaves no empty view on
  // screen.
  if (!object) return false;
  UIPrivateLandGameMachineIngameOwner* view = OpenAndGet();
  if (view == nullptr) return false;
  view->Set(std::move(object));
  return true;
}

void UIPrivateLandGameMachineIngameOwner::Set(std::shared_ptr<DataPlacementObject> placementObject) {
  if (!placementObject) return;
  _placementObject = std::move(placementObject);
  // The coin view gets its pointer from the member, since placementObject is empty after the move.
  if (_coinStat) _coinStat->Set(_placementObject.get());
  // The comparison is strict: with a minimum of 100, 99 coins show the dot and 100 hide it. It is
  // worked out once per Set, not followed afterwards.
  UiParts::Show(_reddot.Get(), _placementObject->ViewGameMachineCurrentCoin < _placementObject->GameMachineMinCoin());
}

void UIPrivateLandGameMachineIngameOwner::OnClickSetting() {
  if (!_placementObject) return;
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->SetTitleTextByKey(kTitleKey);
  auto section = std::make_shared<UI::Common::PopupWindow::ContextPopupMachineSetting>();
  section->Set(_placementObject);
  // The section has its record and its place in Contents before Execute is called on the popup.
  node->Parameter().Contents.push_back(section);
  node->Execute();
}

}  // namespace UI::PrivateLand::GameMachineIngameOwner
