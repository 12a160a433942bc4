// The desktop host's entry.
//
//   ambervault [--probe FILE]
//
// --probe adds FILE's JavaScript to the page at document end and writes the
// page's console to standard output: the host tests read the page through it.
#include <string>
#include <vector>

#include "app/run_app.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::RunOptions options;
  if (!app::parseArguments(args, options)) return 2;
  return app::runApp(options);
}
