/*
 * Runs the nickname search window, from the typed text to the list of found users. FindUser checks
 * the text and sends the request through the friend list manager; the results come back through
 * SetData, which copies them into parallel vectors, one per shown value. The recycling scroll view
 * then calls BindRow to fill a visible row from those vectors by index. The show and data paths
 * call InitControl first, which does its work once.
 */
#include "features/chat/friends/UIFindUserPopup.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/chat/friends/MirelFriendListManager.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/StringHelpers.h"
#include "util/UISoundType.h"

namespace {

// The title along the top with Close at its right end, the nickname field
// and Find in a row below it, the results under them.
constexpr const char* kFindUserLayout =
    ".: 0.5 0.5 0.5 0.5 0.5 0.5 0 0 640 600\n"
    "TitleText: 0 1 1 1 0.5 1 0 -10 -40 50\n"
    "CloseButton: 1 1 1 1 1 1 -10 -10 50 50\n"
    "NickNameInput: 0 1 0.7 1 0 1 20 -70 -20 50\n"
    "FindButtonGroup: 0.7 1 1 1 0 1 0 -70 -20 50\n"
    "FindButtonGroup/FindButton: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "FindButtonGroup/FindButton/Text: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "ScrollView: 0 0 1 1 0.5 0 0 20 -40 -160\n"
    "EmptyText: 0 0 1 1 0.5 0.5 0 -40 -40 -160\n";

}  // namespace

// Creates the parts and stores them in the popup; texts and listeners wait for InitControl. The
// names given here must match the paths in the layout table, which places the parts at the end.
void UIFindUserPopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({640, 600});
  UIFindUserPopup* popup = root.AddComponent<UIFindUserPopup>();
  engine::Transform* t = root.transform();
  UITheme::Paint(root, UITheme::kSocialPanel);
  // A clear button over the whole screen behind the popup: a touch outside closes it.
  popup->_backgroundButton = UiParts::Button(t, "BackgroundButton", {1920, 1080}, {0, 0}, {0, 0, 0, 0});
  // As first sibling it lies under the other parts, so it gets just the touches they do not take.
  popup->_backgroundButton->transform()->SetAsFirstSibling();
  popup->_titleText = UITheme::TypedLarge(UiParts::MarkupLabel(t, "TitleText"));
  popup->_closeButton = UITheme::ButtonLook(UiParts::TextButton(t, "CloseButton", UITheme::kPartSize));
  // The field's image takes the tap that focuses it; its labels show what
  // is typed.
  popup->_input = UiParts::InputField(t, "NickNameInput", {408, 50}, {0, 0});
  engine::SceneObject* group = UiParts::Rect(t, "FindButtonGroup");
  popup->_findButtonGroup = group;
  popup->_findButton =
      UITheme::ButtonLook(UiParts::TextButton(group->transform(), "FindButton", UITheme::kPartSize));
  popup->_emptyText = UITheme::TypedLarge(UiParts::MarkupLabel(t, "EmptyText"));
  engine::Transform* content = nullptr;
  popup->_scrollRect = UiParts::ClampedScrollArea(t, "ScrollView", {600, 450}, {0, 0}, &content);
  engine::SceneObject* row = UIFindUserListItem::Build(content);
  engine::RectTransform::Of(row)->SetSizeDelta({600, 90});
  popup->_rowTemplate = row->GetComponent<UIFindUserListItem>();
  std::string error;
  // A layout that fails is logged and the template is still returned, so a mistyped row shows up
  // as a warning and misplaced parts.
  if (!engine::RectLayout::ApplyAll(*t, kFindUserLayout, &error)) engine::Log::Warning("UIFindUserPopup", "{}", error);
}

UIFindUserPopup::UIFindUserPopup() = default;
UIFindUserPopup::~UIFindUserPopup() = default;

void UIFindUserPopup::InitControl() {
  // Running twice would add the listeners again, and one click would then search or close twice.
  if (_isInit) return;
  _isInit = true;
  if (_scrollRect && _rowTemplate) {
    // The template row gives the scroll view its measure and stays hidden itself; the rows on
    // screen are built anew by the clone function below.
    _rowTemplate->sceneObject()->SetActive(false);
    _scrollView = RecyclingRows::Vertical<UIFindUserListItem>(
        _scrollRect.Get(), _rowTemplate->sceneObject(),
        [this](int index, UIFindUserListItem* row) { BindRow(index, row); },
        {.clone = [](engine::Transform* parent) { return UIFindUserListItem::Build(parent); }, .measureCorners = true});
  }
  // Listeners reach the popup through this Ref, so a click after its end finds null and does
  // nothing.
  const engine::Ref<UIFindUserPopup> self(this);
  // The close button and the clear background do the same thing, and either may be absent.
  for (engine::Button* close : {_closeButton.Get(), _backgroundButton.Get()}) {
    if (!close) continue;
    EngineEventExtensions::AddListener(close->onClick, [self] {
      if (UIFindUserPopup* popup = self.Get()) popup->Hide();
    }, UISoundType::PopupClose);
  }
  UiParts::Write(_titleText.Get(), "UI_chat_search");
  if (engine::InputField* input = _input.Get()) input->SetCharacterLimit(kNickNameLimit);
  UiParts::Write(_emptyText.Get(), "UI_chat_search_empty");
  UiParts::Show(_emptyText ? _emptyText->sceneObject() : nullptr, false);
  if (engine::Button* find = _findButton.Get()) {
    UiParts::Write(UiParts::CaptionOf(find), "UI_chat_search_find");
    EngineEventExtensions::AddListener(find->onClick, [self] {
      if (UIFindUserPopup* popup = self.Get()) popup->OnClickFind();
    }, UISoundType::MatchingMade);
  }
}

// Opens the popup fresh: the rows and all five vectors are emptied together, since they share one
// index. The argument is not used.
void UIFindUserPopup::Show(bool) {
  InitControl();
  if (_scrollView) _scrollView->Clear();
  _guids.clear();
  _nickNames.clear();
  _guildNames.clear();
  _levels.clear();
  _cultures.clear();
  Show();
}

// Moves the popup to the end of its siblings, in front of them, and shows the empty text until
// SetData brings users.
void UIFindUserPopup::Show() {
  InitControl();
  sceneObject()->transform()->SetAsLastSibling();
  sceneObject()->SetActive(true);
  UiParts::Show(_emptyText ? _emptyText->sceneObject() : nullptr, true);
  EngineEventExtensions::Play(UISoundType::WindowOpen);
}

// The results are kept while hidden; Show(bool) is what drops them.
void UIFindUserPopup::Hide() { sceneObject()->SetActive(false); }

bool UIFindUserPopup::IsShow() const { return sceneObject()->activeSelf(); }

bool UIFindUserPopup::IsEmptyTextShown() const { return _emptyText && _emptyText->sceneObject()->activeSelf(); }

void UIFindUserPopup::OnClickFind() {
  engine::InputField* input = _input.Get();
  // The field is cleared after an accepted search. A refused text stays, so the player can correct
  // it.
  if (input && FindUser(input->text())) input->SetText("");
}

void UIFindUserPopup::Message(const char* key) {
  UIFrameworkFace::MessageBox box;
  box.text = StringsFace::Text(key);
  UIFrameworkFace::Get().Show(std::move(box));
}

// Returns true once the text has passed the checks, without waiting for an answer; false means a
// message was shown and nothing was sent.
bool UIFindUserPopup::FindUser(const std::string& nickName) {
  const std::string trimmed(StringHelpers::Trim(nickName));
  // The text as typed is counted (in characters, not bytes); only what is
  // sent is trimmed.
  int length = 0;
  // Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx). "é" is the two bytes
  // C3 A9: C3 counts, A9 does not, giving one character. "  ab  " counts as 6 though "ab" is sent.
  for (unsigned char c : nickName) length += (c & 0xC0) != 0x80;
  if (length == 0) {
    Message("charCreate_UI_makename");
    return false;
  }
  if (length == 1) {
    Message("charCreate_UI_need2text");
    return false;
  }
  if (length > kNickNameLimit) {
    Message("charCreate_UI_minname12");
    return false;
  }
  // Blanks alone would send an empty name: they count as no name.
  if (trimmed.empty()) {
    Message("charCreate_UI_makename");
    return false;
  }
  if (MirelFriendListManager* manager = MirelFriendListManager::Get())
    manager->SendFriendListReq(MirelFriendListManager::kListFindUser, trimmed);
  if (!IsShow()) Show();
  return true;
}

// Takes over a whole answer, replacing the previous one. The values are copied because the
// manager's records are pooled and may be reused for other users later.
void UIFindUserPopup::SetData(const std::vector<Slot>& loginPCSlotList) {
  InitControl();
  UiParts::Write(_titleText.Get(), "UI_chat_search");
  _guids.clear();
  _nickNames.clear();
  _guildNames.clear();
  _levels.clear();
  _cultures.clear();
  // Returns before the padding below, so an empty result shows the text and no filler rows.
  if (loginPCSlotList.empty()) {
    if (_scrollView) _scrollView->Clear();
    UiParts::Show(_emptyText ? _emptyText->sceneObject() : nullptr, true);
    return;
  }
  for (const Slot& slot : loginPCSlotList) {
    const KVNF::LoginPCSlot& record = slot->record();
    _guids.push_back(record.guid());
    _nickNames.push_back(record.create_data().pc_name());
    _guildNames.push_back(record.data().guild_name());
    _levels.push_back(record.data().level());
    _cultures.push_back(record.data());
  }
  while (static_cast<int>(_levels.size()) < DUMMY_SLOT_COUNT) _levels.push_back(EMPTY_SLOT_LEVEL);
  UiParts::Show(_emptyText ? _emptyText->sceneObject() : nullptr, false);
  // The level vector sets the row count. It alone was padded with EMPTY_SLOT_LEVEL up to
  // DUMMY_SLOT_COUNT, so a short result still fills the window, and the other vectors may be
  // shorter than it.
  if (_scrollView) _scrollView->MakeList(static_cast<int>(_levels.size()));
  UiParts::Show(_findButtonGroup.Get(), true);
}

// Called by the scroll view whenever a row is to show an index. Reads are bounds-checked, since an
// index can lie past the end of the unpadded vectors.
void UIFindUserPopup::BindRow(int index, UIFindUserListItem* row) {
  if (!row || index < 0) return;
  auto at = [index](const std::vector<std::string>& list) {
    return index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : std::string();
  };
  const int level = index < static_cast<int>(_levels.size()) ? _levels[static_cast<std::size_t>(index)] : 0;
  // A filler index has no name, guid or culture behind it, so it must leave before those are read.
  if (level == EMPTY_SLOT_LEVEL) {
    row->SetEmpty(true);
    return;
  }
  row->SetData(at(_nickNames), level, at(_guildNames), at(_guids),
               index < static_cast<int>(_cultures.size()) ? _cultures[static_cast<std::size_t>(index)]
                                                          : KVNF::LoginSlotData::default_instance());
}
