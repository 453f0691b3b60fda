#include "features/servants/ui/UIViewServantIcon.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/ui/ServantUiParts.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

UIViewServantIcon* UIViewServantIcon::BuildTemplate(engine::SceneObject& root) {
  ServantUiParts::Paint(root, ServantUiParts::Face::Card);
  auto* icon = root.AddComponent<UIViewServantIcon>();
  icon->_button = root.AddComponent<engine::Button>();
  icon->_nameText = ServantUiParts::Label(root, "NameText");
  icon->_levelText = ServantUiParts::Label(root, "LevelText");
  icon->_rarityText = ServantUiParts::Label(root, "RarityText");
  engine::SceneObject* frame = ServantUiParts::Panel(root, "SelectFrame", ServantUiParts::Face::Frame);
  icon->_selectFrame = frame;
  engine::SceneObject* dead = ServantUiParts::Part(root, "DeadMark");
  ServantUiParts::SetText(dead->AddComponent<engine::Text>(), StringsFace::Text("smUI_info_DEAD"));
  icon->_deadMark = dead;
  engine::Ref<UIViewServantIcon> self(icon);
  icon->_button->onClick.Add([self] {
    if (UIViewServantIcon* cell = self.Get()) cell->Click();
  });
  return icon;
}

void UIViewServantIcon::SetData(const std::shared_ptr<Data::Servant::DataInformation>& servant) {
  _actorKey = servant ? servant->ActorKey : 0;
  sceneObject()->SetActive(servant != nullptr);
  if (!servant) return;
  ServantUiParts::SetPlainText(_nameText.Get(), servant->ViewName());
  ServantUiParts::SetText(_levelText.Get(), CompositeFormat::Format("Lv{0}", {servant->Level}));
  ServantUiParts::SetText(_rarityText.Get(), StringsFace::Text(servant->Rarity()));
  if (engine::SceneObject* dead = _deadMark.Get()) dead->SetActive(servant->IsDead());
}

void UIViewServantIcon::SetSelect(bool selected) {
  if (engine::SceneObject* frame = _selectFrame.Get()) frame->SetActive(selected);
}

void UIViewServantIcon::Click() {
  if (_actorKey != 0 && OnClickIcon) OnClickIcon(_actorKey);
}
