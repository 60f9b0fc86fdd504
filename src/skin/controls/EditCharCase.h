#pragma once
// The edit's CharCase: its text kept as typed, in capitals or in small letters. The
// mapping is one character for one (so carets and selections stay where they are) and
// covers the Latin, Greek and Cyrillic letters; "ß" has no one-letter capital and stays.

#include <string>

namespace skin {

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

char32_t ToUpperChar(char32_t c);
char32_t ToLowerChar(char32_t c);
// Applies `charCase` to every character of `text`.
void ApplyCharCase(std::u32string& text, TEditCharCase charCase);

}  // namespace skin
