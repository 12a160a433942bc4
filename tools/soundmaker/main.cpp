// The sound maker: renders the game's cue sounds, music and pictures at
// build time, from the recipes in this folder.
//   soundmaker images FOLDER [DATA]
//   soundmaker sounds BANK RECIPES FOLDER RECORDS
//   soundmaker music RECIPES FOLDER
#include <cstdio>
#include <exception>
#include <string>

#include "images.h"
#include "music.h"
#include "sounds.h"

int main(int argc, char** argv) {
  try {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "images" && (argc == 3 || argc == 4)) {
      soundmaker::writeImages(argv[2], argc == 4 ? argv[3] : "");
      return 0;
    }
    if (command == "sounds" && argc == 6) {
      int n = soundmaker::renderSounds(argv[2], argv[3], argv[4], argv[5]);
      std::printf("soundmaker: %d sounds\n", n);
      return 0;
    }
    if (command == "music" && argc == 4) {
      int n = soundmaker::renderMusic(argv[2], argv[3]);
      std::printf("soundmaker: %d music tracks\n", n);
      return 0;
    }
    std::fprintf(stderr,
                 "usage: soundmaker images FOLDER [DATA]\n"
                 "       soundmaker sounds BANK RECIPES FOLDER RECORDS\n"
                 "       soundmaker music RECIPES FOLDER\n");
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundmaker: %s\n", e.what());
    return 1;
  }
}
