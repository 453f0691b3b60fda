#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"

// One tab: its toggle, a notice icon (shown when enabled with the notice on)
// and its label.
class UIToggleTab : public engine::Behaviour {
 public:
  engine::Ref<engine::Toggle> m_Toggle;
  bool m_isNotice = false;
  engine::Ref<engine::Image> m_NoticeIcon;
  engine::Ref<engine::RichTextLabel> m_TabText;

  engine::Toggle* Toggle() const { return m_Toggle.Get(); }
  bool isNoticeOn() const { return m_isNotice; }
  // Only the flag; the icon follows at the next enable.
  void SetIsNoticeOn(bool value) { m_isNotice = value; }
  engine::RichTextLabel* TabText() const { return m_TabText.Get(); }

 protected:
  void OnEnable() override {
    if (engine::Image* icon = m_NoticeIcon.Get()) icon->SetEnabled(m_isNotice);
  }
};
