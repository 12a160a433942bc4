/*
 * Speaks through libspeechd and works out whether speech is still going on by comparing message
 * ids. Saying a text raises the highest id sent, while end and cancel notices, arriving on another
 * thread, raise the highest id finished. Both marks live in a shared State that the notice handler
 * finds by client id in a table guarded by a mutex. A connection must be opened before it is used,
 * and its destructor closes it and removes its table entry.
 */
#include "speech/linux/speechd_backend.h"

#include <speech-dispatcher/libspeechd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <atomic>
#include <map>
#include <mutex>

namespace speech::linuxos {

// Notices arrive on libspeechd's own thread and name the connection only by
// its client id, so each open connection is found through this table.
struct SpeechdConnection::State {
  // Null until open succeeds; the methods that check for a connection look at this.
  SPDConnection* connection = nullptr;
  // The highest message id sent, beside the highest one ended or cancelled below. Both start at 0,
  // so a fresh connection counts as silent.
  std::atomic<uint64_t> lastSaid{0};
  std::atomic<uint64_t> lastFinished{0};
};

namespace {

std::mutex registryMutex;
// Entries are weak so that the table does not keep a State alive after its connection is gone.
std::map<size_t, std::weak_ptr<SpeechdConnection::State>>& registry() {
  static std::map<size_t, std::weak_ptr<SpeechdConnection::State>> table;
  return table;
}

void onFinished(size_t messageId, size_t clientId, SPDNotificationType) {
  std::shared_ptr<SpeechdConnection::State> state;
  {
    // The lock covers only the lookup. The shared pointer taken here keeps the State alive for the
    // rest of the handler, even if its connection is destroyed meanwhile.
    std::lock_guard lock(registryMutex);
    auto it = registry().find(clientId);
    if (it != registry().end()) state = it->second.lock();
  }
  if (!state) return;
  uint64_t id = messageId;
  uint64_t seen = state->lastFinished.load();
  // Raises the mark but never lowers it: with 7 stored, a late notice for 5 changes nothing. A
  // failed exchange reloads seen, so the comparison is made again with the current value.
  while (id > seen && !state->lastFinished.compare_exchange_weak(seen, id)) {
  }
}

void onBegin(size_t, size_t, SPDNotificationType) {}

// Maps 0..1 onto speech-dispatcher's -100..100: 0 gives -100, 0.5 gives 0, 0.75 gives 50. Values
// outside the range are clamped first.
int scaled(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 200.0 - 100.0)); }

Status check(int result, const char* what) {
  return result < 0 ? Status::fail(std::string(what) + " was refused by speech-dispatcher") : Status::ok();
}

}  // namespace

SpeechdConnection::SpeechdConnection(SpeechdOptions options)
    : options_(std::move(options)), state_(std::make_shared<State>()) {}

SpeechdConnection::~SpeechdConnection() {
  if (!state_->connection) return;
  // Read before closing, because spd_close frees the connection that holds the id.
  int clientId = spd_get_client_id(state_->connection);
  spd_close(state_->connection);
  // Taken only after the close, so that a notice handler waiting for this mutex cannot hold up the
  // closing.
  std::lock_guard lock(registryMutex);
  registry().erase(static_cast<size_t>(clientId));
}

bool SpeechdConnection::isOpen() const { return state_->connection != nullptr; }

Status SpeechdConnection::open() {
  if (state_->connection) return Status::ok();
  char* error = nullptr;
  SPDConnectionAddress address{};
  SPDConnectionAddress* where = nullptr;
  // A local copy gives the address a writable string, which has to live until spd_open2 returns.
  std::string socket = options_.socketPath;
  if (!socket.empty()) {
    address.method = SPD_METHOD_UNIX_SOCKET;
    address.unix_socket_name = socket.data();
    where = &address;
  }
  // Threaded mode is what makes notices arrive. The default address may start the daemon; an
  // explicit socket path may not, so a missing daemon there is an error.
  SPDConnection* connection = spd_open2(options_.clientName.c_str(), options_.connectionName.c_str(), nullptr,
                                        SPD_MODE_THREADED, where, where == nullptr ? 1 : 0, &error);
  if (connection == nullptr) {
    std::string why = error ? error : "speech-dispatcher is not reachable";
    free(error);
    return Status::fail(why);
  }
  free(error);
  // The handlers are in place before the notices are switched on, so none can arrive without one.
  connection->callback_begin = onBegin;
  connection->callback_end = onFinished;
  // A cancelled message counts as finished; otherwise speaking would stay true after a stop.
  connection->callback_cancel = onFinished;
  spd_set_notification_on(connection, SPD_BEGIN);
  spd_set_notification_on(connection, SPD_END);
  spd_set_notification_on(connection, SPD_CANCEL);
  state_->connection = connection;
  std::lock_guard lock(registryMutex);
  // Until this entry exists, the handler finds no State for the client id and ignores the notice.
  registry()[static_cast<size_t>(spd_get_client_id(connection))] = state_;
  return Status::ok();
}

Status SpeechdConnection::say(const std::string& text, bool interrupt) {
  if (!state_->connection) return Status::fail("not connected to speech-dispatcher");
  // Cancelling comes before the new text is sent, so the new message is not cancelled with the old
  // ones.
  if (interrupt) spd_cancel(state_->connection);
  int id = spd_say(state_->connection, SPD_TEXT, text.c_str());
  if (id < 0) return Status::fail("speech-dispatcher refused the text");
  uint64_t said = static_cast<uint64_t>(id);
  uint64_t seen = state_->lastSaid.load();
  while (said > seen && !state_->lastSaid.compare_exchange_weak(seen, said)) {
  }
  return Status::ok();
}

Status SpeechdConnection::stop() {
  if (!state_->connection) return Status::fail("not connected to speech-dispatcher");
  return check(spd_cancel(state_->connection), "stop");
}

// With messages 4 and 5 sent, the end of 4 leaves 5 > 4, still speaking; the end of 5 makes the
// marks equal. A message that ends before say has recorded its id also compares as finished.
bool SpeechdConnection::speaking() const { return state_->lastSaid.load() > state_->lastFinished.load(); }

// The setters take 0..1 and need an open connection; the service initializes a backend before it
// sets anything.
Status SpeechdConnection::setRate(double v) { return check(spd_set_voice_rate(state_->connection, scaled(v)), "the rate"); }
Status SpeechdConnection::setPitch(double v) { return check(spd_set_voice_pitch(state_->connection, scaled(v)), "the pitch"); }
Status SpeechdConnection::setVolume(double v) { return check(spd_set_volume(state_->connection, scaled(v)), "the volume"); }

Result<std::vector<LibraryVoice>> SpeechdConnection::voices() {
  if (!state_->connection) return Result<std::vector<LibraryVoice>>::fail("not connected to speech-dispatcher");
  SPDVoice** list = spd_list_synthesis_voices(state_->connection);
  if (list == nullptr) return Result<std::vector<LibraryVoice>>::fail("speech-dispatcher listed no voices");
  std::vector<LibraryVoice> out;
  // The list ends with a null pointer. The strings are copied out because free_spd_voices releases
  // them together with the list.
  for (SPDVoice** v = list; *v != nullptr; ++v) {
    std::string name = (*v)->name ? (*v)->name : "";
    // The name also serves as the id, since speech-dispatcher selects a synthesis voice by its
    // name.
    out.push_back({name, (*v)->language ? (*v)->language : "", name});
  }
  free_spd_voices(list);
  return Result<std::vector<LibraryVoice>>::of(std::move(out));
}

Status SpeechdConnection::setVoice(const std::string& name) {
  return check(spd_set_synthesis_voice(state_->connection, name.c_str()), "the voice");
}

namespace {

class SpeechDispatcherBackend : public Backend {
 public:
  explicit SpeechDispatcherBackend(SpeechdOptions options) : connection_(std::move(options)) {}
  // A fixed set that does not depend on the daemon being reachable; only initialize finds that
  // out.
  uint32_t features() override { return speechDispatcherFeatures(); }
  Status initialize() override { return connection_.open(); }
  Result<std::string> name() override { return Result<std::string>::of("Speech Dispatcher"); }
  Status speak(const std::string& text, bool interrupt) override { return connection_.say(text, interrupt); }
  Status output(const std::string& text, bool interrupt) override { return connection_.say(text, interrupt); }
  Status stop() override { return connection_.stop(); }
  Result<bool> isSpeaking() override { return Result<bool>::of(connection_.speaking()); }
  Status setRate(double v) override { return connection_.setRate(v); }
  Status setPitch(double v) override { return connection_.setPitch(v); }
  Status setVolume(double v) override { return connection_.setVolume(v); }
  Status refreshVoices() override { return Status::ok(); }
  Result<std::vector<LibraryVoice>> voices() override { return connection_.voices(); }
  Result<LibraryVoice> currentVoice() override { return Result<LibraryVoice>::fail("not offered"); }
  Status setVoice(const LibraryVoice& voice) override { return connection_.setVoice(voice.id); }

 private:
  SpeechdConnection connection_;
};

}  // namespace

uint32_t speechDispatcherFeatures() {
  // Current voice and voice refresh are left out, so the service does not ask this backend for
  // either.
  return feature::kAvailable | feature::kIsSpeaking | feature::kStop | feature::kVolume | feature::kRate |
         feature::kPitch | feature::kSetVoice;
}

std::unique_ptr<Backend> makeSpeechDispatcherBackend(SpeechdOptions options) {
  return std::make_unique<SpeechDispatcherBackend>(std::move(options));
}

}  // namespace speech::linuxos
