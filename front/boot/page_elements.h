#pragma once
// Finding the page's fixed elements as the boot needs them.
#include <optional>
#include <string_view>

#include "page/document.h"

namespace boot {

// The nearest element around the element of that id (or the element
// itself) that carries the class; nothing when there is none.
std::optional<page::Element> enclosing(std::string_view id, std::string_view className);

}  // namespace boot
