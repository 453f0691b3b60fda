#pragma once

#include <string_view>

// The template builders of the plate pieces, named like their widgets:
// "UIActorHeadNickname", "UIActorHeadGauge", "UIActorHeadGroggy",
// "UIActorHeadPrivateShop" and "UIActorHeadInfoIcon". The piece templates
// in the bundles ("GUI/Templates/Common/<name>.template") name them.
class HeadInfoTemplates {
 public:
  static constexpr std::string_view kBuilders[5] = {"UIActorHeadNickname", "UIActorHeadGauge", "UIActorHeadGroggy",
                                                    "UIActorHeadPrivateShop", "UIActorHeadInfoIcon"};
  // Idempotent.
  static void Register();
};
