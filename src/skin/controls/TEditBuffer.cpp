/*
 * Keeps a single-line edit's text as UTF-32, so the caret, the anchor and every length count code
 * points; conversion to UTF-8 happens only where text comes in or goes out. Every position that
 * comes in is clamped to the length. Each change to the text first stores the text and caret in
 * the single undo slot (Remember), and Undo swaps the two. Read-only blocks editing and undo but
 * not caret movement or selection. The character case is applied to everything that enters,
 * including typed text.
 */
#include "skin/controls/TEditBuffer.h"

#include <algorithm>

#include "base/Encoding.h"
#include "skin/controls/EditWords.h"

namespace skin {

namespace {
std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    size_t pos = 0;
    while (pos < utf8.size()) out += base::Utf8Next(utf8, pos);
    return out;
}
std::string Encode(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) base::Utf8Append(out, c);
    return out;
}
}  // namespace

std::string TEditBuffer::Text() const { return Encode(text_); }

void TEditBuffer::SetText(std::string_view utf8) {
    text_ = Decode(utf8);
    ApplyCharCase(text_, charCase_);
    // Caret and anchor both move to the end, so nothing stays selected.
    caret_ = anchor_ = text_.size();
    hasUndo_ = false;
}

std::string TEditBuffer::SelectedText() const {
    return Encode(std::u32string_view(text_).substr(SelStart(), SelEnd() - SelStart()));
}

void TEditBuffer::MoveTo(size_t pos, bool extend) {
    caret_ = std::min(pos, text_.size());
    if (!extend) anchor_ = caret_;
}

void TEditBuffer::MoveLeft(bool extend) {
    // Without extend, a selection collapses to its left edge instead of the caret stepping.
    if (!extend && HasSelection())
        MoveTo(SelStart(), false);
    else if (caret_ > 0)
        MoveTo(caret_ - 1, extend);
}

void TEditBuffer::MoveRight(bool extend) {
    if (!extend && HasSelection())
        MoveTo(SelEnd(), false);
    else
        MoveTo(caret_ + 1, extend);
}

void TEditBuffer::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void TEditBuffer::Select(size_t anchor, size_t caret) {
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
}

size_t TEditBuffer::NextWordStart(size_t pos) const { return skin::NextWordStart(text_, pos); }
size_t TEditBuffer::PreviousWordStart(size_t pos) const { return skin::PreviousWordStart(text_, pos); }

void TEditBuffer::SelectWordAt(size_t pos) {
    auto [first, last] = WordAt(text_, pos);
    Select(first, last);
}

bool TEditBuffer::SetCharCase(TEditCharCase charCase) {
    charCase_ = charCase;
    std::u32string before = text_;
    ApplyCharCase(text_, charCase_);
    // The undo copy is converted as well, so an undo does not bring back the old case.
    ApplyCharCase(undoText_, charCase_);
    return text_ != before;
}

void TEditBuffer::Remember() {
    undoText_ = text_;
    undoCaret_ = caret_;
    hasUndo_ = true;
}

bool TEditBuffer::Insert(std::string_view utf8) {
    if (readOnly_) return false;
    std::u32string add = Decode(utf8);
    ApplyCharCase(add, charCase_);
    // keep is the length left once the selection is replaced. For example, with MaxLength 5,
    // "abcd" with "bc" selected and "wxyz" typed, keep is 2, there is room for 3, and the result
    // is "awxyd".
    size_t keep = text_.size() - (SelEnd() - SelStart());
    // The comparison keeps the unsigned subtraction from wrapping when the text is already at or
    // over the limit; in that case nothing is added.
    if (maxLength_ > 0) add.resize(std::min(add.size(), maxLength_ > keep ? maxLength_ - keep : 0));
    // Returns without storing an undo state when nothing would change; with a selection and
    // nothing to add, the selection is simply deleted.
    if (add.empty() && !HasSelection()) return false;
    Remember();
    size_t start = SelStart();
    text_.replace(start, SelEnd() - start, add);
    caret_ = anchor_ = start + add.size();
    return true;
}

bool TEditBuffer::DeleteSelection() {
    if (readOnly_ || !HasSelection()) return false;
    Remember();
    size_t start = SelStart();
    text_.erase(start, SelEnd() - start);
    caret_ = anchor_ = start;
    return true;
}

bool TEditBuffer::DeleteTo(size_t pos) {
    if (readOnly_) return false;
    if (HasSelection()) return DeleteSelection();
    pos = std::min(pos, text_.size());
    // A target equal to the caret deletes nothing and stores no undo state.
    if (pos == caret_) return false;
    Remember();
    // pos may lie before or after the caret, and either way the caret ends at the start of the
    // removed span.
    size_t start = std::min(pos, caret_);
    text_.erase(start, std::max(pos, caret_) - start);
    caret_ = anchor_ = start;
    return true;
}

bool TEditBuffer::DeleteBackward() {
    if (readOnly_) return false;
    if (HasSelection()) return DeleteSelection();
    if (caret_ == 0) return false;
    Remember();
    text_.erase(caret_ - 1, 1);
    caret_ = anchor_ = caret_ - 1;
    return true;
}

bool TEditBuffer::DeleteForward() {
    if (readOnly_) return false;
    if (HasSelection()) return DeleteSelection();
    if (caret_ >= text_.size()) return false;
    Remember();
    text_.erase(caret_, 1);
    // The caret stays where it is, and the following characters move up to it.
    return true;
}

bool TEditBuffer::Undo() {
    if (readOnly_ || !hasUndo_) return false;
    // Swapping rather than copying is what lets a second Undo restore the undone change; any
    // selection is dropped.
    std::swap(text_, undoText_);
    std::swap(caret_, undoCaret_);
    caret_ = std::min(caret_, text_.size());
    anchor_ = caret_;
    return true;
}

std::string TEditBuffer::Shown(char32_t mask) const { return ShownPrefix(text_.size(), mask); }

std::string TEditBuffer::ShownPrefix(size_t count, char32_t mask) const {
    count = std::min(count, text_.size());
    if (mask == 0) return Encode(std::u32string_view(text_).substr(0, count));
    // A masked result has count copies of the mask, so its length matches the text without showing
    // any of its characters.
    return Encode(std::u32string(count, mask));
}

}  // namespace skin
