#include <fmt/format.h>

#include "Bench.h"

int main(int argc, char** argv) {
  if (argc <= 2 && quillory::bench::RunTopics(argc == 2 ? argv[1] : "")) return 0;
  fmt::print(stderr, "Usage: quillory-bench [part of a topic's name]\n");
  return 1;
}
