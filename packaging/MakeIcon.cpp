// Writes the game's icon as a PNG file, at build time.
#include <cstdio>
#include <fstream>

#include "art/ui/AppIcon.h"
#include "engine/render/Png.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: quillory-icon FILE.png\n");
    return 1;
  }
  std::ofstream file(argv[1], std::ios::binary);
  file << quillory::EncodePng(quillory::AppIcon());
  return file.flush() ? 0 : 1;
}
