#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace quillory::gl {

/// Keeps the GL copy of a shared, unchanging Source for as long as the source lives.
template <class Source, class Copy>
class UploadCache {
 public:
  using SourcePtr = std::shared_ptr<const Source>;

  /// Makes `Copy(*source, extras...)` the first time.
  Copy& Of(const SourcePtr& source, const auto&... extras) {
    auto found = entries.find(source.get());
    if (found == entries.end() || found->second.source.expired()) {
      found = entries.insert_or_assign(source.get(), Entry{source, Copy(*source, extras...)}).first;
    }
    return found->second.copy;
  }

  bool Has(const SourcePtr& source) const {
    const auto found = entries.find(source.get());
    return found != entries.end() && !found->second.source.expired();
  }

  /// Adds `source`, if there is one, to `missing` unless it is there or here already.
  void NoteIfMissing(const SourcePtr& source, std::vector<SourcePtr>& missing) const {
    if (source && !Has(source) && std::ranges::find(missing, source) == missing.end()) missing.push_back(source);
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
