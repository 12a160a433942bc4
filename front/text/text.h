#pragma once
// Every player-facing text, looked up by dotted key ("combat.victory.won")
// in the current language's table with English behind it, its plural form
// chosen by the parameter "count" and its placeholders filled from named
// parameters. Lookups never fail: a missing key speaks as the key.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/languages.h"
#include "text/node.h"
#include "text/params.h"
#include "text/placeholders.h"

namespace text {

// The text at key, filled; the key itself when the key holds neither a
// text nor a plural object.
std::string text(std::string_view key, const Params& params = {});
// The text at family.key, filled; the key alone (not the path) when
// absent. For names that come from data and enumeration member names.
std::string textOr(std::string_view family, std::string_view key, const Params& params = {});
// The text at family.key, filled, or nothing when absent.
std::optional<std::string> tryText(std::string_view family, std::string_view key, const Params& params = {});

// The raw node at path in the current table, else in English's; null when
// absent from both. A present empty text is a text.
const Node* textNode(std::string_view path);
// The list at path, or an empty list when the node there is not a list.
std::vector<std::string> textList(std::string_view path);
std::vector<std::string> textListFor(std::string_view family, std::string_view key);
// The member names of English's node at path (a list's positions as
// "0", "1", ...); empty for a text or an absent node.
std::vector<std::string> textKeys(std::string_view path);
// The key under path whose text is exactly text: the current language
// first, then English, then the further languages, each in table order.
// The text itself when none has it.
std::string textKeyOf(std::string_view path, std::string_view text);
// Whether text fits the key's template: its literal pieces in order, each
// placeholder standing for at least one character; both sides trimmed.
bool textMatches(std::string_view key, std::string_view text);
// "a", "a and b", "a, b and c" (no comma before the last joiner).
std::string joinList(const std::vector<std::string>& items);

}  // namespace text
