/*
 * Shares one pool of left-list records, built on first use.
 */
#include "ui/hud/menu/DataUIMessageLeft.h"

namespace UI::Message {

ClassPool<DataUIMessageLeft>& DataUIMessageLeft::Pool() {
  static ClassPool<DataUIMessageLeft> pool;
  return pool;
}

}  // namespace UI::Message
