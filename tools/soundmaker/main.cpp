// The sound maker: renders the game's cue sounds, music and pictures at
// build time.
//   soundmaker images FOLDER
#include <cstdio>
#include <exception>
#include <string>

#include "images.h"

int main(int argc, char** argv) {
  try {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "images" && argc == 3) {
      soundmaker::writeImages(argv[2]);
      return 0;
    }
    std::fprintf(stderr, "usage: soundmaker images FOLDER\n");
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundmaker: %s\n", e.what());
    return 1;
  }
}
