#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quillory {

/// Sound JSON that does not hold what its file should.
struct SaveLayoutError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The compact text of a save file, whose Content is a record or a KeyedList of them.
template <class Content>
std::string ToSaveJson(const Content& content);

/// A missing member keeps its default and an unknown one is ignored. A number beyond all reason is brought back into
/// range. Throws for anything else that is wrong.
template <class Content>
Content FromSaveJson(std::string_view text);

}  // namespace quillory
