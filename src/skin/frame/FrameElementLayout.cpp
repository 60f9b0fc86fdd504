/*
 * Computes window rectangles for the frame's elements from the skin's frame picture and the
 * window's frame geometry. LayoutFrameElements first maps each element that is not drawn from its
 * own picture through the picture's four corner areas, so that it moves or stretches with the
 * window. It then lines up the standard buttons that have their own pictures along the button row,
 * or along the caption when there is no button row, and fits the caption and the system-menu
 * button around them. ApplyBorderIcons is a separate pass over the same slots, and the button row
 * only takes buttons it left visible.
 */
#include "skin/frame/FrameElementLayout.h"

#include "skin/TSkinData.h"

namespace skin {

namespace {

// Which corner area of the frame picture a point lies in: 0 TL, 1 TR, 2 BL, 3 BR, -1 none.
int CornerArea(TPoint p, const TFormInfo& f, int pw, int ph) {
    const TRect areas[] = {
        {0, 0, f.lefttoppoint.X, f.lefttoppoint.Y},
        {f.righttoppoint.X, 0, pw, f.righttoppoint.Y},
        {0, f.leftbottompoint.Y, f.leftbottompoint.X, ph},
        {f.rightbottompoint.X, f.rightbottompoint.Y, pw, ph},
    };
    // Areas are tested in order and the first one containing the point wins; a point in no area
    // gives -1.
    for (int i = 0; i < 4; ++i)
        if (areas[i].Contains(p)) return i;
    return -1;
}

// The bottom-right point counts as inside an area up to and including its edge.
int CornerAreaOfBottomRight(const TRect& r, const TFormInfo& f, int pw, int ph) {
    return CornerArea({r.Right - 1, r.Bottom - 1}, f, pw, ph);
}

TRect MapFromPicture(const TRect& r, const TFormInfo& f, int pw, int ph, int dx, int dy) {
    const int a = CornerArea({r.Left, r.Top}, f, pw, ph);
    const int b = CornerAreaOfBottomRight(r, f, pw, ph);
    // Both ends lie in one area, so the element moves with that corner. For example, a 200×100
    // picture in a 300×150 window gives dx=100 and dy=50, and {170,5,190,20} in the top-right area
    // becomes {270,5,290,20}. Outside every area it stays where it is.
    if (a == b) {
        switch (a) {
            case 0: return r;
            case 1: return r.Offset(dx, 0);
            case 2: return r.Offset(0, dy);
            case 3: return r.Offset(dx, dy);
            default: return r;
        }
    }
    // The ends lie in two areas, so the element stretches across the growth between them; any pair
    // not listed keeps the picture rectangle.
    TRect m = r;
    if (a == 0 && b == 3) { m.Right += dx; m.Bottom += dy; }
    else if (a == 0 && b == 1) { m.Right += dx; }
    else if (a == 2 && b == 3) { m = m.Offset(0, dy); m.Right += dx; }
    else if (a == 0 && b == 2) { m.Bottom += dy; }
    else if (a == 1 && b == 3) { m = m.Offset(dx, 0); m.Bottom += dy; }
    return m;
}

FrameElementSlot* FirstRowButton(std::vector<FrameElementSlot>& elements, TStdCommand command) {
    for (auto& e : elements)
        if (e.isStdButton && e.inPicture && e.visible && e.command == command) return &e;
    return nullptr;
}

FrameElementSlot* FirstCaption(std::vector<FrameElementSlot>& elements) {
    for (auto& e : elements)
        if (e.isCaption) return &e;
    return nullptr;
}

}  // namespace

void ApplyBorderIcons(std::vector<FrameElementSlot>& elements, const FrameBorderIcons& icons) {
    for (auto& e : elements) {
        if (!e.isStdButton) continue;
        bool allowed = true;
        switch (e.command) {
            case cmRollUp: allowed = icons.rollUp; break;
            case cmMaximize: allowed = icons.maximize; break;
            case cmMinimize: allowed = icons.minimize; break;
            case cmSysMenu: allowed = icons.systemMenu; break;
            case cmClose:
            case cmDefault: break;
        }
        e.enabled = allowed;
        // An element drawn in the frame picture cannot be taken out of it, so it stays visible and
        // is only disabled.
        e.visible = allowed || !e.inPicture;
    }
}

void LayoutFrameElements(std::vector<FrameElementSlot>& elements, const TSkinData& skin,
                         const FrameGeometry& g) {
    const TFormInfo& f = skin.FormInfo();
    const int pw = skin.Picture().Width();
    const int ph = skin.Picture().Height();
    const int dx = g.width - pw;
    const int dy = g.height - ph;
    for (auto& e : elements) {
        if (e.windowRect.IsEmpty()) e.windowRect = e.normalRect;
        if (!e.inPicture) e.windowRect = MapFromPicture(e.normalRect, f, pw, ph, dx, dy);
    }
    const TRect row = !g.buttons.IsEmpty() ? g.buttons : g.caption;
    if (row.IsEmpty()) return;
    FrameElementSlot* caption = FirstCaption(elements);
    const int offset = f.buttonsoffset;
    // "buttonsinleft", or a buttons rectangle in the picture's left half.
    const bool left = f.buttonsinleft || g.buttonsOnLeft;
    int x = left ? row.Left : row.Right;
    // Buttons run outward from the row's end. Right-aligned with row.Right 300, widths 20 and
    // offset 2, close gets 280–300 and maximize 258–278, and x ends one offset left of the last
    // button.
    for (TStdCommand command : {cmClose, cmMaximize, cmMinimize, cmRollUp}) {
        FrameElementSlot* b = FirstRowButton(elements, command);
        if (!b) continue;
        const int w = b->normalRect.Width();
        const int h = b->normalRect.Height();
        if (left) {
            b->windowRect = TRect::FromSize(x, row.Top, w, h);
            x += w + offset;
        } else {
            b->windowRect = {x - w, row.Top, x, row.Top + h};
            x -= w + offset;
        }
    }
    FrameElementSlot* sys = FirstRowButton(elements, cmSysMenu);
    if (!left) {
        // This applies only when the buttons share the caption's row: the caption then ends at the
        // last button's left edge.
        if (g.buttons.IsEmpty() && caption) caption->windowRect.Right = x + offset;
        if (sys && !g.caption.IsEmpty()) {
            const int w = sys->normalRect.Width();
            const int h = sys->normalRect.Height();
            // Centred vertically in the caption: a caption with top 4 and height 20 and a 16-pixel
            // icon gives a top of 6.
            const int top = g.caption.Top + g.caption.Height() / 2 - h / 2;
            sys->windowRect = TRect::FromSize(g.caption.Left, top, w, h);
            if (caption) caption->windowRect.Left = sys->windowRect.Right;
        }
    } else if (g.buttons.IsEmpty()) {
        if (sys) {
            sys->windowRect = TRect::FromSize(x, row.Top, sys->normalRect.Width(),
                                              sys->normalRect.Height());
            x += sys->normalRect.Width() + offset;
        }
        if (caption) caption->windowRect.Left = x + offset;
    }
}

}  // namespace skin
