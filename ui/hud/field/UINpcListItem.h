#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/QuestsFace.h"

class UINpcIcon;
namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
class Transform;
}  // namespace engine

// One row of the NPC list: the NPC's number, icon, name with its ability and
// its quest mark; a tap reports the NPC's guid to the list.
class UINpcListItem : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "UINpcListItem";

  // A row under `parent`, with the widgets it looks up.
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetNpcIcon(const std::string& spritePath);
  void SetQuestIcon(const std::vector<NpcQuestState>& lstQuestState);
  void SetOrder(int order);
  // Line breaks (and the two characters backslash-n) show as spaces.
  void SetNpcName(const std::string& name);
  void SetSelectedImage(bool show);
  void SetOnClickListener(std::function<void(const std::string&)> listener) { _onClickListener = std::move(listener); }
  void OnClickItem();

  std::string NpcListGuid;
  int Index = -1;

  engine::Ref<engine::Text> orderText;
  engine::Ref<engine::Text> nameText;
  engine::Ref<UINpcIcon> npcIcon;
  engine::Ref<engine::SceneObject> questIconBg;
  engine::Ref<engine::Image> questIcon;
  // The world map's numbered quest marker.
  engine::Ref<engine::SceneObject> uiQuestIcon;
  engine::Ref<engine::SceneObject> selectedFrame;
  engine::Ref<engine::Button> itemBtn;

 protected:

 private:
  void InitControl();

  std::function<void(const std::string&)> _onClickListener;
  bool _isInit = false;
};
