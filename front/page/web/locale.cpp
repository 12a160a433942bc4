#include <emscripten.h>
#include <emscripten/val.h>

#include <string>

#include "page/locale.h"

using emscripten::val;

// The display-name service is created once; a page without one, or a tag
// it rejects (it throws on malformed tags), gives no name.
EM_JS(int, av_language_display_name, (const char* tag), {
  if (Module.avLanguageNames === undefined) {
    Module.avLanguageNames = null;
    try {
      if (typeof Intl === "object" && typeof Intl.DisplayNames === "function")
        Module.avLanguageNames = new Intl.DisplayNames([], {type : "language"});
    } catch (e) {
      Module.avLanguageNames = null;
    }
  }
  if (!Module.avLanguageNames) return 0;
  try {
    const name = Module.avLanguageNames.of(UTF8ToString(tag));
    if (typeof name !== "string" || name === "") return 0;
    Module.avLanguageName = name;
    return 1;
  } catch (e) {
    return 0;
  }
});

namespace page {

std::string preferredLanguage() {
  val nav = val::global("navigator");
  if (nav.isUndefined() || nav.isNull()) return "";
  val lang = nav["language"];
  return lang.isString() ? lang.as<std::string>() : "";
}

std::optional<std::string> languageDisplayName(std::string_view tag) {
  std::string owned(tag);
  if (owned.find('\0') != std::string::npos) return std::nullopt;
  if (!av_language_display_name(owned.c_str())) return std::nullopt;
  return val::module_property("avLanguageName").as<std::string>();
}

int compareText(std::string_view a, std::string_view b) {
  static val collator = val::global("Intl")["Collator"].new_();
  return collator.call<int>("compare", std::string(a), std::string(b));
}

}  // namespace page
