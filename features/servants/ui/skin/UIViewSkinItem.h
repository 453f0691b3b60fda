#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Data::Servant {
class DataSkin;
}

namespace UI::Util::Particle {
class ParticleAsync;
}

struct UIViewSkinListContext;

// One cell of the skin carousel: the skin's icon, a lock over a skin the
// player lacks (player mode only) and the on or off frame by the carousel's
// selection. The middle of the carousel sits highest. A skin bought while
// shown plays the cell's unlock effect.
class UIViewSkinItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a skin cell by (its skin item key as KEY_INT).
  static constexpr const char* kTutorialTag = "d_servant_skin_item";
  static constexpr int KEY_INT = 1;
  static UIViewSkinItem* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::RectTransform> _root;
  static constexpr const char* kUnlockEffectPath = "Effect/UI/Servant/fx_ui_servant_skin_item_unlock";
  engine::Ref<engine::SceneObject> _off, _on;
  engine::Ref<UI::Util::Particle::ParticleAsync> _unlockEffect;
  std::vector<engine::Ref<engine::Image>> _icons;
  std::vector<engine::Ref<engine::SceneObject>> _locks;
  engine::Ref<engine::Button> _selectButton;

  void SetUp(int index, std::shared_ptr<UIViewSkinListContext> context);
  void UpdateContent(const std::shared_ptr<Data::Servant::DataSkin>& skin);
  void UpdatePosition(float position);
  TutorialDynamicValue GetTutorialDynamicItemValue(int compareType, const std::string& tag) override;
  int Index() const { return _index; }
  const std::shared_ptr<Data::Servant::DataSkin>& Skin() const { return _skin; }

 private:
  int _index = -1;
  std::shared_ptr<UIViewSkinListContext> _context;
  std::shared_ptr<Data::Servant::DataSkin> _skin;
};
