#pragma once

#include <memory>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RichTextLabel;
class Transform;
}  // namespace engine

// One buff row of the dimension detail: the buff's icon, name and tooltip
// text, or the empty slot's look. A buff without its action row leaves the
// row as it was.
class UIRankingDimensionBuffItem : public engine::Behaviour {
 public:
  static UIRankingDimensionBuffItem* Build(engine::Transform* parent);

  void Show(int buffKey);
  void SetEmptySlot();
  bool IsEmptySlot() const;
  std::string NameText() const;
  std::string DescriptionText() const;

  engine::Ref<engine::Image> _buffIcon, _emptyIcon;

  // Counts the icon's showings (see RankingBuffIcon::Show).

  std::shared_ptr<int> _iconLoads = std::make_shared<int>(0);
  engine::Ref<engine::RichTextLabel> _nameLabel, _descLabel;

 protected:
  void OnDestroy() override;
};
