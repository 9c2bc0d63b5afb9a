/*
 * Hands out textures through one atomic counter, so a thread that is done early takes the next one
 * and no two threads write the same bitmap.
 */
#include "engine/render/drawing/PaintAll.h"

#include <atomic>
#include <future>

namespace quillory {

std::vector<Bitmap> PaintAll(std::span<const TexturePtr> textures) {
  if (textures.empty()) return {};
  std::vector<Bitmap> bitmaps(textures.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < textures.size(); i = next++) bitmaps[i] = textures[i]->Paint();
  };
  const size_t threads = std::min<size_t>(std::thread::hardware_concurrency(), textures.size());
  std::vector<std::future<void>> workers;
  // Starts at 1 because the calling thread works too, which also suffices where the number of
  // cores is reported as 0.
  for (size_t i = 1; i < threads; ++i) workers.push_back(std::async(std::launch::async, work));
  work();
  for (std::future<void>& worker : workers) worker.get();
  return bitmaps;
}

}  // namespace quillory
