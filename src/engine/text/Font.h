#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

struct FT_FaceRec_;

namespace quillory {

/// The size of an em in a glyph's distance field.
inline constexpr int kFieldTexelsPerEm = 64;

struct Glyph {
  TexturePtr texture;      ///< None for a blank.
  Rect bounds;             ///< Of the texture, in ems from the pen on the baseline.
  bool isPicture = false;  ///< In its own colours, and not a distance field.
};

/// One font file and the glyphs made from it so far.
class Font {
 public:
  /// Throws one line that names `package` when the file cannot be read. `scale` matches it to the other fonts.
  Font(const std::filesystem::path& file, std::string_view package, float scale = 1);

  bool Has(char32_t code) const;
  const Glyph& GlyphAt(unsigned index);
  FT_FaceRec_* Face() const { return face.get(); }
  /// Takes the 64ths of a pixel that the face measures in to ems.
  float ToEms(float measure) const { return measure / 64 * emsPerPixel; }

 private:
  Glyph MakeField(unsigned index) const;
  Glyph MakePicture(unsigned index) const;

  std::shared_ptr<FT_FaceRec_> face;
  float emsPerPixel = 1.f / kFieldTexelsPerEm;
  std::unordered_map<unsigned, Glyph> glyphs;
};

}  // namespace quillory
