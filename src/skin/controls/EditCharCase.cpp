#include "skin/controls/EditCharCase.h"

namespace skin {

namespace {
// Latin Extended-A pairs a capital (even) with its small letter (odd) in 0x100..0x137 and
// 0x14A..0x177, the other way round in 0x139..0x148 and 0x179..0x17E.
bool EvenCapitalPair(char32_t c) { return (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177); }
bool OddCapitalPair(char32_t c) { return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E); }
}  // namespace

char32_t ToUpperChar(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return U'I';  // dotless i
    if (EvenCapitalPair(c)) return c & ~char32_t{1};
    if (OddCapitalPair(c)) return (c & 1) ? c : c - 1;
    if (c == 0x3C2) return 0x3A3;                                // final sigma
    if (c >= 0x3B1 && c <= 0x3CB) return c - 32;                // Greek
    if (c >= 0x430 && c <= 0x44F) return c - 32;                // Cyrillic а..я
    if (c >= 0x450 && c <= 0x45F) return c - 80;                // ѐ..џ
    return c;
}

char32_t ToLowerChar(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c == 0x130) return U'i';  // capital I with dot
    if (EvenCapitalPair(c)) return c | 1;
    if (OddCapitalPair(c)) return (c & 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

void ApplyCharCase(std::u32string& text, TEditCharCase charCase) {
    if (charCase == ecNormal) return;
    for (char32_t& c : text) c = charCase == ecUpperCase ? ToUpperChar(c) : ToLowerChar(c);
}

}  // namespace skin
