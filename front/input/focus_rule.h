#pragma once
// Which keys belong to the page rather than the game: typing in a text
// field, choosing in a list, following a link, pressing a page button. On
// the game's own controls only the keys that press or leave a button are
// the page's; the game keeps the rest (the arrows walk on).
#include <string_view>

#include "page/keys.h"

namespace input {

bool belongsToPage(const page::KeyEvent& event, std::string_view keyName);

}  // namespace input
