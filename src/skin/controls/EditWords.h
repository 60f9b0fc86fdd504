#pragma once
// Word boundaries of an edit's text, for double-click, Ctrl+arrows and Ctrl+Backspace /
// Ctrl+Delete. A word is a run of letters, digits and "_" (any letter, not only ASCII);
// a run of blanks and a run of other signs ("-", "/", ...) are units of their own.

#include <cstddef>
#include <string_view>
#include <utility>

namespace skin {

// Where Ctrl+Right goes: past the unit at `pos` (unless it is blanks), then past blanks.
size_t NextWordStart(std::u32string_view text, size_t pos);
// Where Ctrl+Left goes: back over blanks, then to the start of the unit before them.
size_t PreviousWordStart(std::u32string_view text, size_t pos);
// The unit a double-click at `pos` selects, [first, second); at the end of the text the
// unit before it.
std::pair<size_t, size_t> WordAt(std::u32string_view text, size_t pos);

}  // namespace skin
