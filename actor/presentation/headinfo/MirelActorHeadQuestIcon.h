#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

class MirelActor;
class MirelActorAttatchedEffect;
namespace engine {
class SceneObject;
}
struct QuestActorTopIconData;

// The quest mark of one plate: an effect fixed to the model's head socket
// and held as the actor's QUEST attached effect. A wanted icon is replaced
// by one of lower or equal order, never by one of higher order; the same
// file again changes nothing. Requests before the base model is in are
// dropped (the plate asks again when it is set up). A load that answers
// after its file stopped being the wanted one is destroyed, so the icon
// shown is always the one last wanted.
class MirelActorHeadQuestIcon {
 public:
  MirelActorHeadQuestIcon(MirelActor* actor, MirelActorAttatchedEffect& attached);

  void SetQuestIcon(const QuestActorTopIconData& data, int quest_tab_order);
  void SetQuestIcon(const std::string& fileName, int quest_tab_order);
  void RemoveQuestIcon() { Release(); }
  void RemoveQuestIconByIconName(const std::string& fileName);

  bool HasQuestIcon() const { return _hasQuestIcon; }
  const std::string& QuestIconFileName() const { return _questIconFileName; }
  int QuestTabOrder() const { return _questTabOrder; }

 private:
  void Load();
  void OnLoaded(engine::SceneObject* instance, std::int64_t actorId, const std::string& fileName);
  void Release();

  bool _hasQuestIcon = false;
  std::string _questIconFileName;
  int _questTabOrder = 0;
  engine::Ref<MirelActor> _actor;
  MirelActorAttatchedEffect& _attached;
  // Expires with this icon: a load answering later finds it gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
