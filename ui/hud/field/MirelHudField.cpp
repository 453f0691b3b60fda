#include "ui/hud/field/MirelHudField.h"

#include "actor/MirelActorManager.h"
#include "core/play/MirelPlayScene.h"
#include "core/playfx/PlayScenePresentation.h"
#include "engine/core/SceneObject.h"
#include "ui/hud/field/UICharacterShowDamage.h"
#include "ui/hud/field/UICharacterShowPKMessage.h"
#include "ui/hud/field/UICharacterTopInfo.h"

MirelHudField::MirelHudField() {
  UICharacterShowDamage::RegisterTemplates();
  UICharacterShowPKMessage::RegisterTemplates();
  UICharacterTopInfo::RegisterTemplate();
}

void MirelHudField::UpdateShowDamage(engine::SceneObject& layer) {
  if (UICharacterShowDamage* texts = layer.GetComponent<UICharacterShowDamage>()) texts->UpdateShowDamage();
}

void MirelHudField::UpdateShowMessage(engine::SceneObject& layer) {
  if (UICharacterShowPKMessage* messages = layer.GetComponent<UICharacterShowPKMessage>())
    messages->UpdateShowMessage();
}

void MirelHudField::ShowDamageStrKey(std::int64_t actorId, std::int64_t ownerId, const std::string& key,
                                     int showDurationMs, int showType, const engine::Color& color,
                                     const std::string& iconName) {
  if (UICharacterShowDamage* texts = DamageLayer())
    texts->ShowDamageStrKey(MirelActorManager::GetActor(actorId), ownerId, key, showDurationMs, showType, color,
                            iconName);
}

void MirelHudField::ShowDamageLong(std::int64_t actorId, std::int64_t ownerId, std::int64_t value, int showDurationMs,
                                   int showType, const engine::Color& color) {
  if (UICharacterShowDamage* texts = DamageLayer())
    texts->ShowDamageLong(MirelActorManager::GetActor(actorId), ownerId, value, showDurationMs, showType, color);
}

void MirelHudField::ShowPKMessage(std::int64_t actorId, int itemCount, int type, const std::string& iconPath) {
  UICharacterShowPKMessage* messages = PKMessageLayer();
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  if (!messages || !actor) return;
  messages->ShowPKMessage(actor, itemCount, type == 1 ? ShowPKMessageType::PK_Died : ShowPKMessageType::PK_Kill,
                          iconPath);
}

UICharacterShowDamage* MirelHudField::DamageLayer() {
  MirelPlayScene* scene = MirelPlayScene::Current();
  engine::SceneObject* layer = scene ? scene->Presentation()->uiCharacterShowDamage.Get() : nullptr;
  return layer ? layer->GetComponent<UICharacterShowDamage>() : nullptr;
}

UICharacterShowPKMessage* MirelHudField::PKMessageLayer() {
  MirelPlayScene* scene = MirelPlayScene::Current();
  engine::SceneObject* layer = scene ? scene->Presentation()->uiCharacterPKMessage.Get() : nullptr;
  return layer ? layer->GetComponent<UICharacterShowPKMessage>() : nullptr;
}
