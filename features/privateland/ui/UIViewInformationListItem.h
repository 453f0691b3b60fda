#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace KVNF {
class Housing_info_games;
class Housing_info_seeds;
}  // namespace KVNF

namespace UI::PrivateLand {

class UIViewCropItem;
class UIViewGameMachineItem;

// One row of the information tab's crop or game-machine list: the owned
// housing item the record names, with the crop's time or the machine's
// coin gauge beside it.
class UIViewInformationListItem : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);
  // The crop at `place` in the information tab's crop list.
  void Set(const KVNF::Housing_info_seeds* crop, int place);
  void Set(const KVNF::Housing_info_games* game_machine);

  // The item icon's object (the icon is made there on first use).
  engine::Ref<engine::SceneObject> _icon;
  engine::Ref<engine::RichTextLabel> _name;
  engine::Ref<UIViewCropItem> _crop;
  engine::Ref<UIViewGameMachineItem> _machine;

 private:
  void ShowItem(std::int64_t itemId);
};

}  // namespace UI::PrivateLand
