/*
 * Reads and writes two store flags, keeping no copy here, so a read goes back through the store
 * helper.
 */
#include "saves/status_flags.h"

#include <string>

#include "saves/json_store.h"

namespace saves {
namespace {

bool readFlag(std::string_view key) {
  auto v = readJson(std::string(key));
  // The type is tested first because get<bool>() throws on a number or text.
  return v && v->is_boolean() && v->get<bool>();
}

}  // namespace

bool StatusFlags::crashed() { return readFlag(kCrashedKey); }
void StatusFlags::setCrashed(bool on) { writeJson(std::string(kCrashedKey), on); }
bool StatusFlags::introHeard() { return readFlag(kIntroHeardKey); }
void StatusFlags::setIntroHeard(bool on) { writeJson(std::string(kIntroHeardKey), on); }

}  // namespace saves
