#pragma once
// The page's calendar time and its random identifiers: what a save's
// summary stamps and what names a run.
#include <string>

namespace page {

// Date.now(): milliseconds since 1970-01-01 UTC.
double wallClockMs();

// crypto.randomUUID(): a random version 4 UUID in lower case.
std::string randomUuid();

}  // namespace page
