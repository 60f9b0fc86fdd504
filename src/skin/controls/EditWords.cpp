#include "skin/controls/EditWords.h"

namespace skin {

namespace {
enum class CharKind { Blank, Word, Sign };

CharKind KindOf(char32_t c) {
    if (c == U' ' || c == U'\t' || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x3000)
        return CharKind::Blank;
    if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'_')
        return CharKind::Word;
    // Beyond ASCII, Latin-1's signs are signs (but its ordinal marks and micro sign are
    // letters); everything from U+00C0 on but the multiplication and division signs and
    // the general punctuation block counts as letters.
    if (c == 0xAA || c == 0xB5 || c == 0xBA) return CharKind::Word;
    if (c < 0xC0 || c == 0xD7 || c == 0xF7 || (c >= 0x2010 && c <= 0x206F)) return CharKind::Sign;
    return CharKind::Word;
}
}  // namespace

size_t NextWordStart(std::u32string_view text, size_t pos) {
    size_t n = text.size();
    if (pos >= n) return n;
    CharKind kind = KindOf(text[pos]);
    while (pos < n && KindOf(text[pos]) == kind) ++pos;
    while (pos < n && KindOf(text[pos]) == CharKind::Blank) ++pos;
    return pos;
}

size_t PreviousWordStart(std::u32string_view text, size_t pos) {
    if (pos > text.size()) pos = text.size();
    while (pos > 0 && KindOf(text[pos - 1]) == CharKind::Blank) --pos;
    if (pos == 0) return 0;
    CharKind kind = KindOf(text[pos - 1]);
    while (pos > 0 && KindOf(text[pos - 1]) == kind) --pos;
    return pos;
}

std::pair<size_t, size_t> WordAt(std::u32string_view text, size_t pos) {
    size_t n = text.size();
    if (n == 0) return {0, 0};
    if (pos >= n) pos = n - 1;
    CharKind kind = KindOf(text[pos]);
    size_t first = pos, last = pos + 1;
    while (first > 0 && KindOf(text[first - 1]) == kind) --first;
    while (last < n && KindOf(text[last]) == kind) ++last;
    return {first, last};
}

}  // namespace skin
