#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "net/session/MirelNetworkMethod.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class Image;
class RecyclingGridView;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
namespace KVNF {
class sc_drop_info_res;
}
namespace KVNFCopyClass {
class InvenItem;
}
class UIInvenItem;

// The small popup about one monster: its name, level range, grade, race,
// weapon-type icon and description, and the items it drops, asked from the
// field server when it opens. A tapped drop opens the single item tooltip;
// a tap outside the popup closes it.
class UIMonsterTooltipPanel : public KVUI::UITemplateBehaviour<UIMonsterTooltipPanel>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/Tooltip/UIMonsterTooltipPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static const MirelNetworkMethodTable<UIMonsterTooltipPanel>& NetworkMethods();
  static void BuildTemplate(engine::SceneObject& root);

  void Show(int actorKey, const std::string& monsterSuid, const std::string& levelRangeStr, bool isAttributeIcon,
            std::function<void()> onCloseEvent);
  void Show();
  void Hide() override;
  bool IsShow() const override;
  void SetPosition(const engine::Vector3& position) { _targetPosition = position; }
  void On_sc_drop_info_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_drop_info_res& message);

  const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& DropItems() const { return _lstDropItem; }
  // The drop icons shown, in list order.
  std::vector<UIInvenItem*> DropIcons() const;

  engine::Ref<engine::RectTransform> PanelPopup;
  engine::Ref<engine::Text> TextTitle;
  engine::Ref<engine::Button> ButtonClose;
  engine::Ref<engine::Text> DropItemText;
  engine::Ref<engine::Text> StoryItemText;
  engine::Ref<engine::SceneObject> dropItemScrollView;
  // The recycling grid of the drop icons over the drop area.
  engine::Ref<engine::RecyclingGridView> _dropGrid;
  // The portrait: a servant slot, made on the first Show.
  engine::Ref<engine::SceneObject> UIServantItem;
  engine::Ref<engine::Text> TextName;
  engine::Ref<engine::Text> TextLevel;
  engine::Ref<engine::Text> TextGrade;
  engine::Ref<engine::Text> acMonsterText;
  engine::Ref<engine::Text> TextDesc;
  engine::Ref<engine::Image> GradeTag;
  engine::Ref<engine::Image> MonsterTypeIcon;
  engine::Ref<engine::RectTransform> itemToolTipRect;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The portrait of the actor row, without its label and element, with
  // its outline and no rarity ground.
  void DrawPortrait(int actorKey);
  void SetGradeTag(int grade);
  bool portraitBuilt_ = false;
  void SendDropItemInfo(int actorKey, const std::string& monsterSuid);
  void OnDropInfoRes(const KVNF::sc_drop_info_res& res);
  void SetWeaponTypeIcon(const std::string& klass);
  // The drop grid shows one icon per item of the list (none for an empty
  // list), the icons in view bound again.
  void RebuildDropList();
  void OnUpdateDropListItem(int index, UIInvenItem& icon);

  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> _lstDropItem;
  std::function<void()> _onCloseEvent;
  engine::Vector3 _targetPosition;
};
