// Runs one piece of the seeded work and prints its figures: natively and
// under node the work is named on the command line; in the page, where the
// module has no arguments, by the query string (?work=text).
#include <cstdio>
#include <string>

#include "seeded_work.h"

#include "page/document.h"

int main(int argc, char** argv) {
  std::string name = argc > 1 ? argv[1] : page::queryParameter("work").value_or("");
  auto figures = bench::seededWork(name);
  if (!figures) {
    std::fprintf(stderr, "seeded_work: name the work: draws, text, database, battle or soundscape\n");
    return 2;
  }
  std::puts(figures->c_str());
  return 0;
}
