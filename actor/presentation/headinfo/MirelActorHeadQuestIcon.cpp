/*
 * Keeps one wanted quest icon (file and order) and the effect that shows it in step, although
 * effects load asynchronously. A request is checked, stored as the wanted one, and the old effect
 * destroyed before the new load starts. When the load answers, its file is compared with the
 * wanted one, and only a match is attached to the QUEST slot. Removal clears the wanted state,
 * which also turns away loads still on their way.
 */
#include "actor/presentation/headinfo/MirelActorHeadQuestIcon.h"

#include <cstdint>
#include <memory>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/presentation/BodySocketType.h"
#include "actor/presentation/headinfo/MirelActorAttatchedEffect.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/ActorPresentationFace.h"
#include "services/HudFace.h"
#include "services/QuestsFace.h"

namespace {

engine::Transform* HeadSocket(const MirelActor& actor) {
  return ActorPresentationFace::Get().GetSocketTransform(actor, BodySocketType::HEAD, true);
}

}  // namespace

MirelActorHeadQuestIcon::MirelActorHeadQuestIcon(MirelActor* actor, MirelActorAttatchedEffect& attached)
    : _actor(actor), _attached(attached) {}

// The compass item doesn't depend on the icon: it is added even when the request is then dropped
// for want of a model or because of its order.
void MirelActorHeadQuestIcon::SetQuestIcon(const QuestActorTopIconData& data, int quest_tab_order) {
  // The open minimap's compass marks the NPC that gives the quest.
  MirelActor* actor = _actor.Get();
  HudFace& hud = HudFace::Get();
  if (actor && hud.HasMinimapNavigation()) hud.AddQuestAcceptNaviItem(data.actorKey, actor->Position());
  SetQuestIcon(data.templateName, quest_tab_order);
}

void MirelActorHeadQuestIcon::SetQuestIcon(const std::string& fileName, int quest_tab_order) {
  if (fileName.empty()) {
    Release();
    return;
  }
  MirelActor* actor = _actor.Get();
  if (!actor || !ActorPresentationFace::Get().ModelObject(*actor)) return;
  // A smaller order number wins. With order 2 wanted, a request of 3 is turned away (2 < 3), while
  // 2 or 1 replaces it.
  if (_hasQuestIcon && (_questIconFileName == fileName || _questTabOrder < quest_tab_order)) return;
  _questIconFileName = fileName;
  _questTabOrder = quest_tab_order;
  _hasQuestIcon = true;
  _attached.Destroy(MirelActorAttatchedEffect::ActorEffectType::QUEST);
  Load();
}

void MirelActorHeadQuestIcon::Load() {
  MirelActor* actor = _actor.Get();
  engine::Transform* head = actor ? HeadSocket(*actor) : nullptr;
  if (_questIconFileName.empty() || !head) return;
  const std::int64_t actorId = actor->InstanceID();
  // The callback may outlive this icon, so it must test this weak pointer before it touches any
  // member. The file name is copied, since the wanted one may change meanwhile.
  std::weak_ptr<bool> alive = _alive;
  ActorPresentationFace::EffectRequest request;
  request.isCheckIgnoreMaxCnt = true;
  request.effectPath = _questIconFileName;
  request.parent = head;
  request.isLocalPos = true;
  request.isLocalRot = true;
  request.isParentScale = true;
  request.loaded = [this, alive, actorId, fileName = _questIconFileName](engine::SceneObject* instance) {
    if (!instance) return;
    if (alive.expired()) {
      engine::Object::Destroy(instance);
      return;
    }
    OnLoaded(instance, actorId, fileName);
  };
  ActorPresentationFace::Get().PlayAsync(std::move(request));
}

void MirelActorHeadQuestIcon::OnLoaded(engine::SceneObject* instance, std::int64_t actorId,
                                       const std::string& fileName) {
  instance->SetActive(true);
  // The actor may have left the manager, or lost its model, while the effect loaded.
  MirelActor* owner = MirelActorManager::GetActor(actorId);
  MirelActor* actor = _actor.Get();
  if (!owner || !actor || !HeadSocket(*actor) || !_hasQuestIcon || fileName != _questIconFileName) {
    engine::Object::Destroy(instance);
    return;
  }
  // Requests for A, B and A again leave two loads of A that both match; the second to answer
  // replaces the first.
  _attached.Destroy(MirelActorAttatchedEffect::ActorEffectType::QUEST);
  _attached.AddEffect(MirelActorAttatchedEffect::ActorEffectType::QUEST, instance);
}

void MirelActorHeadQuestIcon::Release() {
  // An empty file name means nothing is wanted, so repeated removals leave the attached effects
  // untouched.
  if (_questIconFileName.empty()) return;
  _hasQuestIcon = false;
  _questIconFileName.clear();
  _questTabOrder = 0;
  _attached.Reset();
  _attached.Destroy(MirelActorAttatchedEffect::ActorEffectType::QUEST);
}

void MirelActorHeadQuestIcon::RemoveQuestIconByIconName(const std::string& fileName) {
  if (_hasQuestIcon && _questIconFileName == fileName) Release();
}
