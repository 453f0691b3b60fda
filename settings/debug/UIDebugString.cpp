/*
 * Builds the overlay's template and moves a fixed set of text labels between two lists as debug
 * texts arrive. BuildTemplate makes the labels under an inactive pool, Start collects them into
 * lstTextPool, and AddText moves them to lstViewText, which runs from oldest to newest. A pushed
 * record and a direct AddText call take the same path.
 */
#include "settings/debug/UIDebugString.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetwork.h"
#include "ui/framework/UiParts.h"

namespace {
const engine::Vector2 kLineSize{900, 30};
}  // namespace

void UIDebugString::BuildTemplate(engine::SceneObject& root) {
  // The root is inactive until textPool and content are set, because Start reads textPool to find
  // its labels.
  root.SetActive(false);
  auto* overlay = root.AddComponent<UIDebugString>();
  engine::SceneObject* pool = engine::SceneObject::CreateWith<engine::RectTransform>("textPool", root.transform());
  pool->SetActive(false);
  for (int i = 0; i < kTemplateLines; ++i) {
    UiParts::WithoutTouches(UiParts::RichLabel(pool->transform(), "Text" + std::to_string(i), kLineSize, {0, 0}));
  }
  overlay->textPool = engine::Ref<engine::Transform>(pool->transform());
  // The shown lines stand one under the other in their order, the newest
  // last, instead of on one spot.
  engine::SceneObject* content = UiParts::Rect(root.transform(), "content", {kLineSize.x, 0}, {0, 0});
  UiParts::Column(content, 2.0f);
  overlay->content = engine::Ref<engine::Transform>(content->transform());
  root.SetActive(true);
}

const MirelNetworkMethodTable<UIDebugString>& UIDebugString::NetworkMethods() {
  static const MirelNetworkMethodTable<UIDebugString> table = {
      MIREL_NETWORK_METHOD(UIDebugString, On_sc_debug_string_push, AGENTTYPE::FIELD, false),
  };
  return table;
}

void UIDebugString::Start() {
  MirelNetwork::AssignMethod(this);
  registered_ = true;
  lstTextPool.clear();
  if (engine::Transform* pool = textPool.Get()) {
    for (int i = 0; i < pool->childCount(); ++i) {
      if (auto* text = pool->GetChild(i)->sceneObject()->GetComponent<engine::TextBase>()) lstTextPool.emplace_back(text);
    }
  }
}

void UIDebugString::OnDestroy() {
  // Start may not have run, and then there is no registration to take back.
  if (registered_) MirelNetwork::RemoveMethod(this);
}

void UIDebugString::AddText(const std::string& str) {
  engine::Ref<engine::TextBase> line;
  // Unused labels go first. With five labels, texts 1 to 5 empty the pool, and text 6 takes the
  // front of lstViewText, the label that held text 1.
  if (!lstTextPool.empty()) {
    line = lstTextPool.front();
    lstTextPool.erase(lstTextPool.begin());
    if (line && content) line->transform()->SetParent(content.Get(), false);
  } else if (!lstViewText.empty()) {
    line = lstViewText.front();
    lstViewText.erase(lstViewText.begin());
  }
  // A template without any line has nowhere to show the text: it is dropped.
  if (!line) return;
  lstViewText.push_back(line);
  // A reused label is still the first child of content; without this move the newest text would
  // stand at the top.
  line->transform()->SetAsLastSibling();
  line->SetText(str);
}

void UIDebugString::On_sc_debug_string_push(AGENTTYPE, std::int64_t, const KVNF::sc_debug_string_push& record) {
  AddText(record.data());
}

void UIDebugString::Hide() { ReleaseDefault(); }
