/*
 * Renders the tracks of a JSON recipe file into stereo samples and writes each as an MP3, several
 * at a time. renderTrack first measures the track's form to size one Mix, then walks it section by
 * section while instrumentNote and drumHit add sound into that buffer; reverb, loop folding or
 * fading, and levelling follow in that order. Positions are kept in beats and turned into seconds
 * only when a note is placed. One Rng runs through a whole track, so the order of parts and notes
 * affects the exact samples. Tracks rendered in parallel share only the parsed recipes, a counter
 * and a locked error string.
 */
#include "music.h"

#include "room.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "codec.h"
#include "png.h"
#include "synth.h"

namespace soundmaker {
namespace {

using Json = nlohmann::ordered_json;
constexpr double kPi = 3.14159265358979323846;

// A xorshift generator: the state must never be zero, since zero would repeat forever. uniform()
// therefore stays strictly between 0 and 1.
struct Rng {
  uint32_t s;
  double uniform() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<double>(s) / 4294967296.0;
  }
  double bipolar() { return uniform() * 2 - 1; }
};

// Stereo mix buffer.
struct Mix {
  std::vector<double> left, right;
  // Samples past the end are dropped, so callers may let a note ring beyond the buffer without
  // checking its length.
  void add(size_t i, double v, double pan) {
    if (i >= left.size()) return;
    // Equal-power panning: -1 gives angle 0 and only left, 0 gives about 0.707 on both sides, 1
    // gives only right. Beyond that range one side's factor turns negative.
    double a = (pan + 1) * kPi / 4;
    left[i] += v * std::cos(a);
    right[i] += v * std::sin(a);
  }
};

// Reads a letter, any number of # or b, and an octave, in equal temperament with A4 = 440 Hz. A4
// is 12 * 5 + 9 = 69, hence 440; Bb3 is 48 + 11 - 1 = 58, about 233.1. Accidentals may cross the
// octave: Cb4 equals B3. A missing octave makes std::stoi throw.
double noteFrequency(const std::string& name) {
  static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  if (name.empty() || !steps.count(name[0])) throw std::runtime_error("bad note " + name);
  int semis = steps.at(name[0]);
  size_t i = 1;
  while (i < name.size() && (name[i] == '#' || name[i] == 'b')) semis += name[i++] == '#' ? 1 : -1;
  int octave = std::stoi(name.substr(i));
  int midi = 12 * (octave + 1) + semis;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// "Dm", "Bb7", "F#dim", "Csus4", "G5", "Amaj7" at a given octave: the
// chord's notes from its root upward.
std::vector<double> chordNotes(const std::string& symbol, int octave) {
  std::string root(1, symbol.at(0));
  size_t i = 1;
  while (i < symbol.size() && (symbol[i] == '#' || symbol[i] == 'b')) root += symbol[i++];
  std::string quality = symbol.substr(i);
  double base = noteFrequency(root + std::to_string(octave));
  // Every list starts at the root and has at least three entries; renderTrack's bass part indexes
  // the first three without checking.
  std::vector<int> intervals;
  if (quality.empty()) intervals = {0, 4, 7};
  else if (quality == "m") intervals = {0, 3, 7};
  else if (quality == "7") intervals = {0, 4, 7, 10};
  else if (quality == "m7") intervals = {0, 3, 7, 10};
  else if (quality == "maj7") intervals = {0, 4, 7, 11};
  else if (quality == "dim") intervals = {0, 3, 6};
  else if (quality == "sus4") intervals = {0, 5, 7};
  else if (quality == "sus2") intervals = {0, 2, 7};
  else if (quality == "5") intervals = {0, 7, 12};
  else throw std::runtime_error("bad chord " + symbol);
  std::vector<double> out;
  for (int s : intervals) out.push_back(base * std::pow(2.0, s / 12.0));
  return out;
}

// beat counts from the start of the section, not of the track.
struct Note {
  double freq = 0;  // 0 for a rest
  double beat = 0;
  double beats = 1;
};

// "D5:2 F5:1 r:1 | A5:4": notes with lengths in beats; bars are marked for
// the reader and checked against the section's length.
std::vector<Note> parseNotes(const std::string& text, double& total) {
  // total is an output that includes rests. "D5:2 r:1 F5:1" stores two notes, at beats 0 and 3,
  // and sets total to 4.
  std::vector<Note> notes;
  std::istringstream in(text);
  std::string token;
  total = 0;
  while (in >> token) {
    if (token == "|") continue;
    auto colon = token.find(':');
    if (colon == std::string::npos) throw std::runtime_error("note without a length: " + token);
    std::string pitch = token.substr(0, colon);
    double beats = std::stod(token.substr(colon + 1));
    Note n;
    n.beat = total;
    n.beats = beats;
    // A rest keeps freq at 0, so it is not stored, yet its length below still moves the next note
    // along.
    if (pitch != "r") n.freq = noteFrequency(pitch);
    if (n.freq > 0) notes.push_back(n);
    total += beats;
  }
  return notes;
}

// Bar marks are only for the reader here too: "Dm | Bb F" gives three words, and as a chord line
// each word lasts a whole bar.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string w;
  while (in >> w)
    if (w != "|") out.push_back(w);
  return out;
}

// Plucked strings: a short noise burst in a delay line that loses its highs.
void pluck(Mix& mix, double freq, size_t start, double dur, double gain, double pan, double brightness, Rng& rng) {
  // The delay line's length sets the pitch and is cut to whole samples: at a rate of 44100, 440 Hz
  // gives 100 samples, which sounds at 441 Hz. The averaging below needs at least two cells.
  auto period = static_cast<size_t>(kRate / freq);
  if (period < 2) return;
  std::vector<double> line(period);
  for (auto& v : line) v = rng.bipolar();
  auto n = static_cast<size_t>((dur + 0.6) * kRate);
  double last = 0;
  for (size_t i = 0, p = 0; i < n; ++i, p = (p + 1) % period) {
    double cur = line[p];
    double next = line[(p + 1) % period];
    // Blending each cell with its neighbour dulls the tone on every pass, most strongly at
    // brightness 0.5, and 0.996 makes it fade. High notes pass through the line more often per
    // second and so die sooner.
    line[p] = (cur * brightness + next * (1 - brightness)) * 0.996;
    double out = cur;
    // Full level until dur, then a straight ramp to zero over the extra 0.6 seconds counted in n.
    double release = i > dur * kRate ? std::max(0.0, 1 - (i - dur * kRate) / (0.6 * kRate)) : 1;
    last = out;
    mix.add(start + i, last * gain * release, pan);
  }
}

// Adds one note to the mix. Plucked instruments go to pluck, which has its own decay; the others
// share one envelope and differ in the oscillator branch inside the loop. dur excludes the
// release, so a note rings on past it and overlaps the next.
void instrumentNote(Mix& mix, const std::string& instrument, double freq, double startSec, double dur, double gain,
                    double pan, Rng& rng) {
  auto start = static_cast<size_t>(startSec * kRate);
  if (instrument == "pluck" || instrument == "harp") {
    pluck(mix, freq, start, dur, gain, pan, instrument == "harp" ? 0.5 : 0.62, rng);
    return;
  }
  // A decay of 0 means the level holds until dur. A positive value is the time in seconds to fall
  // to about 37 percent, counted from the end of the attack.
  double attack = 0.01, release = 0.12, decay = 0;
  if (instrument == "flute") attack = 0.06, release = 0.12;
  if (instrument == "fiddle") attack = 0.09, release = 0.15;
  if (instrument == "strings") attack = 0.35, release = 0.5;
  if (instrument == "organ") attack = 0.03, release = 0.15;
  if (instrument == "brass") attack = 0.05, release = 0.12;
  if (instrument == "bass") attack = 0.01, release = 0.08, decay = 0.9;
  if (instrument == "bell") attack = 0.002, release = 0.3, decay = 1.2;
  if (instrument == "timpani") attack = 0.003, release = 0.2, decay = 0.7;
  double total = dur + release;
  auto n = static_cast<size_t>(total * kRate);
  // Random starting phases keep notes struck together from lining up their peaks. All six are
  // drawn whichever instrument plays, so each such note advances rng by at least six steps.
  double phase[6] = {rng.uniform(), rng.uniform(), rng.uniform(), rng.uniform(), rng.uniform(), rng.uniform()};
  double lp = 0, lp2 = 0, bp1 = 0, bp2 = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double env = t < attack ? t / attack : 1;
    // Subtracting min(t, attack) keeps the exponent at zero during the attack, so the decay starts
    // from full level.
    if (decay > 0) env *= std::exp(-(t - std::min(t, attack)) / decay);
    if (t > dur) env *= std::max(0.0, 1 - (t - dur) / release);
    double vib = 1;
    double v = 0;
    if (instrument == "flute") {
      // Vibrato fades in over the first 0.3 seconds. The phase is accumulated sample by sample
      // because the frequency moves; computing it from t times the current frequency would make it
      // jump.
      vib = 1 + 0.006 * std::sin(2 * kPi * 5 * t) * std::min(1.0, t / 0.3);
      phase[0] += freq * vib / kRate;
      phase[1] += 2 * freq * vib / kRate;
      v = std::sin(2 * kPi * phase[0]) + 0.2 * std::sin(2 * kPi * phase[1]) + 0.04 * rng.bipolar();
    } else if (instrument == "fiddle") {
      vib = 1 + 0.01 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.25);
      phase[0] += freq * vib / kRate;
      double saw = 2 * (phase[0] - std::floor(phase[0])) - 1;
      // A body resonance and a soft top.
      lp += (saw - lp) * 0.25;
      // bp1 follows only the slow part of the saw, so saw - bp1 below keeps the upper part and
      // adds it to the smoothed lp.
      bp1 += ((saw - bp1) * 0.05);
      v = lp * 0.8 + (saw - bp1) * 0.25;
    } else if (instrument == "strings") {
      // Three saws at 0.996, 1 and 1.004 times the pitch drift against each other and sound like a
      // group of players.
      for (int k = 0; k < 3; ++k) {
        phase[k] += freq * (1 + (k - 1) * 0.004) / kRate;
        v += 2 * (phase[k] - std::floor(phase[k])) - 1;
      }
      // Two smoothing steps in a row cut the highs twice as steeply as one. The factors apply per
      // sample, so the tone would shift if kRate changed.
      lp += (v / 3 - lp) * 0.08;
      lp2 += (lp - lp2) * 0.08;
      v = lp2 * 1.6;
    } else if (instrument == "organ") {
      const double h[5] = {1, 2, 3, 4, 6};
      const double g[5] = {1, 0.5, 0.3, 0.2, 0.1};
      for (int k = 0; k < 5; ++k) {
        phase[k] += freq * h[k] / kRate;
        v += std::sin(2 * kPi * phase[k]) * g[k];
      }
      v *= 0.5;
    } else if (instrument == "brass") {
      phase[0] += freq / kRate;
      double saw = 2 * (phase[0] - std::floor(phase[0])) - 1;
      // The filter factor falls from 0.38 at the start to 0.13, which gives a bright onset that
      // mellows.
      double bright = 0.05 + 0.25 * std::exp(-t / 0.25) + 0.08;
      lp += (saw - lp) * bright;
      v = lp * 1.3;
    } else if (instrument == "bass") {
      phase[0] += freq / kRate;
      double saw = 2 * (phase[0] - std::floor(phase[0])) - 1;
      lp += (saw - lp) * 0.04;
      v = std::sin(2 * kPi * phase[0]) * 0.8 + lp * 0.8;
    } else if (instrument == "bell") {
      // The ratios are not whole multiples, which makes the sound metallic. Higher partials start
      // quieter and fade faster: the fourth begins at a quarter of the level and decays 5.5 times
      // as fast as the first.
      const double r[4] = {1, 2.76, 5.4, 8.93};
      for (int k = 0; k < 4; ++k) {
        phase[k] += freq * r[k] / kRate;
        v += std::sin(2 * kPi * phase[k]) * std::exp(-t * (1 + k * 1.5)) / (1 + k);
      }
    } else if (instrument == "timpani") {
      // The pitch starts 5 percent sharp and settles within a fraction of a second, like a struck
      // skin.
      double f = freq * (1 + 0.05 * std::exp(-t / 0.05));
      phase[0] += f / kRate;
      phase[1] += f * 1.5 / kRate;
      bp2 = rng.bipolar() * std::exp(-t / 0.02);
      v = std::sin(2 * kPi * phase[0]) + 0.3 * std::sin(2 * kPi * phase[1]) + 0.5 * bp2;
    } else {
      throw std::runtime_error("unknown instrument " + instrument);
    }
    mix.add(start + i, v * env * gain, pan);
  }
}

// Synthesises one hit of kind k, s or t; any other letter takes the hat branch and its 0.08-second
// length.
void drumHit(Mix& mix, char kind, double startSec, double gain, Rng& rng) {
  auto start = static_cast<size_t>(startSec * kRate);
  double lenSec = kind == 'k' ? 0.35 : kind == 's' ? 0.25 : kind == 't' ? 0.4 : 0.08;
  auto n = static_cast<size_t>(lenSec * kRate);
  double phase = 0, bp = 0, low = 0, hp = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double v = 0;
    if (kind == 'k') {
      // The sweep from 148 down to 48 Hz makes the kick's thump.
      double f = 48 + 100 * std::exp(-t / 0.03);
      phase += f / kRate;
      v = std::sin(2 * kPi * phase) * std::exp(-t / 0.18);
    } else if (kind == 's') {
      double noise = rng.bipolar();
      // low and bp smooth the noise at different speeds, so low - bp leaves the band between them.
      low += (noise - low) * 0.35;
      bp += (low - bp) * 0.1;
      phase += 185 / kRate;
      v = (low - bp) * 1.6 * std::exp(-t / 0.09) + std::sin(2 * kPi * phase) * 0.6 * std::exp(-t / 0.05);
    } else if (kind == 't') {
      double f = 80 + 50 * std::exp(-t / 0.08);
      phase += f / kRate;
      v = std::sin(2 * kPi * phase) * std::exp(-t / 0.22);
    } else {  // hat
      double noise = rng.bipolar();
      // hp follows the noise closely, and subtracting it leaves only the hiss at the top.
      hp += (noise - hp) * 0.6;
      v = (noise - hp) * std::exp(-t / 0.025) * 0.7;
    }
    // The last 10 milliseconds ramp to zero, because the exponentials alone would stop short of
    // silence and click.
    double edge = std::min(1.0, (lenSec - t) / 0.01);
    mix.add(start + i, v * gain * edge, kind == 'h' ? 0.25 : 0);
  }
}

// A room for the whole mix, its comb lengths a little different per side.
void reverb(std::vector<double>& s, double mix, double size, double offset) {
  // The loop reads wet at every index of s, so roomTail has to return at least as many samples.
  // The dry signal stays at full level and mix only scales what is added.
  std::vector<double> wet = roomTail(s, 0.8 + size, offset, 0.4, 0.72 + size * 0.2);
  for (size_t i = 0; i < s.size(); ++i) s[i] += wet[i] * mix;
}

}  // namespace

// Builds a whole track: measure, place every note and hit, add the room, finish the ending, then
// level. Missing required keys throw from at(), and malformed notes, chords, roles or styles throw
// too, so a faulty recipe yields no Pcm.
Pcm renderTrack(const std::string& name, const Json& track) {
  double tempo = track.at("tempo").get<double>();
  int beats = track.value("beats", 4);
  double beatSec = 60.0 / tempo;
  const Json& sections = track.at("sections");
  const Json& parts = track.at("parts");
  std::vector<std::string> form;
  for (const auto& f : track.at("form")) form.push_back(f.get<std::string>());

  // Each chord word is one bar. Eight chords of 4 beats at tempo 120 make 32 beats of 0.5 seconds,
  // so length is 16 seconds.
  double totalBeats = 0;
  for (const auto& s : form) totalBeats += static_cast<double>(words(sections.at(s).at("chords").get<std::string>()).size()) * beats;
  double length = totalBeats * beatSec;
  // Four extra seconds catch releases and reverb from the last notes.
  double tail = 4;
  Mix mix;
  mix.left.assign(static_cast<size_t>((length + tail) * kRate), 0);
  mix.right = mix.left;
  // The seed depends only on the length of the name, so a repeated run uses the same random
  // numbers.
  Rng rng{0x1234567u + static_cast<uint32_t>(name.size()) * 977u};
  double swing = track.value("swing", 0.0);

  double sectionStart = 0;  // in beats
  for (const auto& sectionName : form) {
    const Json& section = sections.at(sectionName);
    auto chords = words(section.at("chords").get<std::string>());
    double sectionBeats = static_cast<double>(chords.size()) * beats;
    for (const auto& [partName, part] : parts.items()) {
      std::string role = part.value("role", partName);
      std::string instrument = part.value("instrument", std::string("strings"));
      double gain = part.value("gain", 0.2);
      double pan = part.value("pan", 0.0);
      // A part with an "only" list sits out the sections that the list does not name.
      if (auto skip = part.find("only"); skip != part.end()) {
        bool in = false;
        for (const auto& s : *skip) in = in || s.get<std::string>() == sectionName;
        if (!in) continue;
      }
      if (role == "lead" || role == "counter") {
        std::string key = role == "lead" ? "lead" : "counter";
        if (!section.contains(key)) continue;
        double got = 0;
        auto notes = parseNotes(section.at(key).get<std::string>(), got);
        // A wrong total means a miscounted melody, which would drift against the chords, so
        // rendering stops. The tolerance absorbs rounding from summing fractional lengths.
        if (std::fabs(got - sectionBeats) > 1e-9)
          throw std::runtime_error(name + " " + sectionName + " " + key + ": " + std::to_string(got) + " beats for " +
                                   std::to_string(sectionBeats));
        // For melodies "octave" is a shift, where 1 doubles and -1 halves the frequency. Harmony
        // and bass parts use the same key as an absolute octave number.
        double octave = std::pow(2.0, part.value("octave", 0));
        for (const auto& n : notes) {
          double at = (sectionStart + n.beat) * beatSec;
          // Notes that start exactly on a bar's first beat play at full gain, others at 0.85.
          double accent = std::fmod(n.beat, beats) == 0 ? 1.0 : 0.85;
          instrumentNote(mix, instrument, n.freq * octave, at, n.beats * beatSec * 0.95, gain * accent, pan, rng);
        }
      } else if (role == "harmony") {
        // The section's style wins over the part's, and "pad" applies when neither sets one.
        std::string style = section.value("style", part.value("style", std::string("pad")));
        int octave = part.value("octave", 3);
        for (size_t b = 0; b < chords.size(); ++b) {
          auto notes = chordNotes(chords[b], octave);
          double barStart = (sectionStart + static_cast<double>(b) * beats) * beatSec;
          if (style == "pad") {
            // The gain is divided among the notes, so larger chords are not louder. They are
            // spread from half left in steps of 0.5; a fourth note lands fully right.
            for (size_t k = 0; k < notes.size(); ++k)
              instrumentNote(mix, instrument, notes[k], barStart, beats * beatSec, gain / static_cast<double>(notes.size()),
                             (static_cast<double>(k) - 1) * 0.5, rng);
          } else if (style == "arp") {
            // Up and down the chord in eighths.
            std::vector<double> seq = notes;
            // C E G becomes C E G C' G E, with neither end doubled when it repeats. Eight eighths
            // in a 4-beat bar play all six and then C E; the next bar starts over at the root.
            seq.push_back(notes.front() * 2);
            for (int k = static_cast<int>(notes.size()) - 1; k > 0; --k) seq.push_back(notes[static_cast<size_t>(k)]);
            for (int e = 0; e < beats * 2; ++e) {
              // Swing delays the off-beat eighths by a share of an eighth: at 0.5 seconds per
              // beat, swing 0.3 adds 0.075 seconds.
              double at = barStart + e * beatSec / 2 + (e % 2 ? swing * beatSec / 2 : 0);
              instrumentNote(mix, instrument, seq[static_cast<size_t>(e) % seq.size()], at, beatSec * 0.45, gain,
                             pan + 0.3 * std::sin(e * 0.9), rng);
            }
          } else if (style == "stab") {
            for (int beat = 0; beat < beats; beat += 2)
              for (double f : notes)
                instrumentNote(mix, instrument, f, barStart + beat * beatSec, beatSec * 0.6,
                               gain / static_cast<double>(notes.size()), pan, rng);
          } else if (style != "none") {
            throw std::runtime_error("bad harmony style " + style);
          }
        }
      } else if (role == "bass") {
        // The pattern lists degree:length pairs in beats and restarts at each chord. Degrees pick
        // positions in the chord's note list, so on a sus4 chord "3" plays the fourth; "-5" is the
        // fifth taken an octave down.
        std::string pattern = section.value("bass", part.value("pattern", std::string("1:4")));
        int octave = part.value("octave", 2);
        for (size_t b = 0; b < chords.size(); ++b) {
          auto notes = chordNotes(chords[b], octave);
          double at = 0;
          for (const auto& w : words(pattern)) {
            auto colon = w.find(':');
            std::string degree = w.substr(0, colon);
            double len = std::stod(w.substr(colon + 1));
            // A degree not listed below leaves f at 0 and acts as a rest, while its length still
            // counts.
            double f = 0;
            if (degree == "1") f = notes[0];
            else if (degree == "3") f = notes[1];
            else if (degree == "5") f = notes[2];
            else if (degree == "8") f = notes[0] * 2;
            else if (degree == "-5") f = notes[2] / 2;
            if (f > 0) {
              double start = (sectionStart + static_cast<double>(b) * beats + at) * beatSec;
              instrumentNote(mix, instrument, f, start, len * beatSec * 0.9, gain, pan, rng);
            }
            at += len;
          }
        }
      } else if (role == "drums") {
        if (!section.value("drums", true)) continue;
        for (const auto& [kind, key] : {std::pair<char, const char*>{'k', "kick"}, {'s', "snare"}, {'h', "hat"}, {'t', "tom"}}) {
          // A section's own step string replaces the part's for that drum; an empty one silences
          // it.
          std::string steps = section.value(std::string(key), part.value(std::string(key), std::string()));
          if (steps.empty()) continue;
          // The string is stretched over one bar whatever its length: with 4 beats, 16 characters
          // are quarter-beat steps and 8 are half-beat steps.
          double stepBeats = static_cast<double>(beats) / static_cast<double>(steps.size());
          for (size_t b = 0; b < chords.size(); ++b)
            for (size_t k = 0; k < steps.size(); ++k) {
              if (steps[k] == '.') continue;
              // A dot is silence, a capital X an accent, and any other character a hit at 0.7.
              double level = steps[k] == 'X' ? 1.0 : 0.7;
              double at = (sectionStart + static_cast<double>(b) * beats + static_cast<double>(k) * stepBeats) * beatSec;
              if (k % 2 == 1) at += swing * stepBeats * beatSec;
              drumHit(mix, kind, at, gain * level, rng);
            }
        }
      } else {
        throw std::runtime_error("unknown part role " + role);
      }
    }
    sectionStart += sectionBeats;
  }

  double room = track.value("reverb", 0.25);
  // Reverb has to run before the ending is handled, so that its tail is folded or faded along with
  // the notes. The right side's small offset keeps the two tails from being identical, which
  // widens the room.
  reverb(mix.left, room, track.value("room", 0.4), 0);
  reverb(mix.right, room, track.value("room", 0.4), 0.0023);
  auto main = static_cast<size_t>(length * kRate);
  if (track.value("loop", true)) {
    // Fold what rings past the end over the start: the track loops seamlessly.
    for (size_t i = main; i < mix.left.size(); ++i) {
      mix.left[i - main] += mix.left[i];
      mix.right[i - main] += mix.right[i];
    }
  } else {
    // A piece heard once keeps its ringing end, faded to silence.
    main = mix.left.size();
    auto fade = static_cast<size_t>(1.0 * kRate);
    // Counts back from the last sample, which gets factor 0. The tail guarantees more than one
    // second of samples, so the index cannot run below zero.
    for (size_t i = 0; i < fade; ++i) {
      double g = static_cast<double>(i) / static_cast<double>(fade);
      mix.left[main - 1 - i] *= g;
      mix.right[main - 1 - i] *= g;
    }
  }
  // The extra seconds may be cut only now, since the fold above reads them.
  mix.left.resize(main);
  mix.right.resize(main);
  double peak = 0;
  for (size_t i = 0; i < main; ++i) peak = std::max({peak, std::fabs(mix.left[i]), std::fabs(mix.right[i])});
  // Brings the loudest sample to 0.89, about 1 dB below full scale, leaving room for overshoot in
  // MP3 coding. Both sides share one factor, which keeps the balance, and a silent track gets 0
  // instead of a division by zero.
  double scale = peak > 0 ? 0.89 / peak : 0;
  Pcm pcm{2, kRate, {}};
  pcm.samples.resize(main * 2);
  for (size_t i = 0; i < main; ++i) {
    pcm.samples[2 * i] = static_cast<float>(mix.left[i] * scale);
    pcm.samples[2 * i + 1] = static_cast<float>(mix.right[i] * scale);
  }
  return pcm;
}

// Renders every track into folder and returns their number. The folder must be reserved for this
// output, because entries that match no track are deleted at the end.
int renderMusic(const std::string& recipesPath, const std::string& folder) {
  std::ifstream in(recipesPath);
  if (!in) throw std::runtime_error("cannot read " + recipesPath);
  Json recipes = Json::parse(in);
  const Json& tracks = recipes.at("tracks");
  std::filesystem::create_directories(folder);
  std::vector<std::string> names;
  for (const auto& [name, t] : tracks.items()) names.push_back(name);
  std::atomic<size_t> next{0};
  std::mutex lock;
  std::string error;
  auto worker = [&] {
    // The atomic increment hands each index to exactly one thread, so no two write the same file.
    for (size_t i = next++; i < names.size(); i = next++) {
      try {
        Pcm pcm = renderTrack(names[i], tracks.at(names[i]));
        writeFile(folder + "/" + names[i] + ".mp3", encodeMp3(pcm, recipes.value("kbps", 96)));
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> hold(lock);
        error = names[i] + ": " + e.what();
      }
    }
  };
  std::vector<std::thread> threads;
  for (size_t t = 0; t < std::min<size_t>(names.size(), 12); ++t) threads.emplace_back(worker);
  // After the joins no worker is running, so error can be read without the lock.
  for (auto& t : threads) t.join();
  // Throwing here skips the cleanup below, so a failed run leaves older files in place.
  if (!error.empty()) throw std::runtime_error(error);
  // Entries are compared by name without extension: old.mp3 goes once "old" is no longer in the
  // recipes.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (!tracks.contains(entry.path().stem().string())) std::filesystem::remove(entry.path());
  return static_cast<int>(names.size());
}

}  // namespace soundmaker
