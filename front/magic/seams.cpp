/*
 * Keeps the one Seams table, created on first use and replaced by a fresh one in the reset hook.
 */
#include "magic/seams.h"

#include "core/global_reset.h"

namespace magic {

namespace {
Seams& table() {
  static Seams t;
  return t;
}
const core::ResetHook kReset([] { table() = Seams(); });
}  // namespace

Seams& seams() { return table(); }

}  // namespace magic
