#pragma once

#include "ui/framework/UIWindow.h"

// A component that download notice templates carry. It holds nothing and
// does nothing, at start or in any frame.
class UIDownloadNoticePopup : public UIWindow {};
