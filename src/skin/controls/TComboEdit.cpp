/*
 * An edit that lives inside a combo box's item area and passes navigation keys and mouse-wheel
 * messages on to its box. It is not a tab stop and its skin data name is empty. It fills its
 * background with the window colour and then draws the parent's background over it when it has a
 * handle.
 */
#include "skin/controls/TComboEdit.h"

#include "base/ShortCut.h"
#include "skin/controls/DefaultLook.h"
#include "skin/controls/TSkinCustomComboBox.h"
#include "wm/Messages.h"
#include "wm/Paint.h"

namespace skin {

TComboEdit::TComboEdit(TComponent* owner, TSkinCustomComboBox* box) : TSkinEdit(owner), box_(box) {
    SetTabStop(false);
    SetSkinDataName("");
}

static bool ForBox(uint16_t key) {
    // The arrow and page keys belong to the box whether or not its list is open.
    return key == base::VK_UP || key == base::VK_DOWN || key == base::VK_PRIOR || key == base::VK_NEXT;
}

bool TComboEdit::WantsKey(uint16_t key, TShiftState shift) const {
    if (ForBox(key)) return true;
    // Enter and Escape are claimed only while the list is open; otherwise the edit handles them as
    // usual.
    if (key == base::VK_RETURN || key == base::VK_ESCAPE) return box_->IsListOpen();
    return TSkinEdit::WantsKey(key, shift);
}

void TComboEdit::KeyDown(uint16_t& key, TShiftState shift) {
    bool listKey = (key == base::VK_RETURN || key == base::VK_ESCAPE) && box_->IsListOpen();
    if (ForBox(key) || listKey) {
        box_->HandleListKey(key, shift);
        // The key is zeroed so the caller treats it as handled and the edit does not act on it as
        // well.
        key = 0;
        return;
    }
    TSkinEdit::KeyDown(key, shift);
}

void TComboEdit::DoExit() {
    TSkinEdit::DoExit();
    // When the focus moves to the box itself, the list stays as it is.
    if (!box_->Focused()) box_->CloseList(false);  // the focus left the box
}

void TComboEdit::WndProc(TMessage& m) {
    if (m.Msg == wm::WM_MOUSEWHEEL) {  // the wheel steps the box's items
        box_->Perform(m.Msg, m.WParam, m.LParam);
        // A Result of 1 marks the wheel as handled, and the base edit never sees it.
        m.Result = 1;
        return;
    }
    TSkinEdit::WndProc(m);
}

void TComboEdit::PaintTextBackground(gfx::Bitmap& bitmap) {
    gfx::Canvas c(bitmap);
    FillSolid(c, bitmap.Bounds(), clWindow);
    // Without a handle there is no parent to draw from, so only the plain window colour remains.
    if (HandleAllocated()) wm::PaintParentBackground(Handle(), bitmap, {0, 0});
}

}  // namespace skin
