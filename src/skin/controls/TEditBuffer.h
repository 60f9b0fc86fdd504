#pragma once
// The text of a single-line edit: characters, the caret, the selection (between the caret
// and an anchor), one level of undo, a maximum length, a read-only flag and the character
// case every text that comes in follows. Positions count characters, not bytes; text goes
// in and out as UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

#include "skin/controls/EditCharCase.h"

namespace skin {

class TEditBuffer {
public:
    std::string Text() const;
    // Replaces everything (not undoable: a new text from the program), caret at the end.
    void SetText(std::string_view utf8);
    size_t Length() const { return text_.size(); }

    size_t Caret() const { return caret_; }
    size_t SelStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    size_t SelEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    bool HasSelection() const { return caret_ != anchor_; }
    std::string SelectedText() const;
    // Moves the caret; with extend the anchor stays (the selection grows or shrinks).
    void MoveTo(size_t pos, bool extend);
    void MoveLeft(bool extend);
    void MoveRight(bool extend);
    void SelectAll();
    // Selects [anchor, caret) (the caret may lie before the anchor).
    void Select(size_t anchor, size_t caret);
    bool AllSelected() const { return SelStart() == 0 && SelEnd() == text_.size(); }

    // Word boundaries around a position (see EditWords.h).
    size_t NextWordStart(size_t pos) const;
    size_t PreviousWordStart(size_t pos) const;
    void SelectWordAt(size_t pos);

    size_t MaxLength() const { return maxLength_; }
    void SetMaxLength(size_t n) { maxLength_ = n; }  // 0: no limit
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }
    TEditCharCase CharCase() const { return charCase_; }
    // Converts the text (and its undo state) at once; returns whether the text changed.
    bool SetCharCase(TEditCharCase charCase);

    // Editing; each returns whether the text changed. Typing replaces the selection and
    // is cut short at MaxLength.
    bool Insert(std::string_view utf8);
    bool DeleteBackward();
    bool DeleteForward();
    bool DeleteSelection();
    // Deletes between the caret and `pos` (the selection instead, when there is one).
    bool DeleteTo(size_t pos);
    // Swaps the text with its state before the last change (undoing the undo redoes it).
    bool Undo();
    bool CanUndo() const { return hasUndo_; }

    // The characters shown: each one replaced by `mask` when it is not 0.
    std::string Shown(char32_t mask) const;
    // The UTF-8 of the shown characters [0, count).
    std::string ShownPrefix(size_t count, char32_t mask) const;

private:
    void Remember();

    std::u32string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
    size_t maxLength_ = 0;
    bool readOnly_ = false;
    std::u32string undoText_;
    size_t undoCaret_ = 0;
    bool hasUndo_ = false;
    TEditCharCase charCase_ = ecNormal;
};

}  // namespace skin
