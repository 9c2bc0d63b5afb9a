#include <fmt/format.h>

#include <cstdlib>

#include "Bench.h"

int main(int argc, char** argv) {
  // The frame budgets are for 8 cores: the software GL driver draws on as many threads, unless told otherwise.
  setenv("LP_NUM_THREADS", "8", /*overwrite=*/0);
  if (argc <= 2 && quillory::bench::RunTopics(argc == 2 ? argv[1] : "")) return 0;
  fmt::print(stderr, "Usage: quillory-bench [part of a topic's name]\n");
  return 1;
}
