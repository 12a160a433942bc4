/*
 * Detects a screen reader in two ways and wraps a speech-dispatcher connection as the Orca
 * backend. The session bus is asked first, and the process list is read only when the bus says no
 * or gives no answer. The result is handed to the backend at construction and decides whether it
 * reports itself available; its text goes through a SpeechdConnection that initialize opens.
 */
#include "speech/linux/screen_reader.h"

#include <gio/gio.h>

#include <fstream>
#include <string>

namespace speech::linuxos {

std::optional<bool> accessibilityBusSaysScreenReader() {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (bus == nullptr) {
    if (error) g_error_free(error);
    return std::nullopt;
  }
  // The no-auto-start flag keeps this question from launching the accessibility service, and the
  // 500 ms limit bounds how long a silent service can hold up the caller.
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", "org.a11y.Status", "ScreenReaderEnabled"), G_VARIANT_TYPE("(v)"),
      G_DBUS_CALL_FLAGS_NO_AUTO_START, 500, nullptr, &error);
  g_object_unref(bus);
  if (reply == nullptr) {
    if (error) g_error_free(error);
    return std::nullopt;
  }
  // The property value arrives boxed in a variant, so it is unpacked in two steps. A value that is
  // not a boolean leaves the answer empty instead of counting as false.
  GVariant* boxed = nullptr;
  g_variant_get(reply, "(v)", &boxed);
  std::optional<bool> enabled;
  if (boxed && g_variant_is_of_type(boxed, G_VARIANT_TYPE_BOOLEAN)) enabled = g_variant_get_boolean(boxed) != FALSE;
  if (boxed) g_variant_unref(boxed);
  g_variant_unref(reply);
  return enabled;
}

bool orcaProcessRunning(const std::filesystem::path& proc) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(proc, ec)) {
    const std::string pid = entry.path().filename().string();
    // Process folders have all-digit names: "1234" is looked into, "meminfo" is skipped.
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream comm(entry.path() / "comm");
    std::string name;
    // A process that ended during the scan leaves nothing to read and is passed over. getline
    // drops the line end, so the whole name is compared.
    if (std::getline(comm, name) && name == "orca") return true;
  }
  return false;
}

bool screenReaderRunning() { return accessibilityBusSaysScreenReader().value_or(false) || orcaProcessRunning(); }

namespace {

class OrcaBackend : public Backend {
 public:
  OrcaBackend(bool running, SpeechdOptions options) : running_(running), connection_(std::move(options)) {}
  // Availability is a snapshot from construction, so seeing a change takes a new backend. No voice
  // or rate features are reported, in keeping with the setters below that fail.
  uint32_t features() override {
    return (running_ ? feature::kAvailable : 0u) | feature::kIsSpeaking | feature::kStop;
  }
  Status initialize() override { return connection_.open(); }
  Result<std::string> name() override { return Result<std::string>::of("Orca"); }
  Status speak(const std::string& text, bool interrupt) override { return connection_.say(text, interrupt); }
  Status output(const std::string& text, bool interrupt) override { return connection_.say(text, interrupt); }
  Status stop() override { return connection_.stop(); }
  Result<bool> isSpeaking() override { return Result<bool>::of(connection_.speaking()); }
  Status setRate(double) override { return Status::fail("not offered"); }
  Status setPitch(double) override { return Status::fail("not offered"); }
  Status setVolume(double) override { return Status::fail("not offered"); }
  Status refreshVoices() override { return Status::fail("not offered"); }
  Result<std::vector<LibraryVoice>> voices() override { return Result<std::vector<LibraryVoice>>::fail("not offered"); }
  Result<LibraryVoice> currentVoice() override { return Result<LibraryVoice>::fail("not offered"); }
  Status setVoice(const LibraryVoice&) override { return Status::fail("not offered"); }

 private:
  bool running_;
  SpeechdConnection connection_;
};

}  // namespace

std::unique_ptr<Backend> makeOrcaBackend(bool running, SpeechdOptions options) {
  // Replaces whatever connection name the caller's options carried, in this copy only.
  options.connectionName = "screen-reader";
  return std::make_unique<OrcaBackend>(running, std::move(options));
}

}  // namespace speech::linuxos
