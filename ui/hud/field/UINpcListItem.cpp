/*
 * Builds one recyclable row of the NPC list and writes the values its owner hands it into the
 * widgets. Build creates the widgets first and then wires the button through InitControl;
 * afterwards the owner refills the same row for other entries through the setters. A tap travels
 * from the button through OnClickItem to the listener, carrying the guid the row holds at that
 * moment.
 */
#include "ui/hud/field/UINpcListItem.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/FaceSlot.h"
#include "services/WorldMapFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/field/UINpcIcon.h"
#include "util/EngineEventExtensions.h"

engine::SceneObject* UINpcListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, kTemplateName, {300, 56});
  UINpcListItem* row = root->AddComponent<UINpcListItem>();
  engine::Transform* t = root->transform();
  row->itemBtn = UiParts::Button(t, "itemBtn", {300, 56});
  row->orderText = UiParts::Label(t, "orderText", {32, 32});
  row->nameText = UiParts::Label(t, "nameText", {220, 28});
  row->npcIcon = UINpcIcon::Build("npcIconBg", t);
  row->questIconBg = UiParts::Rect(t, "questIconBg", {32, 32});
  row->questIcon = UiParts::Image(row->questIconBg->transform(), "questIcon", {32, 32});
  // Without a world map service the marker stays unset, and SetQuestIcon then stops after hiding
  // the plain quest background.
  if (FaceSlot<WorldMapFace>::IsProvided()) row->uiQuestIcon = WorldMapFace::Get().BuildQuestIcon(t, "uiQuestIcon", 32);
  row->selectedFrame = UiParts::Rect(t, "selectedFrame", {300, 56});
  UiParts::TouchOnlyButtons(*root);
  // Has to follow the widget assignments, since InitControl reads itemBtn and selectedFrame and
  // does its work only once.
  row->InitControl();
  return root;
}

void UINpcListItem::InitControl() {
  // SetNpcIcon calls this on every refill; without the flag each refill would add another click
  // listener and one tap would report several times.
  if (_isInit) return;
  _isInit = true;
  const engine::Ref<UINpcListItem> self(this);
  if (engine::Button* button = itemBtn.Get())
    EngineEventExtensions::AddListener(
        button->onClick,
        [self] {
          if (UINpcListItem* row = self.Get()) row->OnClickItem();
        },
        UISoundType::ButtonClick);
  SetSelectedImage(false);
}

void UINpcListItem::OnClickItem() {
  const std::string guid = NpcListGuid;
  if (_onClickListener) _onClickListener(guid);
}

void UINpcListItem::SetSelectedImage(bool show) {
  if (engine::SceneObject* frame = selectedFrame.Get()) frame->SetActive(show);
}

void UINpcListItem::SetOrder(int order) {
  if (engine::Text* text = orderText.Get()) text->SetText(std::to_string(order));
}

void UINpcListItem::SetNpcName(const std::string& name) {
  // Written line breaks ("\\n") and real ones each become one space.
  std::string oneLine;
  oneLine.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The two written characters are consumed together, so a\nb typed as four characters gives "a
    // b". A backslash at the very end is kept, and a carriage return followed by a line feed gives
    // two spaces.
    const bool written = name[i] == '\\' && i + 1 < name.size() && name[i + 1] == 'n';
    oneLine += written || name[i] == '\n' || name[i] == '\r' ? ' ' : name[i];
    if (written) ++i;
  }
  if (engine::Text* text = nameText.Get()) text->SetText(oneLine);
}

void UINpcListItem::SetQuestIcon(const std::vector<NpcQuestState>& lstQuestState) {
  if (engine::SceneObject* back = questIconBg.Get()) back->SetActive(false);
  engine::SceneObject* marker = uiQuestIcon.Get();
  if (!marker) return;
  std::vector<std::string> questIds;
  questIds.reserve(lstQuestState.size());
  for (const NpcQuestState& quest : lstQuestState) questIds.push_back(quest.quest_id);
  // An empty list is passed on too, so a reused row's marker does not keep the quests of its
  // former NPC.
  WorldMapFace::Get().ShowQuestIcons(*marker, questIds);
}

void UINpcListItem::SetNpcIcon(const std::string& spritePath) {
  InitControl();
  if (UINpcIcon* icon = npcIcon.Get()) icon->Set(spritePath);
}
