#include "settings/debug/UIDebugString.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetwork.h"

void UIDebugString::BuildTemplate(engine::SceneObject& root) {
  root.SetActive(false);
  auto* overlay = root.AddComponent<UIDebugString>();
  engine::SceneObject* pool = engine::SceneObject::CreateWith<engine::RectTransform>("textPool", root.transform());
  pool->SetActive(false);
  for (int i = 0; i < kTemplateLines; ++i) {
    engine::SceneObject* line =
        engine::SceneObject::CreateWith<engine::RectTransform>("Text" + std::to_string(i), pool->transform());
    line->AddComponent<engine::RichTextLabel>()->SetRaycastTarget(false);
  }
  overlay->textPool = engine::Ref<engine::Transform>(pool->transform());
  overlay->content = engine::Ref<engine::Transform>(
      engine::SceneObject::CreateWith<engine::RectTransform>("content", root.transform())->transform());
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
  if (registered_) MirelNetwork::RemoveMethod(this);
}

void UIDebugString::AddText(const std::string& str) {
  engine::Ref<engine::TextBase> line;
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
  line->transform()->SetAsLastSibling();
  line->SetText(str);
}

void UIDebugString::On_sc_debug_string_push(AGENTTYPE, std::int64_t, const KVNF::sc_debug_string_push& record) {
  AddText(record.data());
}

void UIDebugString::Hide() { ReleaseDefault(); }
