/*
 * Runs the work list first in, first out, until visits queue nothing more.
 */
#include "saves/graph_prune.h"

namespace saves {

void GraphPruner::drain() {
  while (!work_.empty()) {
    Work w = work_.front();
    work_.pop_front();
    if (w.entry)
      w.entry->prune(w.object, *this);
    else
      w.visit(w.object, *this);
  }
}

}  // namespace saves
