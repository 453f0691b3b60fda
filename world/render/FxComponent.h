#pragma once

// Which effect looks an effect uses.
struct FxComponent {
  bool UseDissolve = false;
  bool UseIce = true;
};
