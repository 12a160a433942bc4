/*
 * Renders a JSON recipe into mono samples. renderRecipe seeds one generator, passes the layers to
 * renderLayer, whose renderers add their sound into a shared buffer through addOverSpan, then
 * applies the room, closes the loop or trims the end, and scales to the wanted peak. Layers share
 * the buffer, the generator and the take's pitch and time factors through Context. Random draws
 * therefore depend on order: one more draw, or a layer moved, changes the random values of what
 * follows.
 */
#include "synth.h"

#include "room.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace soundmaker {
namespace {

using Json = nlohmann::json;
constexpr double kPi = 3.14159265358979323846;

// A small deterministic generator: the same recipe renders the same bytes.
class Noise {
 public:
  // The multiply spreads neighbouring seeds apart, and the offset keeps seed 0 from giving a zero
  // state, which xorshift could never leave.
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
  double uniform() {  // [0, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 4294967296.0;
  }
  double bipolar() { return uniform() * 2 - 1; }

 private:
  uint32_t state_;
};

// FNV-1a. std::hash would not do for a seed, as its values may differ between standard libraries.
uint32_t hashText(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// A value of another type counts as missing: "440" in quotes gives the fallback, without an error.
double num(const Json& j, const char* key, double fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

// Linear attack, optional hold, exponential decay (time constant), and a
// short release to silence at the layer's end.
struct Envelope {
  // Times are in seconds, and decay 0 means the level stays full until the release. With attack
  // 0.01, hold 0.1 and decay 0.2, the level at 0.31 s is exp(-0.2 / 0.2), about 0.37.
  double attack = 0.005, hold = 0, decay = 0, release = 0.01, dur = 1;
  double at(double t) const {
    if (t < 0 || t >= dur) return 0;
    double e = t < attack ? t / attack : 1.0;
    if (decay > 0 && t > attack + hold) e *= std::exp(-(t - attack - hold) / decay);
    double left = dur - t;
    // The release multiplies whatever the decay has left, so the level falls to zero at dur
    // without a jump.
    if (left < release) e *= left / release;
    return e;
  }
};

Envelope envelopeOf(const Json& j, double dur) {
  Envelope e;
  e.dur = dur;
  e.attack = std::max(1e-4, num(j, "attack", 0.005));
  e.hold = num(j, "hold", 0);
  e.decay = num(j, "decay", 0);
  // A release longer than the layer is cut to fit: for a layer of 0.005 s the default 0.01 becomes
  // 0.005, and the fade runs from the start.
  e.release = std::min(dur, std::max(1e-3, num(j, "release", 0.01)));
  return e;
}

// A frequency that moves from `from` to `to` over the layer, exponentially,
// with `shape` bending the path (1 even; above 1 it moves early).
struct Sweep {
  // The path follows the ratio of the ends, so both must be above zero when they differ. From 100
  // to 400, halfway gives 200 with shape 1; shape 2 turns 0.5 into 0.75 and gives about 283.
  double from = 440, to = 440, shape = 1, dur = 1;
  double at(double t) const {
    if (from == to || dur <= 0) return from;
    double x = std::clamp(t / dur, 0.0, 1.0);
    x = 1 - std::pow(1 - x, shape);
    return from * std::pow(to / from, x);
  }
};

// A state-variable filter (topology preserving), cutoff settable per sample.
class Filter {
 public:
  enum class Kind { lowpass, highpass, bandpass, none };
  Filter(Kind kind, double q) : kind_(kind), k_(1.0 / std::max(0.3, q)) {}
  double process(double x, double cutoff) {
    if (kind_ == Kind::none) return x;
    // tan grows without bound towards half the sample rate, so the cutoff is held below it.
    double g = std::tan(kPi * std::clamp(cutoff, 10.0, kRate * 0.45) / kRate);
    double a1 = 1 / (1 + g * (g + k_));
    double v3 = x - ic2_;
    double v1 = a1 * ic1_ + g * a1 * v3;
    double v2 = ic2_ + g * v1;
    // The two integrator states carry over to the next sample, so a Filter serves one signal, fed
    // in order.
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    if (kind_ == Kind::lowpass) return v2;
    // The raw band output peaks at 1 / k_; multiplying by k_ brings the centre to gain 1 whatever
    // q is.
    if (kind_ == Kind::bandpass) return v1 * k_;
    return x - k_ * v1 - v2;
  }

 private:
  Kind kind_;
  double k_;
  double ic1_ = 0, ic2_ = 0;
};

Filter::Kind filterKind(const std::string& s) {
  if (s == "lowpass") return Filter::Kind::lowpass;
  if (s == "highpass") return Filter::Kind::highpass;
  if (s == "bandpass") return Filter::Kind::bandpass;
  // An unknown name means no filter, whereas unknown waves, vowels and layer types throw.
  return Filter::Kind::none;
}

double oscillator(const std::string& wave, double phase, Noise& rng) {
  // phase counts cycles, not radians, and may grow freely, as only its fraction is used.
  double p = phase - std::floor(phase);
  if (wave == "sine") return std::sin(2 * kPi * p);
  if (wave == "triangle") return 4 * std::fabs(p - 0.5) - 1;
  if (wave == "saw") return 2 * p - 1;
  if (wave == "square") return p < 0.5 ? 1 : -1;
  // The two levels balance out: 0.2 * 1 - 0.8 * 0.25 = 0, so the pulse has no constant offset.
  if (wave == "pulse") return p < 0.2 ? 1 : -0.25;
  if (wave == "noise") return rng.bipolar();
  throw std::runtime_error("unknown wave " + wave);
}

// Formant centres (Hz) of a few vowels for voiced layers.
std::vector<std::pair<double, double>> vowel(const std::string& v) {
  // Pairs are centre and level. The vowels all have three, which lets renderVoice glide between
  // two of them index by index.
  if (v == "a") return {{800, 1.0}, {1150, 0.5}, {2900, 0.25}};
  if (v == "o") return {{450, 1.0}, {800, 0.45}, {2830, 0.15}};
  if (v == "u") return {{325, 1.0}, {700, 0.3}, {2530, 0.1}};
  if (v == "e") return {{400, 1.0}, {2000, 0.4}, {2550, 0.25}};
  if (v == "i") return {{300, 1.0}, {2300, 0.35}, {3000, 0.25}};
  if (v == "ae") return {{660, 1.0}, {1700, 0.5}, {2400, 0.2}};
  throw std::runtime_error("unknown vowel " + v);
}

// out and rng are borrowed from renderRecipe and must outlive the layers' rendering.
struct Context {
  std::vector<double>* out;
  Noise* rng;
  double pitch;    // variant pitch factor
  double timing;   // variant time factor
};

void renderLayer(const Json& layer, double offset, Context& c);

// Adds body(t) to every sample of the span [start, start + dur) that lies
// inside the output; t is the time since the span began.
template <typename Body>
void addOverSpan(Context& c, double start, double dur, Body&& body) {
  auto first = static_cast<int64_t>(start * kRate);
  auto n = static_cast<int64_t>(dur * kRate);
  for (int64_t i = 0; i < n; ++i) {
    int64_t k = first + i;
    // body is not called for samples outside the buffer, so state it keeps, such as a phase,
    // starts at the first sample inside, while t still counts from the span's start.
    if (k < 0 || k >= static_cast<int64_t>(c.out->size())) continue;
    double t = static_cast<double>(i) / kRate;
    (*c.out)[static_cast<size_t>(k)] += body(t);
  }
}

// A layer's vibrato as {rate in Hz, depth in cents}; none is {0, 0}.
std::pair<double, double> vibratoOf(const Json& j) {
  auto v = j.find("vibrato");
  if (v == j.end()) return {0, 0};
  return {(*v)[0].get<double>(), (*v)[1].get<double>()};
}

void renderTone(const Json& j, double start, double dur, Context& c) {
  Envelope env = envelopeOf(j, dur);
  Sweep sweep{num(j, "freq", 440) * c.pitch, num(j, "to", num(j, "freq", 440)) * c.pitch, num(j, "shape", 1), dur};
  std::string wave = j.value("wave", std::string("sine"));
  double gain = num(j, "gain", 0.5);
  auto [vibRate, vibDepth] = vibratoOf(j);
  double drift = num(j, "drift", 0);  // random pitch wobble, cents
  Filter filter(filterKind(j.value("filter", std::string("none"))), num(j, "q", 0.7));
  // The cutoff here does not follow c.pitch; the one in renderNoise does.
  Sweep cutoff{num(j, "cutoff", 2000), num(j, "cutoffTo", num(j, "cutoff", 2000)), 1, dur};
  double phase = c.rng->uniform(), wob = 0;
  addOverSpan(c, start, dur, [&](double t) {
    double f = sweep.at(t);
    // 1200 cents make an octave: a depth of 50 swings the frequency between about 0.972 and 1.029
    // times its value.
    if (vibDepth > 0) f *= std::pow(2.0, vibDepth * std::sin(2 * kPi * vibRate * t) / 1200);
    if (drift > 0) {
      // The small step makes wob a slow average of white noise. Such an average stays near zero,
      // hence the factor 10 below.
      wob += (c.rng->bipolar() - wob) * 0.002;
      f *= std::pow(2.0, drift * wob * 10 / 1200);
    }
    // Adding up f / kRate, rather than computing f * t, keeps the wave unbroken while the pitch
    // moves.
    phase += f / kRate;
    double s = oscillator(wave, phase, *c.rng);
    s = filter.process(s, cutoff.at(t));
    return s * env.at(t) * gain;
  });
}

void renderNoise(const Json& j, double start, double dur, Context& c) {
  Envelope env = envelopeOf(j, dur);
  std::string color = j.value("color", std::string("white"));
  double gain = num(j, "gain", 0.5);
  Filter filter(filterKind(j.value("filter", std::string("none"))), num(j, "q", 0.7));
  Filter second(filterKind(j.value("filter", std::string("none"))), num(j, "q", 0.7));
  Sweep cutoff{num(j, "cutoff", 2000) * c.pitch, num(j, "cutoffTo", num(j, "cutoff", 2000)) * c.pitch, num(j, "shape", 1), dur};
  double crackle = num(j, "crackle", 0);  // probability of a click per sample
  double flutter = num(j, "flutter", 0);  // slow random amplitude movement
  double flutterRate = num(j, "flutterRate", 3);
  double brown = 0, pinkA = 0, pinkB = 0, pinkC = 0, fl = 1, flTarget = 1, flStep = 0;
  addOverSpan(c, start, dur, [&](double t) {
    double w = c.rng->bipolar();
    double s = w;
    if (color == "brown") {
      // A leaky sum of white noise: low frequencies build up, and the division by 1.02 keeps it
      // from wandering off.
      brown = (brown + 0.02 * w) / 1.02;
      s = brown * 3.5;
    } else if (color == "pink") {
      // Three one-pole low-passes with different corners, plus some white, approximate the slope
      // of pink noise.
      pinkA = 0.99765 * pinkA + w * 0.0990460;
      pinkB = 0.96300 * pinkB + w * 0.2965164;
      pinkC = 0.57000 * pinkC + w * 1.0526913;
      s = (pinkA + pinkB + pinkC + w * 0.1848) * 0.25;
    }
    // With crackle 0.001 about one sample in a thousand becomes a click of up to 4 either way, and
    // the rest drops to 0.15 of its level.
    if (crackle > 0) s = c.rng->uniform() < crackle ? c.rng->bipolar() * 4 : s * 0.15;
    double f = cutoff.at(t);
    s = filter.process(s, f);
    // Running a second, equal filter on the first one's output doubles the slope. It needs its own
    // state, hence a separate object.
    if (j.value("steep", false)) s = second.process(s, f);
    if (flutter > 0) {
      if (flStep <= 0) {
        // flutter 0.4 picks levels between 0.6 and 1.
        flTarget = 1 - flutter * c.rng->uniform();
        flStep = kRate / flutterRate;
      }
      --flStep;
      // A target lasts kRate / flutterRate samples, and this step closes about 98 % of the gap in
      // that time (1 - exp(-4)), so the level glides instead of jumping.
      fl += (flTarget - fl) * (flutterRate * 4 / kRate);
      s *= fl;
    }
    return s * env.at(t) * gain;
  });
}

// Struck or rung bodies: inharmonic partials, each with its own decay.
void renderPartials(const Json& j, double start, double dur, Context& c) {
  double base = num(j, "freq", 440) * c.pitch;
  double gain = num(j, "gain", 0.5);
  auto ratios = j.at("ratios");
  double decay = num(j, "decay", 0.3);
  double attack = std::max(1e-4, num(j, "attack", 0.001));
  double bend = num(j, "bend", 0);  // pitch glide in cents over the layer
  size_t count = ratios.size();
  for (size_t p = 0; p < count; ++p) {
    // Each partial is detuned by up to 0.4 % either way, so takes of a recipe differ slightly in
    // timbre.
    double ratio = ratios[p].get<double>() * (1 + 0.004 * c.rng->bipolar());
    double amp = 1.0 / (1 + static_cast<double>(p) * num(j, "rolloff", 0.6));
    // Higher partials die sooner: with decay 0.3 and damping 0.5, the third (p = 2) gets 0.3 / 2 =
    // 0.15 s.
    double pd = decay / (1 + static_cast<double>(p) * num(j, "damping", 0.5));
    double phase = c.rng->uniform();
    addOverSpan(c, start, dur, [&](double t) {
      double f = base * ratio * std::pow(2.0, bend * t / std::max(dur, 1e-3) / 1200);
      phase += f / kRate;
      double e = std::min(1.0, t / attack) * std::exp(-t / pd);
      double left = dur - t;
      // The last 5 ms ramp to zero, since the exponential alone would still be sounding when the
      // span ends.
      if (left < 0.005) e *= left / 0.005;
      return std::sin(2 * kPi * phase) * e * amp * gain;
    });
  }
}

// A voiced sound: a glottal pulse train through vowel formants, with
// roughness (a growl) and breath noise.
void renderVoice(const Json& j, double start, double dur, Context& c) {
  Envelope env = envelopeOf(j, dur);
  Sweep pitch{num(j, "freq", 150) * c.pitch, num(j, "to", num(j, "freq", 150)) * c.pitch, num(j, "shape", 1), dur};
  double gain = num(j, "gain", 0.5);
  double rough = num(j, "rough", 0);
  double breath = num(j, "breath", 0.05);
  // Formants move by only the square root of the pitch factor: pitch 1.21 shifts them by 1.1.
  double formantShift = num(j, "formant", 1) * std::sqrt(c.pitch);
  auto vowels = vowel(j.value("vowel", std::string("a")));
  // Without "vowelTo" the end vowel equals the first, and the formants stand still.
  auto endVowels = vowel(j.value("vowelTo", j.value("vowel", std::string("a"))));
  std::vector<Filter> filters;
  for (size_t i = 0; i < vowels.size(); ++i) filters.emplace_back(Filter::Kind::bandpass, 6 + 2 * static_cast<double>(i));
  auto [vibRate, vibDepth] = vibratoOf(j);
  double phase = 0, roughLfo = 0;
  addOverSpan(c, start, dur, [&](double t) {
    double f = pitch.at(t);
    if (vibDepth > 0) f *= std::pow(2.0, vibDepth * std::sin(2 * kPi * vibRate * t) / 1200);
    if (rough > 0) {
      roughLfo += f * 0.5 / kRate;  // subharmonic wobble makes a growl
      f *= 1 + rough * 0.08 * std::sin(2 * kPi * roughLfo) + rough * 0.03 * c.rng->bipolar();
    }
    phase += f / kRate;
    double p = phase - std::floor(phase);
    double glottal = p < 0.4 ? std::sin(kPi * p / 0.4) : 0;  // open phase of the pulse
    glottal = glottal * glottal - 0.3;
    // roughLfo runs at half the pitch, so neighbouring pulses come out stronger and weaker in
    // turn; with rough 1 the factor swings between 1 and 0.
    if (rough > 0) glottal *= 1 - rough * 0.5 * (1 + std::sin(2 * kPi * roughLfo));
    double src = glottal + breath * c.rng->bipolar();
    double mix = 0;
    double x = std::clamp(t / dur, 0.0, 1.0);
    for (size_t v = 0; v < filters.size(); ++v) {
      // Centres glide linearly: from "a" to "o" the first formant is at 625 Hz halfway.
      double fc = (vowels[v].first + (endVowels[v].first - vowels[v].first) * x) * formantShift;
      mix += filters[v].process(src, fc) * vowels[v].second;
    }
    return mix * env.at(t) * gain * 2;
  });
}

void renderLayer(const Json& layer, double offset, Context& c) {
  // offset is already in output time, so only the layer's own "at" is scaled by the take's timing.
  double start = offset + num(layer, "at", 0) * c.timing;
  double dur = num(layer, "dur", 0.3) * c.timing;
  std::string type = layer.value("type", std::string("tone"));
  if (type == "repeat") {
    // The same layer again at given times, or `count` times `every` seconds
    // apart with some jitter and a falling level.
    std::vector<double> times;
    if (auto t = layer.find("times"); t != layer.end()) {
      for (const auto& v : *t) times.push_back(v.get<double>());
    } else {
      double every = num(layer, "every", 0.1);
      double jitter = num(layer, "jitter", 0);
      for (int32_t i = 0; i < static_cast<int32_t>(num(layer, "count", 2)); ++i)
        times.push_back(i * every + jitter * c.rng->bipolar() * every);
    }
    double fall = num(layer, "fall", 1);
    double level = 1;
    for (double t : times) {
      // A fresh copy for each hit, so changes to gain and pitch do not pile up from one hit to the
      // next.
      Json one = layer.at("layer");
      one["gain"] = num(one, "gain", 0.5) * level;
      if (auto spread = num(layer, "spread", 0); spread > 0) {
        // One factor for all four keys keeps the sweep and the filter in proportion; spread is in
        // cents.
        double factor = std::pow(2.0, spread * c.rng->bipolar() / 1200);
        for (const char* key : {"freq", "to", "cutoff", "cutoffTo"})
          if (one.contains(key)) one[key] = one[key].get<double>() * factor;
      }
      // The inner layer's own "at" is added on top of the hit's time.
      renderLayer(one, start + t * c.timing, c);
      level *= fall;
    }
    return;
  }
  if (type == "tone") renderTone(layer, start, dur, c);
  else if (type == "noise") renderNoise(layer, start, dur, c);
  else if (type == "partials") renderPartials(layer, start, dur, c);
  else if (type == "voice") renderVoice(layer, start, dur, c);
  else throw std::runtime_error("unknown layer type " + type);
}

// A small room around a cue.
void addRoom(std::vector<double>& s, double size, double mix, double damp) {
  // Feedback must stay below 1 for the combs to die away. Size 0.3 gives 0.69, and sizes from 1.1
  // up meet the cap.
  double feedback = std::clamp(0.6 + size * 0.3, 0.0, 0.93);
  std::vector<double> wet = roomTail(s, 0.6 + size, 0, damp, feedback);
  // The dry sound gives up only half of what the room adds: mix 0.2 leaves 0.9 dry plus 0.2 wet.
  for (size_t i = 0; i < s.size(); ++i) s[i] = s[i] * (1 - mix * 0.5) + wet[i] * mix;
}

}  // namespace

std::vector<float> renderRecipe(const Json& recipe, int32_t variant) {
  // Uses the recipe's timing but not the take's changes below, so takes of a recipe begin with
  // equally long buffers.
  double length = num(recipe, "length", 1) * num(recipe, "timing", 1);
  bool loop = recipe.value("loop", false);
  double overlap = loop ? num(recipe, "crossfade", 0.5) : 0;
  double tail = loop ? 0 : num(recipe, "tail", 0);
  std::vector<double> out(static_cast<size_t>((length + overlap + tail) * kRate), 0);
  // The seed comes from the recipe's text and the take number, so editing any field also changes
  // the random draws.
  Noise rng(hashText(recipe.dump()) + static_cast<uint32_t>(variant) * 7919u);
  double vary = num(recipe, "vary", 0.06);
  Context c{&out, &rng, num(recipe, "pitch", 1), num(recipe, "timing", 1)};
  // Take 1 keeps the stated pitch and timing. Later takes with vary 0.06 shift pitch by up to 6 %
  // and timing by up to 4.8 %.
  if (variant > 1) {
    c.pitch *= 1 + vary * rng.bipolar();
    c.timing *= 1 + vary * 0.8 * rng.bipolar();
  }
  // The list starts at take 2, so take 3 uses the second entry. Takes beyond the list keep just
  // their random shift, which stated changes multiply rather than replace.
  if (auto v = recipe.find("variants"); v != recipe.end() && variant > 1 && static_cast<size_t>(variant - 1) <= v->size()) {
    // A variant may state its own changes.
    const Json& own = (*v)[static_cast<size_t>(variant - 2)];
    c.pitch *= num(own, "pitch", 1);
    c.timing *= num(own, "timing", 1);
  }
  for (const auto& layer : recipe.at("layers")) renderLayer(layer, 0, c);
  // The room comes before the fold or trim, so its ringing is carried into the loop's head or kept
  // in the tail.
  if (auto room = recipe.find("room"); room != recipe.end())
    addRoom(out, num(*room, "size", 0.3), num(*room, "mix", 0.2), num(*room, "damp", 0.4));
  if (loop) {
    // Fold the extra stretch over the head with an equal-power crossfade, so
    // the last sample runs on into the first.
    auto main = static_cast<size_t>(length * kRate);
    auto fade = out.size() - main;
    for (size_t i = 0; i < fade; ++i) {
      double x = static_cast<double>(i) / static_cast<double>(fade);
      // At i = 0 the weights are 0 and 1, so the first sample becomes the one that followed
      // out[main - 1].
      out[i] = out[i] * std::sin(x * kPi / 2) + out[main + i] * std::cos(x * kPi / 2);
    }
    out.resize(main);
  } else {
    // Trim trailing near-silence, but never below the stated length.
    auto minimum = static_cast<size_t>(length * kRate);
    size_t end = out.size();
    while (end > minimum && std::fabs(out[end - 1]) < 1e-4) --end;
    out.resize(end);
    // A short fade at both ends keeps the edges click-free.
    size_t edge = std::min<size_t>(out.size() / 2, 64);
    for (size_t i = 0; i < edge; ++i) out[out.size() - 1 - i] *= static_cast<double>(i) / edge;
  }
  double peak = 0;
  for (double v : out) peak = std::max(peak, std::fabs(v));
  // Decibels to amplitude: the default -1 gives about 0.891. Scaling comes last so that the
  // finished samples meet it.
  double target = std::pow(10.0, num(recipe, "peak", -1) / 20);
  // Pure silence stays silent instead of dividing by zero.
  double scale = peak > 0 ? target / peak : 0;
  std::vector<float> result(out.size());
  for (size_t i = 0; i < out.size(); ++i) result[i] = static_cast<float>(out[i] * scale);
  return result;
}

// Gives 0 for fewer than two samples; the jump from last to first is left to wrapStep.
float largestStep(const std::vector<float>& s) {
  float step = 0;
  for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
  return step;
}

float wrapStep(const std::vector<float>& s) { return s.empty() ? 0 : std::fabs(s.front() - s.back()); }

}  // namespace soundmaker
