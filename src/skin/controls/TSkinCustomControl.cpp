/*
 * Fits a framed skin record to the control's size, and draws and clips the control from that
 * record. FetchSkinRecord reads the record's corner points, skin rectangle, client rectangle and
 * pictures, and picks a frame mode from which points are set. When the geometry differs from the
 * last fetch, it resets the moved points and refits them at the current size. SetBounds and
 * ApplySkinChange pass each requested size through FitSizeToSkin, which adjusts the size and moves
 * the corners and client rectangle, then rebuild the window region from the mask and repaint.
 * BuildSkinImage and MapSkinRect use the read and moved geometry to tile the picture and to move
 * skin-coordinate rectangles to the current size.
 */
#include "skin/controls/TSkinCustomControl.h"

#include "skin/SkinRegions.h"
#include "wm/Windows.h"

namespace skin {

TSkinCustomControl::TSkinCustomControl(TComponent* owner) : TSkinControl(owner) {
    defaultFont_.SetName("Arial");
    defaultFont_.SetHeight(14);
    // The handler captures this, which is why the destructor clears it. ApplyDefaultFont runs on
    // every font change, but only a control without a record repaints.
    defaultFont_.OnChange = [this](vcl::TObject*) {
        ApplyDefaultFont();
        if (RecordIndex() == -1) Invalidate();
    };
}

// Detaches the handler, which holds this, before the font member itself is destroyed.
TSkinCustomControl::~TSkinCustomControl() { defaultFont_.OnChange = nullptr; }

void TSkinCustomControl::SetDefaultWidth(int value) {
    defaultWidth_ = value;
    // Zero or negative values are stored but resize nothing. With a record the skin decides the
    // size; ApplySkinChange applies a stored value once the record is gone.
    if (RecordIndex() == -1 && value > 0) SetWidth(value);
}

void TSkinCustomControl::SetDefaultHeight(int value) {
    defaultHeight_ = value;
    if (RecordIndex() == -1 && value > 0) SetHeight(value);
}

void TSkinCustomControl::SetUseSkinFont(bool on) {
    useSkinFont_ = on;
    Invalidate();
}

void TSkinCustomControl::FetchSkinRecord() {
    TSkinControl::FetchSkinRecord();
    if (RecordIndex() == -1) {
        // The pictures belong to the skin, which may be reloading: never keep them.
        skinPicture_ = skinMask_ = nullptr;
        return;
    }
    // A record that is not of the framed type yields null, and the control is then handled as
    // fixed with no pictures.
    const auto* framed = RecordAs<TDataSkinCustomControl>();
    if (!framed) {
        frameMode_ = fmFixed;
        skinPicture_ = skinMask_ = nullptr;
        return;
    }
    // Compared before the fields are overwritten, so the refit below runs only when the geometry
    // really changed. Repeated fetches from SetBounds and the list box's helpers leave the moved
    // points alone.
    bool sameGeometry = skinRect_ == framed->skinrect && lt_ == framed->lefttoppoint &&
                        rt_ == framed->righttoppoint && lb_ == framed->leftbottompoint &&
                        rb_ == framed->rightbottompoint && clientRect_ == framed->clientrect;
    lt_ = framed->lefttoppoint;
    rt_ = framed->righttoppoint;
    lb_ = framed->leftbottompoint;
    rb_ = framed->rightbottompoint;
    skinRect_ = framed->skinrect;
    clientRect_ = framed->clientrect;
    skinPicture_ = SkinData()->ActivePicture(framed->pictureindex);
    skinMask_ = SkinData()->ActivePicture(framed->maskpictureindex);
    // The mode follows which points are set. For example, rb (30,20) gives corners; rb zero with
    // rt (40,0) gives horizontal; only lb set gives vertical; nothing set gives fixed. An empty
    // skin rectangle overrides all of them.
    if (IsEmptyRect(skinRect_))
        frameMode_ = fmNone;
    else if (rb_.X != 0 && rb_.Y != 0)
        frameMode_ = fmCorners;
    else if (rt_.X != 0 || rt_.Y != 0)
        frameMode_ = fmHorizontal;
    else if (lb_.X != 0 || lb_.Y != 0)
        frameMode_ = fmVertical;
    else
        frameMode_ = fmFixed;
    // A new record: its geometry at the current size until the next fit.
    if (!sameGeometry) {
        // FitSizeToSkin gets copies of the size, so this only moves the points and does not
        // resize. Fixed records keep their points as read.
        int w = Width(), h = Height();
        ResetResized();
        if (frameMode_ != fmFixed) FitSizeToSkin(w, h);
    }
}

void TSkinCustomControl::ResetResized() {
    newLt_ = lt_;
    newRt_ = rt_;
    newLb_ = lb_;
    newRb_ = rb_;
    resizedClientRect_ = clientRect_;
}

// Growth over the skin rectangle: a 200×40 request on a 100×30 skin gives dw=100 and dh=10. fmNone
// leaves both the size and the moved points untouched.
void TSkinCustomControl::FitSizeToSkin(int& width, int& height) {
    int dw = width - skinRect_.Width(), dh = height - skinRect_.Height();
    switch (frameMode_) {
        case fmNone: break;
        case fmFixed:
            // Without a record the requested size passes through unchanged.
            if (RecordIndex() != -1) {
                width = skinRect_.Width();
                height = skinRect_.Height();
                ResetResized();
            }
            break;
        case fmCorners:
            newLt_ = lt_;
            // The left-top corner stays put. Right-top moves across by dw, left-bottom moves down
            // by dh, and right-bottom moves both ways; for example, rt (80,10) with dw=100 becomes
            // (180,10).
            newRt_ = {rt_.X + dw, rt_.Y};
            newLb_ = {lb_.X, lb_.Y + dh};
            newRb_ = {rb_.X + dw, rb_.Y + dh};
            resizedClientRect_ = {clientRect_.Left, clientRect_.Top, clientRect_.Right + dw,
                                  clientRect_.Bottom + dh};
            break;
        case fmHorizontal:
            // The height snaps to the skin's whatever was asked, so only dw is used, and lb and rb
            // stay as read.
            height = skinRect_.Height();
            newLt_ = lt_;
            newRt_ = {rt_.X + dw, rt_.Y};
            newLb_ = lb_;
            newRb_ = rb_;
            resizedClientRect_ = {clientRect_.Left, clientRect_.Top, clientRect_.Right + dw,
                                  clientRect_.Bottom};
            break;
        case fmVertical:
            width = skinRect_.Width();
            newLt_ = lt_;
            newRt_ = rt_;
            newLb_ = {lb_.X, lb_.Y + dh};
            newRb_ = rb_;
            resizedClientRect_ = {clientRect_.Left, clientRect_.Top, clientRect_.Right,
                                  clientRect_.Bottom + dh};
            break;
    }
}

void TSkinCustomControl::SetBounds(int left, int top, int width, int height) {
    // Refetches first so that a skin change since the last call is seen before fitting.
    FetchSkinRecord();
    bool fitted = false;
    // Only a size change with a record is fitted. Pure moves keep the geometry and skip the region
    // rebuild.
    if ((width != Width() || height != Height()) && RecordIndex() != -1) {
        FitSizeToSkin(width, height);
        if (frameMode_ == fmFixed) resizedClientRect_ = clientRect_;
        fitted = true;
    }
    TSkinControl::SetBounds(left, top, width, height);
    if (fitted) {
        // Runs after the base SetBounds, so the region and repaint see the new Width and Height.
        UpdateWindowRegion();
        Invalidate();
    }
}

void TSkinCustomControl::ApplySkinChange() {
    int oldW = Width(), oldH = Height();
    FetchSkinRecord();
    if (RecordIndex() == -1) {
        int w = defaultWidth_ > 0 ? defaultWidth_ : Width();
        int h = defaultHeight_ > 0 ? defaultHeight_ : Height();
        // Without a record, the default size wins where one is set; otherwise the current size
        // stays.
        if (w != Width() || h != Height()) SetBounds(Left(), Top(), w, h);
    } else {
        int w = Width(), h = Height();
        FitSizeToSkin(w, h);
        if (w != Width() || h != Height()) SetBounds(Left(), Top(), w, h);
    }
    // A fitted size change already rebuilt the region inside SetBounds. This covers an unchanged
    // size, and the no-record case, where SetBounds never rebuilds.
    if ((Width() == oldW && Height() == oldH) || RecordIndex() == -1) {
        UpdateWindowRegion();
        Invalidate();
    }
}

TFrameGeometry TSkinCustomControl::SourceGeometry() const {
    return {lt_, rt_, lb_, rb_, clientRect_};
}

TFrameGeometry TSkinCustomControl::ResizedGeometry() const {
    return {newLt_, newRt_, newLb_, newRb_, resizedClientRect_};
}

void TSkinCustomControl::UpdateWindowRegion() {
    // Only a record with a mask picture clips the window; otherwise any earlier region is dropped
    // and the window's region cleared.
    bool wanted = skinMask_ && RecordIndex() != -1;
    if (!wanted) {
        if (region_) {
            region_.reset();
            if (HandleAllocated()) wm::SetWindowRgn(Handle(), nullptr, true);
        }
        return;
    }
    std::optional<gfx::Region> region;
    if (frameMode_ == fmFixed) {
        region = MaskToRegion(*skinMask_, 0, 0);
    } else {
        TFrameGeometry dest = ResizedGeometry();
        // The tiled point is recomputed from the actual size rather than the last fitted one. For
        // example, width 150 on a 100-wide skin with rt.X 80 gives 130.
        if (frameMode_ == fmHorizontal) dest.rt.X = Width() + rt_.X - skinRect_.Width();
        if (frameMode_ == fmVertical) dest.lb.Y = Height() + lb_.Y - skinRect_.Height();
        region = TileFrameRegion(*skinMask_, SourceGeometry(), Width(), Height(), dest);
    }
    // Kept so that CreateWnd can hand it to a recreated window.
    region_ = region;
    if (HandleAllocated()) wm::SetWindowRgn(Handle(), region_ ? &*region_ : nullptr, true);
}

void TSkinCustomControl::CreateWnd() {
    TSkinControl::CreateWnd();
    // Reapplies the last computed region to the new handle with redraw off.
    if (region_) wm::SetWindowRgn(Handle(), &*region_, false);
}

void TSkinCustomControl::BuildSkinImage(gfx::Bitmap& bitmap, const gfx::Bitmap* picture,
                                          const TRect& source) const {
    if (!picture) return;
    switch (frameMode_) {
        case fmFixed:
            // Fixed mode copies the source at its own size, not the control's; fmNone leaves the
            // bitmap untouched.
            bitmap.SetSize(source.Width(), source.Height());
            CopyUnscaled(bitmap, 0, 0, *picture, source);
            break;
        case fmCorners:
            TileFrameImage(bitmap, *picture, source, SourceGeometry(), Width(), Height(),
                           ResizedGeometry(), true);
            break;
        case fmHorizontal:
            // Keeps lt.X pixels on the left and skin width minus rt.X on the right, and tiles the
            // rest. With a 100-wide skin, lt.X 10 and rt.X 80, the fixed parts are 10 and 20
            // pixels.
            TileHorzImage(bitmap, *picture, source, lt_.X, skinRect_.Width() - rt_.X, Width());
            break;
        case fmVertical:
            TileVertImage(bitmap, *picture, source, lt_.Y, skinRect_.Height() - lb_.Y, Height());
            break;
        case fmNone: break;
    }
}

namespace {
// Both corners of r lie in the area, right and bottom of the area excluded.
bool Inside(const TRect& r, const TRect& area) {
    return area.Contains(r.Left, r.Top) && area.Contains(r.Right, r.Bottom);
}
// The point lies in the area, all four edges included.
bool PointIn(TPoint p, const TRect& a) {
    return p.X >= a.Left && p.X <= a.Right && p.Y >= a.Top && p.Y <= a.Bottom;
}
}  // namespace

// A rectangle wholly inside one corner area moves with that corner. One spanning two corner areas
// stretches between them, and anything else is returned unchanged.
TRect TSkinCustomControl::MapSkinRect(const TRect& r) const {
    int dw = Width() - skinRect_.Width(), dh = Height() - skinRect_.Height();
    int sw = skinRect_.Width(), sh = skinRect_.Height();
    switch (frameMode_) {
        case fmCorners: {
            TRect tl{0, 0, lt_.X, lt_.Y}, bl{0, lb_.Y, lb_.X, sh}, tr{rt_.X, 0, sw, rt_.Y},
                br{rb_.X, rb_.Y, sw, sh};
            if (Inside(r, tl)) return r;
            if (Inside(r, tr)) return r.Offset(dw, 0);
            if (Inside(r, bl)) return r.Offset(0, dh);
            if (Inside(r, br)) return r.Offset(dw, dh);
            TPoint p1{r.Left, r.Top}, p2{r.Right, r.Bottom};
            // Spans top-left to bottom-right, so it grows both ways. With lt (10,10), rb (90,20),
            // a 100×30 skin and dw=100, dh=10, (5,5,95,25) becomes (5,5,195,35).
            if (PointIn(p1, tl) && PointIn(p2, br)) return {r.Left, r.Top, r.Right + dw, r.Bottom + dh};
            if (PointIn(p1, tl) && PointIn(p2, tr)) return {r.Left, r.Top, r.Right + dw, r.Bottom};
            if (PointIn(p1, bl) && PointIn(p2, br)) return {r.Left, r.Top + dh, r.Right + dw, r.Bottom + dh};
            if (PointIn(p1, tl) && PointIn(p2, bl)) return {r.Left, r.Top, r.Right, r.Bottom + dh};
            if (PointIn(p1, tr) && PointIn(p2, br)) return {r.Left + dw, r.Top, r.Right + dw, r.Bottom + dh};
            return r;
        }
        case fmHorizontal:
            // Spanning the tiled middle widens by dw; starting at or after rt.X shifts by dw.
            if (r.Left <= lt_.X && r.Right >= rt_.X) return {r.Left, r.Top, r.Right + dw, r.Bottom};
            if (r.Left >= rt_.X && r.Right > rt_.X) return r.Offset(dw, 0);
            return r;
        case fmVertical:
            if (r.Top <= lt_.Y && r.Bottom >= lb_.Y) return {r.Left, r.Top, r.Right, r.Bottom + dh};
            if (r.Top >= lb_.Y && r.Bottom > lb_.Y) return r.Offset(0, dh);
            return r;
        // Fixed and fmNone modes map nothing.
        default: return r;
    }
}

void TSkinCustomControl::DrawDefaultImage(gfx::Bitmap& bitmap) {
    gfx::Canvas c(bitmap);
    c.Brush().color = clBtnFace;
    c.FillRect(bitmap.Bounds());
}

void TSkinCustomControl::DrawSkinImage(gfx::Bitmap& bitmap) {
    BuildSkinImage(bitmap, skinPicture_, skinRect_);
}

}  // namespace skin
