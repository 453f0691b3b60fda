/*
 * Gives servant tests an observer registry and reply modules of their own, feeds replies to those
 * modules directly and reads back the messages shown. The constructor swaps the registry in and
 * the destructor puts the earlier one back, so one bed should end before the next begins.
 */
#include "features/servants/testing/ServantTestBed.h"

#include <google/protobuf/message.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/RectTransform.h"
#include "features/servants/model/ServantClasses.h"
#include "features/servants/model/ServantMain.h"
#include "net/session/NetworkMain.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "ui/framework/testing/SampleBundleLayout.h"

using Core::DataObserver::DataObserver;
using Core::DataObserver::DataObserverRegistry;

// The current registry is saved before the body installs the new one.
ServantTestBed::ServantTestBed() : previous_(DataObserverRegistry::Load()) {
  auto registry = std::make_shared<DataObserverRegistry>();
  ServantClasses::AddDataObserverClasses(*registry);
  DataObserverRegistry::Install(registry);
  // The reset needs the new registry to be installed already.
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
  // A reply type without registered modules is ignored.
  if (!modules) return;
  for (Network::IProtocol* module : *modules) module->Receive(0, reply);
}

std::vector<std::string> ServantTestBed::TopMessages() const {
  std::vector<std::string> texts;
  for (const std::string& call : hud.calls) {
    // The prefix has 15 characters; leaving out 16 in total also drops the closing bracket.
    if (!call.starts_with("OpenTopMessage(")) continue;
    // "OpenTopMessage(text,3,100)": the text before the last two arguments.
    const std::string inner = call.substr(15, call.size() - 16);
    // Searching from the end keeps commas within the text: "a, b,3,100" gives "a, b".
    const auto last = inner.rfind(',');
    const auto secondLast = last == std::string::npos ? last : inner.rfind(',', last - 1);
    texts.push_back(secondLast == std::string::npos ? inner : inner.substr(0, secondLast));
  }
  return texts;
}

engine::SceneObject* ServantTestBed::BuildShown(const std::string& name,
                                                const std::function<void(engine::SceneObject& root)>& build) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>(name);
  // The root stays inactive while it is built, so it is activated with its content already in
  // place.
  root->SetActive(false);
  build(*root);
  root->SetActive(true);
  return root;
}

bool ServantTestBed::ApplySampleLayout(engine::SceneObject& root, const std::string& templateName) {
  return ui_test::SampleBundleLayout::Apply(root, templateName);
}
