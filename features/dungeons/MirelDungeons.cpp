#include "features/dungeons/MirelDungeons.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/dungeons/instant/UIInstantDungeon.h"
#include "features/dungeons/instant/UIInstantDungeonFailPopup.h"
#include "features/dungeons/instant/UIInstantDungeonResultPanel.h"
#include "features/dungeons/ui/popups/UIDungeonStoryPopup.h"
#include "features/dungeons/ui/popups/UIInstantDungeonRewardInfoPopup.h"
#include "features/dungeons/ui/tower/UITowerClearPanel.h"
#include "features/dungeons/ui/tower/UITowerRewardPanel.h"
#include "ui/framework/Manager.h"

namespace {

template <class T>
void RegisterPanel() {
  engine::TemplateRegistry::Register(T::kBuilder, [](engine::SceneObject& root, const engine::TemplateParams&) {
    root.ReplaceTransform<engine::RectTransform>();
    T::BuildTemplate(root);
  });
  T::Register();
}

template <class T>
void RegisterView() {
  engine::TemplateRegistry::Register(T::kBuilder, [](engine::SceneObject& root, const engine::TemplateParams&) {
    root.ReplaceTransform<engine::RectTransform>();
    T::BuildTemplate(root);
  });
  Core::UI::Manager::Register<T>();
}

}  // namespace

MirelDungeons::MirelDungeons() {
  RegisterPanel<UIInstantDungeon>();
  RegisterPanel<UIDungeonStoryPopup>();
  RegisterPanel<UIInstantDungeonRewardInfoPopup>();
  RegisterPanel<UITowerClearPanel>();
  RegisterView<UIInstantDungeonResultPanel>();
  RegisterView<UIInstantDungeonFailPopup>();
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.start = [this] { instant_.Init(); }});
}

void MirelDungeons::AddTowerReward(engine::SceneObject& panel, const KVNF::PCTtowerGauge* info) {
  UITowerRewardPanel::Of(panel)->Add(info);
}

void MirelDungeons::SkipAllTowerRewards(engine::SceneObject& panel) { UITowerRewardPanel::Of(panel)->SkipAll(); }

void MirelDungeons::SetTowerRewardDirect(engine::SceneObject& panel, const KVNF::PCTtowerGauge* info) {
  UITowerRewardPanel::Of(panel)->SetDirect(info);
}

int MirelDungeons::TowerRewardRemainCount(engine::SceneObject& panel) {
  const UITowerRewardPanel* tower = panel.GetComponent<UITowerRewardPanel>();
  return tower ? tower->RemainCount() : 0;
}

void MirelDungeons::PlayNextTowerReward(engine::SceneObject& panel, int dropType) {
  UITowerRewardPanel::Of(panel)->PlayNext(dropType);
}

void MirelDungeons::HideRewardBoxHelpMsg(engine::SceneObject& panel) {
  UITowerRewardPanel::Of(panel)->HideRewardBoxHelpMsg();
}
