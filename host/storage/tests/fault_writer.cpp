// Writes and removes values in a save folder without end, announcing each
// change on standard output before it starts ("S <key> <serial>", serial 0
// for a removal) and after it is done ("E"). The crash test kills it at a
// random moment and checks what the folder holds.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>

#include "fault_values.h"
#include "storage/storage_commands.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: storage_fault_writer DATA_DIR SEED FIRST_SERIAL\n");
    return 2;
  }
  storage::StorageContext ctx{argv[1], "com.ambervault.velmound"};
  std::mt19937_64 random(std::strtoull(argv[2], nullptr, 10));
  uint64_t serial = std::strtoull(argv[3], nullptr, 10);
  for (;;) {
    std::string key = "k" + std::to_string(random() % 6);
    bool removal = random() % 8 == 0;
    ++serial;
    std::printf("S %s %llu\n", key.c_str(), removal ? 0ull : static_cast<unsigned long long>(serial));
    std::fflush(stdout);
    try {
      if (removal) {
        storage::runStorageCommand("storage_remove", {{"key", key}}, ctx);
      } else {
        size_t length = random() % 3 == 0 ? random() % 300000 : random() % 2000;
        storage::runStorageCommand("storage_write", {{"key", key}, {"text", faultValue(key, serial, length)}}, ctx);
      }
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 1;
    }
    std::printf("E\n");
    std::fflush(stdout);
  }
}
