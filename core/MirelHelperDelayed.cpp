// The delayed messages of MirelHelper.
#include "core/MirelGetItemMessage.h"
#include "core/MirelHelper.h"
#include "net/connector/records/shared_texts.pb.h"
#include "services/WidgetsFace.h"

void MirelHelper::PushDelayedItemMessage(const std::vector<std::shared_ptr<MirelGetItemMessage>>& messages) {
  for (const auto& m : messages) {
    // The queue shares ownership of the message; a null one is dropped here, since
    // PopDelayedItemMessage calls Show without a test.
    if (m) _delayedItemMessageList.push_back(m);
  }
}

void MirelHelper::PopDelayedItemMessage() {
  std::vector<std::shared_ptr<MirelGetItemMessage>> now;
  // Swapping empties the queue first, so a message that Show pushes waits for the next pop and
  // cannot disturb the loop.
  now.swap(_delayedItemMessageList);
  for (const auto& m : now) m->Show();
}

void MirelHelper::PushDelayedCommonDisplay(const std::vector<const KVNF::CommonDisplay*>& messages) {
  for (const KVNF::CommonDisplay* m : messages) {
    if (m) _delayedCommonDisplayList.push_back(std::make_shared<KVNF::CommonDisplay>(*m));
  }
}

void MirelHelper::PopDelayedCommonDisplay() {
  // Lowered before the empty test, so a pop ends the delay even when nothing was queued.
  isDelayedCommonDisplay_ = false;
  if (_delayedCommonDisplayList.empty()) return;
  std::vector<std::shared_ptr<KVNF::CommonDisplay>> now;
  now.swap(_delayedCommonDisplayList);
  if (mirelMainScene) WidgetsFace::Get().ShowCommonDisplay(now);
}

void MirelHelper::CleanDelayedMessages() {
  _delayedItemMessageList.clear();
  isDelayedCommonDisplay_ = false;
  _delayedCommonDisplayList.clear();
}
