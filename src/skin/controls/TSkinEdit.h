#pragma once
// The single-line text field: our own editing (caret, selection by mouse and Shift+arrows,
// words by double-click and Ctrl+arrows, Home/End, Delete/Backspace and their Ctrl word
// forms, cut/copy/paste through the display's clipboard, undo, a context menu, MaxLength,
// read-only, CharCase, AutoSelect, a password character, alignment) inside a frame drawn
// from the "edit" record in the window's non-client area. The text lies over the skin
// picture; its colour follows hover and focus. ButtonMode adds a small button at the
// right end.

#include "skin/controls/NonClientFrame.h"
#include "skin/controls/TEditBuffer.h"
#include "skin/controls/TSkinCustomControl.h"

namespace skin {

class TEditContextMenu;

class TSkinEdit : public TSkinCustomControl {
public:
    explicit TSkinEdit(TComponent* owner);
    ~TSkinEdit() override;

    std::string EditText() const { return buffer_.Text(); }
    void SetEditText(const std::string& text);
    int MaxLength() const { return static_cast<int>(buffer_.MaxLength()); }
    void SetMaxLength(int n) { buffer_.SetMaxLength(n > 0 ? static_cast<size_t>(n) : 0); }
    bool ReadOnly() const { return buffer_.ReadOnly(); }
    void SetReadOnly(bool on) { buffer_.SetReadOnly(on); }
    // Everything is selected when the focus comes other than by a press in the edit.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool on) { autoSelect_ = on; }
    TEditCharCase CharCase() const { return buffer_.CharCase(); }
    void SetCharCase(TEditCharCase charCase);
    char32_t EditPasswordChar() const { return passwordChar_; }
    void SetEditPasswordChar(char32_t c) { passwordChar_ = c; Invalidate(); }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a) { alignment_ = a; Invalidate(); }
    bool ButtonMode() const { return buttonMode_; }
    void SetButtonMode(bool on);
    bool Hot() const { return hot_; }
    TEditBuffer& Buffer() { return buffer_; }

    void SelectAll() { buffer_.SelectAll(); Invalidate(); }
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    void ClearSelection();
    void Undo();
    // The menu of a right click (or Shift+F10, the menu key) when the edit has no
    // PopupMenu of its own; made on first use.
    TEditContextMenu* ContextMenu();

    virtual TFrameInsets FrameInsets();
    // The button at the right end (window coordinates); empty without ButtonMode.
    TRect ButtonRect();
    // The colour the text is drawn in now.
    TColor TextColor();
    // Client x of the caret position `pos` (the left edge of character `pos`).
    int XOfPosition(size_t pos);

    void ApplySkinChange() override;
    bool WantsKey(uint16_t key, TShiftState shift) const override;
    bool WantsChars() const override { return true; }
    void WndProc(TMessage& message) override;

    TNotifyEvent OnChange, OnButtonClick;

protected:
    // What lies behind the text: the frame picture's part under the client area.
    virtual void PaintTextBackground(gfx::Bitmap& bitmap);
    void Paint() override;
    TRect ClientRectWithoutHandle() const override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void KeyDown(uint16_t& key, TShiftState shift) override;
    void KeyPress(char32_t& key) override;
    bool DoContextPopup(TPoint screen) override;
    void DoEnter() override;
    void DoExit() override;
    void EnabledChanged() override;
    void BoundsChanged(bool sizeChanged) override;

private:
    const TDataSkinEditControl* EditRecord() const { return RecordAs<TDataSkinEditControl>(); }
    gfx::Font TextFont();
    gfx::Bitmap FrameImage();
    void PaintFrame();
    void Changed();
    void RefreshAll();
    // The caret position nearest to client x.
    size_t PositionAt(int x);
    // The character under client x (for a double-click), Length() past the text.
    size_t CharacterAt(int x);
    int TextOrigin();
    // Word boundaries for the keys; a password edit is one word (its words stay hidden).
    size_t WordLeft() const;
    size_t WordRight() const;
    void ScrollCaretIntoView();
    void FocusByMouse();

    TEditBuffer buffer_;
    char32_t passwordChar_ = 0;
    TAlignment alignment_ = taLeftJustify;
    bool buttonMode_ = false;
    bool hot_ = false;
    bool buttonHot_ = false;
    bool buttonPressed_ = false;
    bool selecting_ = false;
    bool autoSelect_ = true;
    bool focusingByMouse_ = false;
    TEditContextMenu* contextMenu_ = nullptr;  // owned as a component
    int scroll_ = 0;  // pixels the text is shifted left to keep the caret visible
};

}  // namespace skin
