/*
 * Stretches the skin's form layout to a window of a given size: every point or edge lying on the
 * right or bottom of the frame picture is shifted by the window's growth over the picture (dx
 * across, dy down), while left and top ones stay put. The minimum-size helpers and the work-area
 * snap stand alone. FrameHitTest combines a geometry computed for one size with a query describing
 * the pointer and window state, so its answer holds only for that size.
 */
#include "skin/frame/FrameGeometry.h"

#include <algorithm>
#include <cstdlib>

#include "skin/TSkinData.h"
#include "wm/Messages.h"

namespace skin {

FrameGeometry ComputeFrameGeometry(const TSkinData& skin, int width, int height) {
    const TFormInfo& f = skin.FormInfo();
    const int pw = skin.Picture().Width();
    // dx and dy are negative when the window is smaller than the picture. Example: a picture 300
    // wide and a window 500 wide give dx 200, so a right-top point (290, 0) becomes (490, 0).
    const int dx = width - pw;
    const int dy = height - skin.Picture().Height();
    FrameGeometry g;
    g.width = width;
    g.height = height;
    g.lt = f.lefttoppoint;
    g.rt = f.righttoppoint + TPoint{dx, 0};
    g.lb = f.leftbottompoint + TPoint{0, dy};
    g.rb = f.rightbottompoint + TPoint{dx, dy};
    g.client = f.clientrect;
    g.client.Right += dx;
    g.client.Bottom += dy;
    g.caption = f.captionrect;
    // An empty caption rectangle stays empty instead of gaining a width of dx.
    if (!g.caption.IsEmpty()) g.caption.Right += dx;
    g.buttons = f.buttonsrect;
    // Example: with a picture 300 wide, a buttons rectangle whose Left is 240 (more than 150)
    // moves by dx; one whose Left is 10 stays and sets buttonsOnLeft.
    if (!g.buttons.IsEmpty()) {
        // Buttons right of the picture's middle move with the right edge; a rectangle
        // left of it puts the buttons on the left.
        if (g.buttons.Left > pw / 2) g.buttons = g.buttons.Offset(dx, 0);
        else g.buttonsOnLeft = true;
    }
    g.hitLT = f.hittestlefttoppoint;
    g.hitRT = f.hittestrighttoppoint + TPoint{dx, 0};
    g.hitLB = f.hittestleftbottompoint + TPoint{0, dy};
    g.hitRB = f.hittestrightbottompoint + TPoint{dx, dy};
    g.maskArea = f.maskrectarea;
    g.maskArea.Right += dx;
    g.maskArea.Bottom += dy;
    return g;
}

int MinFrameWidth(const TSkinData& skin, int minWidth, bool minimized) {
    const int w = skin.Picture().Width();
    // Example: picture 300 wide and minWidth 400 give 400; while minimized the result is 300
    // whatever minWidth is.
    return !minimized && minWidth > w ? minWidth : w;
}

int MinFrameHeight(const TSkinData& skin, int minHeight, bool rolledUpOrMinimized) {
    // The frame's own height, e.g. a picture 200 high around a client 150 high gives 50.
    const int frame = skin.Picture().Height() - skin.FormInfo().clientrect.Height();
    return frame >= minHeight || rolledUpOrMinimized ? frame : minHeight;
}

TRect SnapToWorkArea(const TRect& r, const TRect& area, int m) {
    int left = r.Left, top = r.Top;
    const int w = r.Width(), h = r.Height();
    // Left and top are tested first; the right and bottom tests run afterwards, so they win when
    // both opposite edges are within m.
    if (std::abs(left - area.Left) < m) left = area.Left;
    if (std::abs(top - area.Top) < m) top = area.Top;
    if (std::abs(left + w - area.Right) < m) left = area.Right - w;
    if (std::abs(top + h - area.Bottom) < m) top = area.Bottom - h;
    return TRect::FromSize(left, top, w, h);
}

int FrameHitTest(const FrameGeometry& g, const FrameHitQuery& q) {
    const TPoint p = q.point;
    const bool onCaption = std::any_of(q.captions.begin(), q.captions.end(),
                                       [p](const TRect& r) { return r.Contains(p); });
    // A rolled-up or minimized window never offers sizing codes.
    if (q.rolledUpOrMinimized) return onCaption ? wm::HTCAPTION : wm::HTOBJECT;
    // An element on the frame outside caption and client answers HTOBJECT before any sizing test.
    if (q.elementHovered && !onCaption && !g.client.Contains(p)) return wm::HTOBJECT;
    if (q.sizeable) {
        const TRect window{0, 0, g.width, g.height};
        const int b = q.borderWidth;
        // A point counts as near an edge when a step of b pixels in one of four directions leaves
        // the window. Example: b 4, width 500, X 497 gives a probe at 501, outside.
        const TPoint probes[] = {{p.X - b, p.Y}, {p.X, p.Y - b}, {p.X + b, p.Y}, {p.X, p.Y + b}};
        bool nearEdge = false;
        if (q.hasMask && q.opaque) {
            // With a mask, a point inside maskArea is never near an edge; outside it, a probe must
            // also land outside maskArea and on a transparent pixel.
            if (!g.maskArea.Contains(p))
                for (TPoint probe : probes)
                    if (!g.maskArea.Contains(probe) && !q.opaque(probe)) nearEdge = true;
        } else {
            for (TPoint probe : probes)
                if (!window.Contains(probe)) nearEdge = true;
        }
        if (nearEdge) {
            // Corners come first, then the four edge strips bounded by the hit points and the
            // client rectangle; a near-edge point in none of them falls through.
            if (p.X <= g.hitLT.X && p.Y <= g.hitLT.Y) return wm::HTTOPLEFT;
            if (p.X >= g.hitRT.X && p.Y <= g.hitRT.Y) return wm::HTTOPRIGHT;
            if (p.X <= g.hitLB.X && p.Y >= g.hitLB.Y) return wm::HTBOTTOMLEFT;
            if (p.X >= g.hitRB.X && p.Y >= g.hitRB.Y) return wm::HTBOTTOMRIGHT;
            if (TRect{g.hitLT.X, 0, g.hitRT.X, g.client.Top}.Contains(p)) return wm::HTTOP;
            if (TRect{g.hitLB.X, g.client.Bottom, g.hitRB.X, g.height}.Contains(p)) return wm::HTBOTTOM;
            if (TRect{0, g.hitLT.Y, g.client.Left, g.hitLB.Y}.Contains(p)) return wm::HTLEFT;
            if (TRect{g.client.Right, g.hitRT.Y, g.width, g.hitRB.Y}.Contains(p)) return wm::HTRIGHT;
        }
    }
    // The client wins over a caption rectangle that overlaps it.
    if (g.client.Contains(p)) return wm::HTCLIENT;
    if (onCaption) return wm::HTCAPTION;
    return wm::HTOBJECT;
}

}  // namespace skin
