#pragma once

#include <memory>
#include <unordered_map>

namespace quillory::gl {

/// Keeps the GL copy of a shared, unchanging Source for as long as the source lives.
template <class Source, class Copy>
class UploadCache {
 public:
  /// Makes `Copy(*source)` the first time.
  Copy& Of(const std::shared_ptr<const Source>& source) {
    auto found = entries.find(source.get());
    if (found == entries.end() || found->second.source.expired()) {
      found = entries.insert_or_assign(source.get(), Entry{source, Copy(*source)}).first;
    }
    return found->second.copy;
  }

  void DropUnused() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const Source> source;
    Copy copy;
  };

  std::unordered_map<const Source*, Entry> entries;
};

}  // namespace quillory::gl
