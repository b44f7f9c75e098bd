#pragma once
// Conversion between the Windows-1252 bytes of the data files and the UTF-8
// text used everywhere in memory.

#include <string>
#include <string_view>

namespace swisspairs {

// Decodes Windows-1252 bytes to UTF-8.  The five code points that 1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same
// value so that decoding and encoding again keep every byte.
std::string Cp1252ToUtf8(std::string_view bytes);

// Encodes UTF-8 text as Windows-1252.  Characters outside the code page, and
// malformed UTF-8 sequences, become '?'.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace swisspairs
