#include "features/servants/testing/ServantTestBed.h"

#include <google/protobuf/message.h>

#include <filesystem>

#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/ui/RectLayout.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/RectTransform.h"
#include "features/servants/model/ServantClasses.h"
#include "features/servants/model/ServantMain.h"
#include "net/session/NetworkMain.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"

using Core::DataObserver::DataObserver;
using Core::DataObserver::DataObserverRegistry;

ServantTestBed::ServantTestBed() : previous_(DataObserverRegistry::Load()) {
  auto registry = std::make_shared<DataObserverRegistry>();
  ServantClasses::AddDataObserverClasses(*registry);
  DataObserverRegistry::Install(registry);
  DataObserver::Reset();
  ServantClasses::RegisterModules();
  Data::Servant::Main::ClearCaches();
}

ServantTestBed::~ServantTestBed() {
  Data::Servant::Main::ClearCaches();
  engine::testing::LogCapture quiet;  // a reset without registry logs its error
  DataObserverRegistry::Install(previous_);
  DataObserver::Reset();
}

void ServantTestBed::Deliver(const google::protobuf::Message& reply) {
  const auto* modules = Network::Main::Find(AGENTTYPE::FIELD, reply.GetDescriptor());
  if (!modules) return;
  for (Network::IProtocol* module : *modules) module->Receive(0, reply);
}

std::vector<std::string> ServantTestBed::TopMessages() const {
  std::vector<std::string> texts;
  for (const std::string& call : hud.calls) {
    if (!call.starts_with("OpenTopMessage(")) continue;
    // "OpenTopMessage(text,3,100)": the text before the last two arguments.
    const std::string inner = call.substr(15, call.size() - 16);
    const auto last = inner.rfind(',');
    const auto secondLast = last == std::string::npos ? last : inner.rfind(',', last - 1);
    texts.push_back(secondLast == std::string::npos ? inner : inner.substr(0, secondLast));
  }
  return texts;
}

engine::SceneObject* ServantTestBed::BuildShown(const std::string& name,
                                                const std::function<void(engine::SceneObject& root)>& build) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>(name);
  root->SetActive(false);
  build(*root);
  root->SetActive(true);
  return root;
}

namespace {

// The layout lines of the named template in the sample bundle set, one a line.
std::string SampleLayoutLines(const std::string& templateName) {
  const auto text = engine::Files::ReadText(std::filesystem::path(MIREL_BUNDLEPACKER_SAMPLE_DIR) / "patchset.json");
  if (!text) return {};
  const std::size_t entry = text->find("\"name\": \"" + templateName + "\"");
  const std::size_t open = entry == std::string::npos ? entry : text->find('[', text->find("\"layout\"", entry));
  const std::size_t close = open == std::string::npos ? open : text->find(']', open);
  if (close == std::string::npos) return {};
  std::string layout;
  for (std::size_t at = text->find('"', open); at < close; at = text->find('"', at + 1)) {
    const std::size_t end = text->find('"', at + 1);
    layout += text->substr(at + 1, end - at - 1) + "\n";
    at = end;
  }
  return layout;
}

}  // namespace

bool ServantTestBed::ApplySampleLayout(engine::SceneObject& root, const std::string& templateName) {
  const std::string layout = SampleLayoutLines(templateName);
  std::string error;
  return !layout.empty() && engine::RectLayout::ApplyAll(*root.transform(), layout, &error);
}
