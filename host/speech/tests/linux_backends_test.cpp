// The Linux backends against the real libraries: eSpeak NG synthesising in
// memory, and a speech-dispatcher daemon that the test starts with a silent
// output (its module synthesises into a file).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "speech/linux/espeak_backend.h"
#include "speech/linux/linux_library.h"
#include "speech/linux/screen_reader.h"
#include "speech/linux/speechd_backend.h"

namespace speech::linuxos {
namespace {

namespace fs = std::filesystem;

TEST(EspeakBackend, SynthesisesALine) {
  long samples = 0;
  // The callback adds to a plain local that is read right after speak, so the audio must have been
  // delivered by the time speak returns.
  auto backend = makeEspeakBackend({[&](const short*, int count) { samples += count; }});
  ASSERT_FALSE(backend->initialize().failed);
  EXPECT_FALSE(backend->setRate(0.6).failed);
  EXPECT_FALSE(backend->speak("The door creaks open.", false).failed);
  // A second of speech at eSpeak NG's 22 kHz is thousands of samples.
  EXPECT_GT(samples, 10000);
  auto voices = backend->voices();
  ASSERT_TRUE(voices.value.has_value());
  EXPECT_FALSE(voices.value->empty());
  auto current = backend->currentVoice();
  ASSERT_TRUE(current.value.has_value());
  EXPECT_FALSE(backend->setVoice(*current.value).failed);
  // The library is one global: a second backend cannot open while this one is.
  EXPECT_TRUE(makeEspeakBackend({[](const short*, int) {}})->initialize().failed);
}

// Runs a private speech-dispatcher for one test. The constructor writes its configuration into a
// temporary folder, starts it as a child process and waits for its socket; the destructor ends the
// child and deletes the folder. Construction can finish without a daemon, so a test checks ready()
// first.
class SpeechdDaemon {
 public:
  SpeechdDaemon() {
    // The process id keeps test programs running at the same time apart; the removal below clears
    // what an earlier process with the same id left behind.
    dir_ = fs::temp_directory_path() / ("av-speechd-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "conf" / "modules");
    wav_ = dir_ / "spoken.wav";
    socket_ = dir_ / "speechd.sock";
    std::ofstream(dir_ / "conf" / "speechd.conf") << "LogLevel 1\nLogDir \"" << dir_.string() << "\"\n"
                                                  << "AddModule \"silent\" \"sd_generic\" \"silent.conf\"\n"
                                                  << "DefaultModule silent\nDefaultLanguage \"en\"\n"
                                                  // libao's null driver: nothing reaches a sound card.
                                                  << "AudioOutputMethod \"libao\"\n";
    // libao looks for this file in the home directory, which is why the child sets HOME to this
    // folder before it starts the daemon.
    std::ofstream(dir_ / ".libao") << "default_driver=null\n";
    // The module pipes the text into espeak-ng, which writes a WAV file instead of playing it.
    // That file is the test's evidence that speech was made.
    std::ofstream(dir_ / "conf" / "modules" / "silent.conf")
        << "GenericExecuteSynth \"printf %s \\'$DATA\\' | espeak-ng --stdin -w " << wav_.string() << "\"\n"
        << "GenericLanguage \"en\" \"en\" \"utf-8\"\n"
        << "AddVoice \"en\" \"MALE1\" \"en\"\n";
    pid_ = fork();
    if (pid_ == 0) {
      std::string conf = (dir_ / "conf").string();
      std::string sock = socket_.string();
      setenv("HOME", dir_.c_str(), 1);
      execlp("speech-dispatcher", "speech-dispatcher", "-s", "-t", "30", "-C", conf.c_str(), "-m",
             "/usr/lib/speech-dispatcher-modules", "-S", sock.c_str(), "-P", (dir_ / "pid").c_str(), nullptr);
      // Reached only when exec fails. _exit ends the child without running the exit handlers or
      // flushing the stdio buffers it inherited from the test program.
      _exit(127);
    }
    // Waits at most 100 * 50 ms = 5 s for the socket, which is the sign that the daemon accepts
    // clients.
    for (int i = 0; i < 100 && !fs::exists(socket_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ~SpeechdDaemon() {
    // The check matters when fork failed: pid_ is then -1, and kill(-1, ...) would signal every
    // process the user may signal. Waiting for the child also ensures it no longer uses the folder
    // when that is removed.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    fs::remove_all(dir_);
  }
  bool ready() const { return fs::exists(socket_); }
  SpeechdOptions options() const { return {"ambervault-test", "main", socket_.string()}; }
  fs::path wav() const { return wav_; }

 private:
  fs::path dir_, wav_, socket_;
  pid_t pid_ = -1;
};

TEST(SpeechDispatcherBackend, SpeaksALineThroughARealDaemonAndReportsItsEnd) {
  SpeechdDaemon daemon;
  ASSERT_TRUE(daemon.ready()) << "speech-dispatcher did not start";
  auto backend = makeSpeechDispatcherBackend(daemon.options());
  ASSERT_FALSE(backend->initialize().failed);
  EXPECT_FALSE(backend->setRate(0.5).failed);
  ASSERT_FALSE(backend->speak("Welcome to the Velmound.", false).failed);
  // Must hold as soon as speak returns, even if the daemon has not yet begun the line; otherwise
  // the loop below would end at once and prove nothing.
  EXPECT_TRUE(*backend->isSpeaking().value);
  // The wait ends with the daemon's end notice or after 15 s, so a lost notice fails the test
  // instead of hanging it.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (*backend->isSpeaking().value && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(*backend->isSpeaking().value) << "no end notice arrived";
  ASSERT_TRUE(fs::exists(daemon.wav()));
  // A WAV header alone is 44 bytes, so more than 1000 means that audio was written.
  EXPECT_GT(fs::file_size(daemon.wav()), 1000u);
}

TEST(SpeechDispatcherBackend, FailsToInitialiseWithoutADaemon) {
  auto backend = makeSpeechDispatcherBackend({"ambervault-test", "main", "/nonexistent/speechd.sock"});
  EXPECT_TRUE(backend->initialize().failed);
}

TEST(ScreenReaderDetection, FindsAnOrcaProcessByName) {
  // A made-up process tree stands in for /proc, so the result does not depend on what runs on the
  // machine.
  fs::path proc = fs::temp_directory_path() / ("av-proc-" + std::to_string(getpid()));
  fs::create_directories(proc / "12");
  fs::create_directories(proc / "self");
  std::ofstream(proc / "12" / "comm") << "bash\n";
  std::ofstream(proc / "self" / "comm") << "orca\n";  // not a process number
  EXPECT_FALSE(orcaProcessRunning(proc));
  fs::create_directories(proc / "345");
  std::ofstream(proc / "345" / "comm") << "orca\n";
  EXPECT_TRUE(orcaProcessRunning(proc));
  fs::remove_all(proc);
  // The argument alone decides the kAvailable bit here; no backend is initialized.
  EXPECT_EQ(makeOrcaBackend(false)->features() & feature::kAvailable, 0u);
  EXPECT_NE(makeOrcaBackend(true)->features() & feature::kAvailable, 0u);
}

}  // namespace
}  // namespace speech::linuxos

namespace speech::linuxos {
namespace {

TEST(LinuxLibrary, NoticesWhenAScreenReaderStartsOrStops) {
  // Both values are atomic because the library polls the state and sends its notice while the test
  // thread sleeps.
  std::atomic<bool> running{false};
  std::atomic<int> notices{0};
  LinuxLibraryOptions options;
  options.screenReaderRunning = [&] { return running.load(); };
  options.watchEvery = std::chrono::milliseconds(10);
  LinuxLibrary library(options);
  ASSERT_FALSE(library.start([&] { ++notices; }).failed);
  // 60 ms leaves room for several checks at 10 ms each: a state that stays the same must give no
  // notice.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_EQ(notices.load(), 0);
  running = true;
  // Polls for up to 200 * 5 ms = 1 s and goes on at the first notice. The count must then be
  // exactly 1, one for the one change.
  for (int i = 0; i < 200 && notices.load() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(notices.load(), 1);
  EXPECT_NE(library.create(BackendId::Orca)->features() & feature::kAvailable, 0u);
  // Ids this library has no backend for give null, not a backend that fails later.
  EXPECT_EQ(library.create(BackendId::NVDA), nullptr);
  EXPECT_EQ(library.create(BackendId::OtherPlatformReaderA), nullptr);
  library.shutdown();
}

}  // namespace
}  // namespace speech::linuxos

namespace speech::linuxos {
namespace {

// A private session bus with the accessibility bus launcher on it, whose
// ScreenReaderEnabled flag the test sets as a desktop's settings would.
TEST(ScreenReaderDetection, ReadsTheAccessibilityBusFlag) {
  // With --fork the started command exits once the bus is up, so pclose returns while the bus
  // lives on. The address is read first and the process id second.
  FILE* daemon = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
  ASSERT_NE(daemon, nullptr);
  char address[512] = {0}, pidText[32] = {0};
  ASSERT_NE(fgets(address, sizeof address, daemon), nullptr);
  ASSERT_NE(fgets(pidText, sizeof pidText, daemon), nullptr);
  pclose(daemon);
  std::string bus(address);
  // Cuts the newline that fgets keeps. If nothing but newlines came, npos + 1 wraps to 0 and the
  // whole string is erased.
  bus.erase(bus.find_last_not_of("\n") + 1);
  pid_t busPid = static_cast<pid_t>(std::atol(pidText));
  // Set before the fork, so that the launcher, the gdbus command and this process all talk to the
  // private bus.
  setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);

  pid_t launcher = fork();
  if (launcher == 0) {
    // Settings in memory: the user's own accessibility settings stay untouched.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    execl("/usr/libexec/at-spi-bus-launcher", "at-spi-bus-launcher", nullptr);
    _exit(127);
  }
  std::optional<bool> seen;
  // The loop asks whether there is an answer, not what it is: seen stays empty while the launcher
  // is not up, and an answer of false ends the wait. The limit is 100 * 50 ms = 5 s.
  for (int i = 0; i < 100 && !seen; ++i) {
    seen = accessibilityBusSaysScreenReader();
    if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // An empty optional does not equal false, so this also fails when no answer came in time.
  EXPECT_EQ(seen, false);
  std::string set = "gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method "
                    "org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled '<true>' >/dev/null";
  EXPECT_EQ(std::system(set.c_str()), 0);
  EXPECT_EQ(accessibilityBusSaysScreenReader(), true);
  EXPECT_TRUE(screenReaderRunning());

  // The launcher is a child of this process and is reaped here. The bus put itself in the
  // background and is no child, so it can only be signalled.
  kill(launcher, SIGTERM);
  waitpid(launcher, nullptr, 0);
  kill(busPid, SIGTERM);
}

}  // namespace
}  // namespace speech::linuxos
