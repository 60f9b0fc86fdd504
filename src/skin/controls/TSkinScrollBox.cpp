/*
 * Implements a skinned scrolling container whose scroll bars are separate TSkinScrollBar controls
 * handed in by SetVScrollBar and SetHScrollBar. Its frame is taken out of the window's client area
 * through WM_NCCALCSIZE and drawn in WM_NCPAINT, from the skin record or as a plain bevel. hPos_
 * and vPos_ hold the scroll offsets. A bar's OnChange shifts every child by the change, and
 * UpdateBar derives each bar's range from the children's far edges.
 */
#include "skin/controls/TSkinScrollBox.h"

#include <algorithm>

#include "skin/SkinTiling.h"
#include "skin/controls/DefaultLook.h"
#include "skin/controls/TSkinScrollBar.h"
#include "wm/Paint.h"
#include "wm/Windows.h"

namespace skin {

TSkinScrollBox::TSkinScrollBox(TComponent* owner) : TSkinCustomControl(owner) {
    SetSkinDataName("scrollbox");
    vcl::TControlStyle style = ControlStyle();
    // Lets the box take child controls.
    SetControlStyle(style.Include(vcl::csAcceptsControls));
    SetBounds(0, 0, 150, 150);
}

TSkinScrollBox::~TSkinScrollBox() = default;

void TSkinScrollBox::SetBorderStyle(TSkinBorderStyle style) {
    borderStyle_ = style;
    if (HandleAllocated())
        wm::SetWindowPos(Handle(), 0, 0, 0, 0, 0,
                         wm::SWP_NOMOVE | wm::SWP_NOSIZE | wm::SWP_NOZORDER | wm::SWP_FRAMECHANGED);
    Invalidate();
}

TFrameInsets TSkinScrollBox::FrameInsets() {
    FetchSkinRecord();
    const auto* r = BoxRecord();
    if (r) {
        // A background picture or bvNone means no frame at all.
        if (r->bgpictureindex != -1 || borderStyle_ == bvNone) return {};
        return SkinFrameInsets(r->skinrect, r->clientrect);
    }
    return borderStyle_ == bvNone ? TFrameInsets{} : TFrameInsets{1, 1, 1, 1};
}

TRect TSkinScrollBox::ClientRectWithoutHandle() const {
    // The const_cast is there because FrameInsets fetches the skin record and is not const.
    TFrameInsets in = const_cast<TSkinScrollBox*>(this)->FrameInsets();
    TRect r = InsetRect({0, 0, Width(), Height()}, in);
    // Clamped to 0 when the control is smaller than its frame.
    return {0, 0, std::max(0, r.Width()), std::max(0, r.Height())};
}

// --- painting ------------------------------------------------------------------------

void TSkinScrollBox::PaintFrame() {
    TFrameInsets in = FrameInsets();
    // No frame, nothing to draw.
    if (in.left == 0 && in.top == 0 && in.right == 0 && in.bottom == 0) return;
    int w = Width(), h = Height();
    gfx::Bitmap frame(w, h);
    gfx::Canvas fc(frame);
    if (BoxRecord() && SkinPicture()) {
        BuildSkinImage(frame, SkinPicture(), SkinRect());
    } else {
        FillSolid(fc, frame.Bounds(), clBtnFace);
        switch (borderStyle_) {
            case bvRaised: DrawBevel(fc, frame.Bounds(), clBtnShadow, clBtnHighlight); break;
            case bvLowered: DrawBevel(fc, frame.Bounds(), clBtnHighlight, clBtnShadow); break;
            default: DrawBevel(fc, frame.Bounds(), clBtnShadow, clBtnShadow); break;
        }
    }
    // The window DC covers the frame as well as the client area; it is released below.
    wm::HDC dc = wm::GetWindowDC(Handle());
    if (gfx::Canvas* c = wm::GetCanvas(dc)) {
        // Four pieces, so the client area is never touched.
        for (TRect piece : {TRect{0, 0, w, in.top}, TRect{0, h - in.bottom, w, h},
                            TRect{0, in.top, in.left, h - in.bottom},
                            TRect{w - in.right, in.top, w, h - in.bottom}})
            if (!piece.IsEmpty()) c->CopyRect(piece, frame, piece);
    }
    wm::ReleaseDC(Handle(), dc);
}

void TSkinScrollBox::Paint() {
    TRect client = ClientRect();
    if (client.Width() <= 0 || client.Height() <= 0) return;
    FetchSkinRecord();
    gfx::Bitmap bitmap(client.Width(), client.Height());
    // An index of -1 takes the plain look.
    if (RecordIndex() == -1)
        DrawDefaultImage(bitmap);
    else
        DrawSkinImage(bitmap);
    PutImage(bitmap);
}

void TSkinScrollBox::DrawDefaultImage(gfx::Bitmap& bitmap) {
    gfx::Canvas c(bitmap);
    FillSolid(c, bitmap.Bounds(), clBtnFace);
}

void TSkinScrollBox::DrawSkinImage(gfx::Bitmap& bitmap) {
    const auto* r = BoxRecord();
    if (!r) return;
    // A background picture, when one is returned, is tiled over the whole client area instead of
    // the skin's client part.
    if (const gfx::Bitmap* bg = SkinData()->ActivePicture(r->bgpictureindex)) {
        TileRect(bitmap, bitmap.Bounds(), *bg, bg->Bounds());
        return;
    }
    if (!SkinPicture()) return;
    // The client part of the skin picture, moved into the picture's coordinates, is tiled.
    TileRect(bitmap, bitmap.Bounds(), *SkinPicture(), clientRect_.Offset(SkinRect().Left, SkinRect().Top));
}

void TSkinScrollBox::WndProc(TMessage& m) {
    if (m.Msg == wm::WM_NCCALCSIZE) {
        auto* params = reinterpret_cast<wm::NCCALCSIZE_PARAMS*>(m.LParam);
        // Shrinks the proposed client rect by the frame insets.
        if (params) params->rgrc[0] = InsetRect(params->rgrc[0], FrameInsets());
        m.Result = 0;
        return;
    }
    if (m.Msg == wm::WM_NCPAINT) {
        PaintFrame();
        m.Result = 0;
        return;
    }
    TSkinCustomControl::WndProc(m);
}

void TSkinScrollBox::ApplySkinChange() {
    TSkinCustomControl::ApplySkinChange();
    // Recreating the window recomputes the frame for the new skin.
    if (HandleAllocated()) RecreateWnd();
    UpdateScrollBars();
}

void TSkinScrollBox::BoundsChanged(bool sizeChanged) {
    TSkinCustomControl::BoundsChanged(sizeChanged);
    if (sizeChanged) {
        // The frame is drawn to the window's size, so a resize must repaint it.
        if (HandleAllocated()) wm::InvalidateFrame(Handle());
        UpdateScrollBars();
    }
}

void TSkinScrollBox::AlignControls(TControl* control, TRect& rect) {
    // The area is moved back by the scroll offsets and stretched to at least the bars' content
    // length (Max + 1). Example: with hPos_ 30, aligned children start 30 pixels left of the
    // visible edge.
    rect = rect.Offset(-hPos_, -vPos_);
    if (hBar_ && hBar_->Visible()) rect.Right = std::max(rect.Right, rect.Left + hBar_->Max() + 1);
    if (vBar_ && vBar_->Visible()) rect.Bottom = std::max(rect.Bottom, rect.Top + vBar_->Max() + 1);
    TSkinCustomControl::AlignControls(control, rect);
}

// --- attached scroll bars ------------------------------------------------------------

void TSkinScrollBox::Notification(TComponent* component, vcl::TOperation operation) {
    TSkinCustomControl::Notification(component, operation);
    if (operation != vcl::opRemove) return;
    // Drops the pointer to a bar that is being removed, so it is no longer used.
    if (component == vBar_) vBar_ = nullptr;
    if (component == hBar_) hBar_ = nullptr;
}

void TSkinScrollBox::AttachBar(TSkinScrollBar* bar, bool vertical) {
    if (!bar) return;
    FreeNotification(bar);
    bar->SetCanFocused(false);
    bar->SetEnabled(true);
    // Kept hidden until UpdateScrollBars decides the content needs it.
    bar->Hide();
    bar->OnChange = [this, bar, vertical](vcl::TObject*) {
        const int pos = bar->Position();
        int& current = vertical ? vPos_ : hPos_;
        // Example: moving the position from 0 to 20 gives delta -20, so children move 20 pixels up
        // or left.
        const int delta = current - pos;
        current = pos;  // first: aligning during the move already uses it
        if (vertical) ScrollChildren(0, delta); else ScrollChildren(delta, 0);
    };
    // Repaints once the drag or track paging has finished.
    bar->OnLastChange = [this](vcl::TObject*) { Invalidate(); };
    UpdateScrollBars();
}

void TSkinScrollBox::SetVScrollBar(TSkinScrollBar* bar) {
    vBar_ = bar;
    AttachBar(bar, true);
}

void TSkinScrollBox::SetHScrollBar(TSkinScrollBar* bar) {
    hBar_ = bar;
    AttachBar(bar, false);
}

void TSkinScrollBox::ScrollChildren(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    // Moved all at once; the aligned ones are then placed in the area the positions
    // (already updated) shift.
    DisableAlign();
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
    }
    EnableAlign();
    Invalidate();
}

void TSkinScrollBox::UpdateBar(TSkinScrollBar* bar, bool vertical) {
    if (!bar) return;
    TRect client = ClientRect();
    int size = vertical ? client.Height() : client.Width();
    int extent = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        // Far edges in current client coordinates, so already shifted by the scroll offset.
        if (c->Visible()) extent = std::max(extent, vertical ? c->Top() + c->Height() : c->Left() + c->Width());
    }
    int& pos = vertical ? vPos_ : hPos_;
    bool wasVisible = bar->Visible();
    if (extent > size) {
        // Example: client height 100, child bottom at 250, vPos_ 0 gives total 250, a range of 0
        // to 249 and a page of 100.
        int total = extent + pos;
        int maxPos = std::max(0, total - size);
        if (pos > maxPos) {  // the box grew: scroll back by up to the growth
            const int back = pos - maxPos;
            pos = maxPos;
            if (vertical) ScrollChildren(0, back); else ScrollChildren(back, 0);
        }
        bar->SetRange(0, total - 1, size, pos);
        bar->Show();
    } else {
        // Example: with pos 40 the children move back 40 pixels, so the content rests at 0 while
        // the bar is hidden.
        const int back = pos;
        pos = 0;
        if (vertical) ScrollChildren(0, back); else ScrollChildren(back, 0);
        bar->SetRange(0, 0, 0, 0);
        bar->Hide();
    }
    // An aligned box's room can depend on the bars' visibility, so the parent realigns when it
    // changes.
    if (wasVisible != bar->Visible() && Align() != vcl::alNone && Parent()) Parent()->Realign();
}

void TSkinScrollBox::UpdateScrollBars() {
    UpdateBar(vBar_, true);
    UpdateBar(hBar_, false);
    // The horizontal bar's both mode, which swaps its record name, follows whether the vertical
    // bar is shown.
    if (hBar_) hBar_->SetBoth(vBar_ && vBar_->Visible());
}

void TSkinScrollBox::VisibleChanged() {
    TSkinCustomControl::VisibleChanged();
    if (!Visible()) {
        // The bars are separate controls, so they are hidden together with the box.
        if (vBar_) vBar_->Hide();
        if (hBar_) hBar_->Hide();
    } else {
        UpdateScrollBars();
    }
}

}  // namespace skin
