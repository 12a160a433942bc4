/*
 * Reads the embedded music table into a map from role to track, once on first use, and raises a
 * data error when the table or a role is missing.
 */
#include "audio/music_tracks.h"

#include "core/data_error.h"
#include "core/embedded.h"
#include "core/json_fields.h"

namespace audio {
namespace {

// Names the table in error messages; the embedded lookup below uses a path without the leading
// "data/".
const char* const kMusicFile = "data/audio/music.json";

}  // namespace

core::OrderedMap<std::string, MusicTrack> parseMusicTracks(std::string_view json) {
  core::OrderedMap<std::string, MusicTrack> out;
  db::JsonTree doc = db::JsonTree::parse(json, kMusicFile);
  db::Fields top(doc, doc.root(), kMusicFile, true);
  for (uint32_t i = 0; i < top.size(); ++i) {
    const std::string& role = top.keyAt(i);
    db::Fields row = top.record(role);
    MusicTrack t;
    t.name = row.text("name");
    t.volume = row.number("volume");
    if (t.volume < 0 || t.volume > 1) row.fail("volume", "must lie between 0 and 1");
    out.set(role, std::move(t));
  }
  return out;
}

const core::OrderedMap<std::string, MusicTrack>& musicTracks() {
  // The static's initialiser runs on the first call only. If it throws, nothing is stored and the
  // next call tries again.
  static const core::OrderedMap<std::string, MusicTrack> tracks = [] {
    auto text = embeddedFile("audio/music.json");
    if (!text) throw db::DataError(std::string(kMusicFile) + ": file is missing");
    return parseMusicTracks(*text);
  }();
  return tracks;
}

const MusicTrack& musicTrack(const std::string& role) {
  const MusicTrack* t = musicTracks().get(role);
  if (!t) throw db::DataError(std::string(kMusicFile) + ": no track for the role " + role);
  return *t;
}

}  // namespace audio
