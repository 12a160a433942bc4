/*
 * Plays named cues by choosing a wave, fetching and decoding its file once, and starting it with a
 * gain and rate worked out from the bank's curves and the caller's options. No cue plays and
 * nothing is preloaded until unlock() has built the audio graph, in which category gains feed
 * their parents or the master gain. A play returns its instance at once and a load callback starts
 * it later, or within the call when the file is already decoded. All plays of a file share one
 * Load record, and copy_ remembers which compressed format last worked. The waiting calls are
 * coroutines whose time limit covers loading only, not the length of a sound.
 */
#include "audio/sound_engine.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "audio/curves.h"
#include "audio/uri_component.h"
#include "core/flow.h"
#include "core/global_reset.h"
#include "core/signal.h"
#include "page/clock.h"
#include "page/console.h"
#include "page/host_traits.h"
#include "text/dictionary.h"

namespace audio {
namespace {

// The file name with its ".wav" ending (any letter case) replaced by "." + ext.
std::string withCopyExtension(const std::string& file, const std::string& ext) {
  // A name without the ending comes back unchanged, so every attempt for such a file asks for the
  // same name.
  if (file.size() >= 4 && text::lowerAscii(file.substr(file.size() - 4)) == ".wav")
    return file.substr(0, file.size() - 4) + "." + ext;
  return file;
}

// How long playAndWait waits for a file to arrive before it gives up.
constexpr double kLoadWaitMs = 10000;

// An option that was not given passes, since the defaults stand in for it.
bool finite(const std::optional<double>& v) { return !v || std::isfinite(*v); }

// Ends a wait on files that may never arrive: after kLoadWaitMs the signal
// settles with the warning, unless it already has or started() says the
// sound is playing. The caller clears the timer once the signal settles.
page::TimerId limitLoadWait(core::Signal signal, std::string warning, std::function<bool()> started) {
  // The timer holds its own copy of the signal, so it can still settle the wait after this
  // function returns. An empty started() means that only the signal itself is checked.
  return page::setTimeout(
      [signal, warning = std::move(warning), started = std::move(started)] {
        if (signal.settled() || (started && started())) return;
        page::consoleWarn(warning);
        signal.settle();
      },
      kLoadWaitMs);
}

// A small xorshift generator of the engine's own, seeded once from the page.
std::function<double()> privateGenerator() {
  // The lowest bit is forced on because xorshift never leaves a state of zero: every draw would
  // then be 0. The state is shared so that copies of the function continue one sequence.
  auto state = std::make_shared<uint32_t>(static_cast<uint32_t>(page::mathRandom() * 4294967296.0) | 1u);
  return [state] {
    uint32_t x = *state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    *state = x;
    // The largest state is 4294967295, so the quotient stays just below 1.
    return static_cast<double>(x) / 4294967296.0;
  };
}

}  // namespace

// Tells from the decoded length whether the priming frames are still in the buffer. For 44100
// frames at 44100 Hz, 45124 rounds up to 45 blocks, or 46080 frames. A decode of 46080 passes the
// limit of 45568, so 1024 / 44100, about 0.023 seconds, is skipped; a decode of 45056 or 44100
// frames does not, and nothing is skipped. The 512 is half a block, which leaves room for small
// differences in the reported duration.
double aacPriming(const WaveFile& record, double decodedDuration) {
  double padded = std::ceil(static_cast<double>(record.frames + AAC_PRIMING_FRAMES) / AAC_PRIMING_FRAMES) * AAC_PRIMING_FRAMES;
  if (decodedDuration * record.rate > padded - 512) return AAC_PRIMING_FRAMES / record.rate;
  return 0;
}

SoundEngine::SoundEngine(const SoundBank& bank, std::function<double()> random)
    : bank_(bank), random_(random ? std::move(random) : privateGenerator()) {
  for (const auto& [name, v] : bank_.variables) variables_[name] = v.defaultValue;
  // What the host is known to do outranks asking the page. Ogg is also taken when there is no
  // audio element to ask; a wrong first choice is corrected by the first load that succeeds with
  // the other copy.
  std::optional<bool> knownOgg = page::hostTraits().knownToPlayOgg;
  if (knownOgg && !*knownOgg) {
    copy_ = "m4a";
  } else if (knownOgg || !page::audio::hasAudioElement()) {
    copy_ = "ogg";
  } else {
    copy_ = page::audio::canPlayOgg() ? "ogg" : "m4a";
  }
}

double SoundEngine::draw() {
  double u = random_();
  // Holds any source to [0, 1): 1 becomes the largest double below it, and a NaN or infinity
  // becomes 0, so the index and spread sums built on a draw stay in range.
  return std::isfinite(u) ? std::clamp(u, 0.0, std::nextafter(1.0, 0.0)) : 0.0;
}

void SoundEngine::unlock() {
  // May be called again on every key or click: the graph is built once, while a suspended context
  // is asked to resume each time.
  if (!ctx_) {
    if (!page::audio::createContext()) {
      page::consoleWarn("audio: the page cannot make an audio context; the game stays silent");
      return;
    }
    ctx_ = true;
    master_ = page::audio::createGain(1);
    if (page::hostTraits().boostsEffectsUnderVoiceOver) {
      effectsOutput_ = page::audio::createShaper();
      // Voice-over may have been switched on before the graph existed, so its curve is set now.
      if (voiceOverActive_) page::audio::setShaperCurve(effectsOutput_, voiceOverCurve());
      page::audio::connect(master_, effectsOutput_);
      page::audio::connect(effectsOutput_, page::audio::destination());
    } else {
      page::audio::connect(master_, page::audio::destination());
    }
    for (const auto& [name, c] : bank_.categories) categories_[name] = page::audio::createGain(std::pow(10.0, c.volumeDb / 20.0));
    // A second pass, because a category may name a parent that comes later in the bank. An unknown
    // parent connects to the master gain instead.
    for (const auto& [name, c] : bank_.categories) {
      auto parent = c.parent ? categories_.find(*c.parent) : categories_.end();
      page::audio::connect(categories_[name], parent != categories_.end() ? parent->second : master_);
    }
    // A volume set before the unlock was only remembered; this puts it on the new master gain.
    applyGlobalVolume();
  }
  if (page::audio::contextState() == "suspended") page::audio::resumeContext();
}

void SoundEngine::setVoiceOverActive(bool active) {
  if (active == voiceOverActive_) return;
  voiceOverActive_ = active;
  // Before the unlock there is no shaper and only the flag changes. An empty curve takes the
  // shaping away.
  if (effectsOutput_) page::audio::setShaperCurve(effectsOutput_, active ? voiceOverCurve() : std::vector<float>{});
}

page::audio::Node SoundEngine::categoryGain(const std::string& category) const {
  auto it = categories_.find(category);
  if (it != categories_.end()) return it->second;
  // An unknown category plays through "Default", or straight into the master gain if the bank has
  // no such category.
  it = categories_.find("Default");
  return it != categories_.end() ? it->second : master_;
}

void SoundEngine::setGlobalVolume(double volume) {
  if (!std::isfinite(volume)) {
    page::consoleWarn("audio: the global volume is not a number; it stays " + std::to_string(globalVolume_));
    return;
  }
  globalVolume_ = volume;
  applyGlobalVolume();
}

void SoundEngine::applyGlobalVolume() {
  if (!ctx_) return;
  const CurvePreset* preset = bank_.rpcs.get("Global Volume");
  // Only the first curve of the preset is used, and built-in points stand in when the preset is
  // missing or has no curves.
  std::vector<CurvePoint> points =
      preset && !preset->curves.empty() ? preset->curves.front().points : defaultGlobalVolumePoints();
  page::audio::setValue(master_, gainFromHundredths(interpolateCurve(points, globalVolume_)));
}

std::optional<std::string> SoundEngine::waveFile(const std::string& sound) {
  const Sound* s = bank_.sounds.get(sound);
  if (!s || s->waves.empty()) return std::nullopt;
  // A single wave costs no draw. With three waves, a draw of 0.7 gives 2.1 and so index 2; the
  // minimum keeps the index inside the list.
  size_t index = 0;
  if (s->waves.size() > 1)
    index = std::min(s->waves.size() - 1, static_cast<size_t>(draw() * static_cast<double>(s->waves.size())));
  const std::string* file = bank_.waves.get(s->waves[index]);
  if (!file) return std::nullopt;
  return *file;
}

std::optional<double> SoundEngine::authoredLength(const std::string& file) const {
  const WaveFile* r = bank_.files.get(file);
  if (!r || r->rate <= 0) return std::nullopt;
  return static_cast<double>(r->frames) / r->rate;
}

void SoundEngine::finish(const std::shared_ptr<Load>& load) {
  // The load is marked done and its waiters are moved out before any runs. A waiter that asks for
  // the same file again is then answered at once and does not change the list being walked.
  load->done = true;
  auto waiters = std::move(load->waiters);
  load->waiters.clear();
  for (auto& w : waiters) w(*load);
}

void SoundEngine::fetchNamed(const std::string& url, const std::string& file, std::shared_ptr<Load> load,
                             std::function<void(bool)> next) {
  page::audio::fetchAndDecode(url, [load, file, next = std::move(next)](page::audio::Decoded d) {
    if (d.ok) {
      load->ok = true;
      load->buffer = d.buffer;
      load->duration = d.duration;
    } else {
      // A nonzero status is reported as an HTTP error; otherwise the decoder's own text is used,
      // or a plain "failed" if it gave none.
      load->error = d.status ? file + ": HTTP " + std::to_string(d.status) : (d.error.empty() ? file + ": failed" : d.error);
    }
    next(d.ok);
  });
}

// Tries up to three names in turn: the preferred compressed copy, the other one, then the file as
// the bank names it. With copy_ "ogg", hit.wav is asked for as hit.ogg, hit.m4a and hit.wav. Each
// failure calls this again with the next attempt, and waiters hear only of the final outcome.
void SoundEngine::loadCopy(const std::string& file, std::shared_ptr<Load> load, size_t attempt) {
  if (attempt >= 2) {
    // Neither compressed copy: the file itself, as named.
    fetchNamed(baseUrl + encodeUriComponent(file), file, load, [this, load](bool) { finish(load); });
    return;
  }
  std::string other = copy_ == "ogg" ? "m4a" : "ogg";
  std::string ext = attempt == 0 ? copy_ : other;
  std::string name = withCopyExtension(file, ext);
  fetchNamed(baseUrl + encodeUriComponent(name), name, load, [this, load, file, ext, attempt](bool ok) {
    if (!ok) {
      loadCopy(file, load, attempt + 1);
      return;
    }
    // The format that worked becomes the preference, so later files ask for it first.
    if (ext != copy_) copy_ = ext;
    const WaveFile* record = bank_.files.get(file);
    load->skip = ext == "m4a" && record ? aacPriming(*record, load->duration) : 0;
    // Drops the message left by an earlier attempt that failed.
    load->error.clear();
    finish(load);
  });
}

void SoundEngine::load(const std::string& file, std::function<void(const Load&)> done) {
  // One record per file, whatever its state. A failed load also stays here, so later plays get its
  // error at once and no new request is made.
  auto it = buffers_.find(file);
  if (it != buffers_.end()) {
    auto existing = it->second;
    if (existing->done) {
      done(*existing);  // a loaded file starts within the call
    } else {
      existing->waiters.push_back(std::move(done));
    }
    return;
  }
  auto load = std::make_shared<Load>();
  load->waiters.push_back(std::move(done));
  // Stored before the fetch starts, so that another request for the file joins this load and does
  // not fetch it twice.
  buffers_[file] = load;
  // Compressed copies are tried only for files with a record; others are fetched under their own
  // name.
  if (bank_.files.contains(file)) {
    loadCopy(file, load, 0);
  } else {
    fetchNamed(baseUrl + encodeUriComponent(file), file, load, [this, load](bool) { finish(load); });
  }
}

core::Task<void> SoundEngine::preload(std::vector<std::string> cues) {
  if (!ctx_) co_return;
  core::Signal signal;
  // Files already loaded call back within load(), so without this extra count the first of them
  // would bring the count to zero and end the wait while others were still to be asked for.
  auto remaining = std::make_shared<size_t>(1);  // held until every load is asked for
  for (const auto& cue : cues) {
    const Cue* c = bank_.cues.get(cue);
    // A name that is not a cue is tried as a sound name. Only one wave is drawn, so a sound with
    // several is not wholly preloaded.
    std::string sound = c && !c->sounds.empty() ? c->sounds.front().sound : cue;
    auto file = waveFile(sound);
    if (!file) continue;
    ++*remaining;
    load(*file, [cue, signal, remaining](const Load& l) {
      if (!l.ok) page::consoleWarn("preload " + cue + ": " + l.error);
      if (--*remaining == 0) signal.settle();
    });
  }
  if (--*remaining == 0) signal.settle();
  page::TimerId timer = limitLoadWait(signal, "preload: some files are still loading; the wait ends", {});
  co_await signal;
  page::clearTimeout(timer);
}

// An option given for this play wins over the engine's stored value, which begins at the bank's
// default. A variable known to neither counts as 0.
double SoundEngine::variableValue(const std::string& variable, const CueOptions& opts) const {
  const std::optional<double>* given = nullptr;
  if (variable == "Volume") given = &opts.volume;
  if (variable == "SizePitch") given = &opts.sizePitch;
  if (variable == "Pitch") given = &opts.pitch;
  if (variable == "RoomReverb") given = &opts.roomReverb;
  if (given && given->has_value()) return **given;
  auto it = variables_.find(variable);
  return it != variables_.end() ? it->second : 0;
}

const Sound* SoundEngine::soundOf(const std::string& cue) const {
  const Cue* c = bank_.cues.get(cue);
  if (c && !c->sounds.empty()) return bank_.sounds.get(c->sounds.front().sound);
  return bank_.sounds.get(cue);
}

// Sums everything in hundredths of a decibel before converting: a sound at -12 dB starts at -1200,
// and a curve value of -600 brings it to -1800, or -18 dB. The caller's level is a linear factor
// and so multiplies the result.
double SoundEngine::computeGain(const std::string& cue, const CueOptions& opts) const {
  const Sound* s = soundOf(cue);
  if (!s) return 1;
  double sum = s->volumeDb * 100;
  for (const auto& name : s->rpcs) {
    const CurvePreset* preset = bank_.rpcs.get(name);
    auto variable = curveVariable(name);
    // The master gain already carries the global volume; adding its curve here would apply it
    // twice.
    if (!preset || !variable || *variable == "GlobalVolume") continue;
    double x = variableValue(*variable, opts);
    for (const auto& curve : preset->curves)
      if (curve.parameter == "0") sum += interpolateCurve(curve.points, x);
  }
  return gainFromHundredths(sum) * opts.level.value_or(1);
}

// Sums cents, then converts once. A spread of -100 to 100 with a draw of 0.25 adds -50. Each call
// draws afresh, so two calls for the same cue may differ.
double SoundEngine::computeRate(const std::string& cue, const CueOptions& opts) {
  const Sound* s = soundOf(cue);
  if (!s) return 1;
  double sum = s->pitch;
  if (s->pitchVariation) {
    auto [low, high] = *s->pitchVariation;
    sum += low + draw() * (high - low);
  }
  for (const auto& name : s->rpcs) {
    const CurvePreset* preset = bank_.rpcs.get(name);
    auto variable = curveVariable(name);
    if (!preset || !variable) continue;
    double x = variableValue(*variable, opts);
    for (const auto& curve : preset->curves)
      if (curve.parameter == "1") sum += interpolateCurve(curve.points, x);
  }
  return rateFromCents(sum);
}

std::shared_ptr<CueInstance> SoundEngine::play(const std::string& cue, CueOptions opts) {
  return playWith(cue, std::move(opts), {});
}

// The shared body of the two play calls. It returns null when nothing will ever sound, and in that
// case onFailed is not called; onFailed reports only a load that fails after an instance exists.
std::shared_ptr<CueInstance> SoundEngine::playWith(const std::string& cue, CueOptions opts,
                                                   std::function<void()> onFailed) {
  if (!ctx_) return nullptr;
  const Cue* c = bank_.cues.get(cue);
  if (!c) {
    page::consoleWarn("unknown cue " + cue);
    return nullptr;
  }
  // A value that is not finite would spread through the gain and rate sums, so the play is refused
  // before anything is drawn or loaded.
  if (!finite(opts.volume) || !finite(opts.level) || !finite(opts.pan) || !finite(opts.pitch) ||
      !finite(opts.sizePitch) || !finite(opts.roomReverb)) {
    page::consoleWarn("cue " + cue + ": an option is not a number; the cue stays silent");
    return nullptr;
  }
  auto outside = [](const std::optional<double>& v, double lo, double hi) { return v && (*v < lo || *v > hi); };
  if (outside(opts.volume, 0, 100) || outside(opts.pitch, 0, 100) || outside(opts.roomReverb, 0, 100))
    page::consoleWarn("cue " + cue + ": an option lies outside 0 to 100");
  if (outside(opts.pan, -1, 1)) page::consoleWarn("cue " + cue + ": pan lies outside -1 to 1 and is clamped");
  if (opts.level && *opts.level < 0) {
    page::consoleWarn("cue " + cue + ": a negative level is taken as 0");
    opts.level = 0;
  }
  // The warning comes once per engine, and the play goes on regardless.
  if (!warnedSuspended_ && page::audio::contextState() != "running") {
    warnedSuspended_ = true;
    page::consoleWarn("audio: the page has not started sound yet (it waits for a key or a click)");
  }
  if (c->sounds.empty()) return nullptr;
  const std::string& soundName = c->sounds.front().sound;
  const Sound* sound = bank_.sounds.get(soundName);
  if (!sound) return nullptr;
  auto file = waveFile(soundName);
  if (!file) return nullptr;

  bool loop = opts.loop.value_or(sound->loop);
  auto instance = std::make_shared<CueInstance>(*this, cue, std::move(opts));
  double rate = computeRate(cue, instance->opts());
  // The rate is settled before loading and kept on the instance, and the callback reads it from
  // there. The gain is worked out inside the callback, from the options as they stand by then.
  instance->pendingRate_ = rate;
  auto length = authoredLength(*file);
  // The callback holds the instance, so a sound whose caller dropped the pointer still starts once
  // its file arrives.
  load(*file, [this, instance, cue, loop, length, onFailed = std::move(onFailed)](const Load& l) {
    if (!l.ok) {
      page::consoleWarn("cue " + cue + ": " + l.error);
      if (onFailed) onFailed();
      return;
    }
    instance->start(l.buffer, l.duration, instance->pendingRate_, computeGain(cue, instance->opts()), loop, length,
                    l.skip);
  });
  return instance;
}

core::Task<void> SoundEngine::playAndWait(std::string cue, CueOptions opts) {
  core::Signal signal;
  // A looping sound would not end by itself, and the wait depends on its end.
  opts.loop = false;
  auto callerEnded = std::move(opts.onEnded);
  // The caller's own handler is kept and runs first, so its work is done before the waiting flow
  // resumes.
  opts.onEnded = [signal, callerEnded] {
    if (callerEnded) callerEnded();
    signal.settle();
  };
  auto instance = playWith(cue, std::move(opts), [signal] { signal.settle(); });
  // No instance means no callback will come to settle the signal, so the wait must end here.
  if (!instance) co_return;
  // A file that never arrives must not hold the flow.
  std::weak_ptr<CueInstance> weak = instance;
  // The weak pointer keeps the timer from holding the instance alive. Once a source node exists
  // the limit does nothing, and a sound longer than ten seconds is waited for to its end.
  page::TimerId timer = limitLoadWait(signal, "cue " + cue + ": its file is still loading; the wait ends", [weak] {
    auto me = weak.lock();
    return me && me->sourceNode();
  });
  co_await signal;
  page::clearTimeout(timer);
}

// Delays run from one start to the next, not from the end of a sound, so entries may overlap. An
// entry with no delay starts together with the one after it, and a cue that cannot play still
// takes its delay.
core::Task<void> SoundEngine::playSequence(std::vector<SequenceEntry> entries) {
  for (const auto& entry : entries) {
    CueOptions opts;
    opts.sizePitch = entry.sizePitch;
    play(entry.cue, std::move(opts));
    if (entry.delay > 0) co_await core::sleep(entry.delay);
  }
}

namespace {
// Holding the pointer in a function makes it exist on first use, whatever order static objects are
// built in.
std::unique_ptr<SoundEngine>& gameEngine() {
  static std::unique_ptr<SoundEngine> engine;
  return engine;
}
}  // namespace

SoundEngine& soundEngine() {
  // Also builds a new engine after a reset, so a reference taken before the reset must not be
  // kept.
  if (!gameEngine()) gameEngine() = std::make_unique<SoundEngine>(soundBank());
  return *gameEngine();
}

void resetSoundEngine() { gameEngine().reset(); }

namespace {
const core::ResetHook kReset(resetSoundEngine);
}  // namespace

}  // namespace audio
