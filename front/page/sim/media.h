#pragma once
// Control of the simulated music path: the audio elements made, with their
// volume, mute, source and state on the virtual clock; the music files the
// simulated server holds; and a test's refusals, failures and held fetches.
#include <string>
#include <vector>

#include "page/audio.h"

namespace page::sim {

struct MediaRecord {
  audio::MediaElement id = 0;
  bool loop = false;
  double volume = 1;
  bool muted = false;
  std::string src;
  bool paused = true;
  bool ended = false;
  bool released = false;
  int32_t plays = 0;  // play() calls that began playback
};

// Every element made since the last reset, in creation order.
const std::vector<MediaRecord>& mediaElements();
const MediaRecord* mediaElement(audio::MediaElement id);
// What happened, one line each: "play <src>", "pause <src>", "refused <src>",
// "fetch <url>", "revoke <url>".
const std::vector<std::string>& mediaLog();

// A file the server holds, of that length; others answer 404 "Not Found".
void setMediaFile(const std::string& url, double durationSeconds);
// Fetches of url fail before any response with the error text.
void failMediaFetch(const std::string& url, const std::string& error);
// Fetches answer after this many milliseconds (default 10).
void setMediaLatency(double ms);
// While held, fetches wait; releasing answers every held one in order.
void holdMediaFetches(bool hold);
// play() is refused with the error text (empty: allowed again).
void refuseMediaPlay(const std::string& error);
// The object URLs made and not revoked.
std::vector<std::string> liveObjectUrls();

}  // namespace page::sim
