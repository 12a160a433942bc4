/*
 * Checks the page's arguments and hands each storage command to the save folder functions. A load
 * returns an object of keys and texts, a write or removal returns null, and a read of another
 * application returns its text or null. Refusals and disk failures leave as exceptions.
 */
#include "storage_commands.h"

#include <stdexcept>

#include "save_folder.h"
#include "utf8.h"

namespace storage {
namespace {

[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

// The argument record is outside input: anything but a record with a text
// under each expected name is refused before the command touches the disk.
const std::string& textArgument(const nlohmann::json& args, const char* field, const std::string& command) {
  // Without this test an array or null would be reported as a missing field, since find gives
  // end() for anything but an object.
  if (!args.is_object()) fail(command + ": the arguments must be a record");
  auto it = args.find(field);
  if (it == args.end()) fail(command + ": missing the text `" + field + "`");
  if (!it->is_string()) fail(command + ": `" + field + "` must be a text");
  // The reference points into args and holds only as long as args does.
  return it->get_ref<const std::string&>();
}

std::filesystem::path saveFolder(const StorageContext& ctx) {
  // An empty dataDir would otherwise give the relative path "saves", resolved against the working
  // directory.
  if (ctx.dataDir.empty()) fail("there is no per-user data folder for the saves");
  return ctx.dataDir / "saves";
}

// The maker's reverse-domain prefix: this application's identifier up to and
// including its last ".".
std::string makerPrefix(const std::string& appIdentifier) {
  // "a.b.c" gives "a.b."; an identifier without a dot gives an empty prefix, which isOurIdentifier
  // refuses.
  auto dot = appIdentifier.rfind('.');
  return dot == std::string::npos ? std::string() : appIdentifier.substr(0, dot + 1);
}

bool isOurIdentifier(const std::string& id, const std::string& prefix) {
  // The identifier must go on past the prefix: with "a.b.", "a.b." itself is refused.
  if (prefix.size() < 2 || id.size() <= prefix.size() || id.compare(0, prefix.size(), prefix) != 0) return false;
  if (id.size() <= 14 || id.find("..") != std::string::npos) return false;
  // No path separator is in this set, so an accepted identifier stays a single folder name.
  for (char c : id) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// The data folder of another application beside ours.
std::filesystem::path siblingDataFolder(const StorageContext& ctx, const std::string& identifier) {
  // For "/data/x/" the normal form still ends in a separator and has no file name, so one parent
  // step gives "/data/x" and the next "/data". This works on the text alone and resolves no links.
  std::filesystem::path own = ctx.dataDir.lexically_normal();
  if (!own.has_filename()) own = own.parent_path();  // a trailing separator
  return own.parent_path() / identifier;
}

}  // namespace

bool isStorageCommand(const std::string& name) {
  return name == "storage_load" || name == "storage_write" || name == "storage_remove" ||
         name == "storage_read_other";
}

nlohmann::json runStorageCommand(const std::string& name, const nlohmann::json& args, const StorageContext& ctx) {
  if (name == "storage_load") {
    // A load takes no arguments, so null is accepted as well as a record.
    if (!args.is_object() && !args.is_null()) fail(name + ": the arguments must be a record");
    nlohmann::json result = nlohmann::json::object();
    for (auto& [key, text] : loadSaveFolder(saveFolder(ctx))) result[key] = std::move(text);
    return result;
  }
  if (name == "storage_write") {
    const std::string& key = textArgument(args, "key", name);
    const std::string& text = textArgument(args, "text", name);
    writeSaveFile(saveFolder(ctx), key, text, ctx.bounds);
    return nullptr;
  }
  if (name == "storage_remove") {
    const std::string& key = textArgument(args, "key", name);
    removeSaveFile(saveFolder(ctx), key);
    return nullptr;
  }
  if (name == "storage_read_other") {
    const std::string& identifier = textArgument(args, "identifier", name);
    const std::string& key = textArgument(args, "key", name);
    // Tested before the identifier becomes part of a path.
    if (!isOurIdentifier(identifier, makerPrefix(ctx.appIdentifier)))
      fail("not one of our apps: " + printableUtf8(identifier));
    if (key.empty()) fail("an empty key");
    if (ctx.dataDir.empty()) fail("there is no per-user data folder for the saves");
    auto text = readSaveFile(siblingDataFolder(ctx, identifier) / "saves", key);
    // A missing file gives null, while an empty file gives an empty text.
    if (!text) return nullptr;
    return *text;
  }
  fail("not a storage command: " + printableUtf8(name));
}

}  // namespace storage
