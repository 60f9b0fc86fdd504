/*
 * Draws and hit-tests the colour dialog's grid of basic colours and its preview swatch, each
 * painted over the image its TSkinPanel base produces, for both the default and the skin image.
 * The grid holds 24 colours, laid out by index in kColumns by kRows cells inside a kInset margin.
 * CellRect serves both drawing and mouse hits, so the two always agree. The selection is just an
 * index that is redrawn on invalidation; only a left-button press on a cell raises OnChange.
 */
#include "skin/controls/TColorSwatches.h"

#include "skin/controls/DefaultLook.h"

namespace skin {

namespace {
constexpr int kInset = 4;  // the panel's frame and a little air around the cells

// Solid colours and one pixel of black round them, so light ones stay visible.
void DrawSwatch(gfx::Bitmap& bitmap, const TRect& r, TColor color) {
    gfx::Canvas c(bitmap);
    // The frame and the fill come from one call, so every swatch, in the grid or the preview,
    // looks the same.
    FillFramed(c, r, clBlack, color);
}
}  // namespace

// --- grid ----------------------------------------------------------------------------

TColorGrid::TColorGrid(TComponent* owner) : TSkinPanel(owner) {
    SetBorderStyle(bvLowered);
    colors_ = {
        clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray,
        clSilver, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite,
        clMoneyGreen, clSkyBlue, clCream, clMedGray,
        base::RGB(255, 128, 0), base::RGB(128, 64, 0), base::RGB(255, 128, 192), base::RGB(128, 192, 255),
    };
}

int TColorGrid::IndexOf(TColor color) const {
    // The colour is resolved with ColorToRGB before it is compared. When a colour appears twice,
    // the first match (lowest index) wins.
    TColor rgb = base::ColorToRGB(color);
    for (int i = 0; i < CellCount(); ++i)
        if (CellColor(i) == rgb) return i;
    return -1;
}

void TColorGrid::SetSelectedIndex(int index) {
    // Out-of-range indexes are ignored without a change; -1 is allowed and clears the mark. The
    // grid is invalidated even when the index is unchanged.
    if (index < -1 || index >= CellCount()) return;
    selected_ = index;
    Invalidate();
}

TRect TColorGrid::CellRect(int index) const {
    // Integer division decides the cell size, and any leftover pixels stay at the right and
    // bottom. For example, a 280x80 grid gives 34x24 cells, and cell 9 (column 1, row 1) starts at
    // (38, 28).
    int cellWidth = (Width() - 2 * kInset) / kColumns;
    int cellHeight = (Height() - 2 * kInset) / kRows;
    int column = index % kColumns, row = index / kColumns;
    return TRect::FromSize(kInset + column * cellWidth, kInset + row * cellHeight, cellWidth, cellHeight);
}

void TColorGrid::DrawCells(gfx::Bitmap& bitmap) const {
    for (int i = 0; i < CellCount(); ++i) {
        TRect cell = CellRect(i);
        // The selection frames are drawn before the swatch, and the swatch sits three pixels
        // inside the cell, so both frames stay visible around it.
        if (i == selected_) {
            // The picked cell: a black frame with a white one inside, seen on any colour.
            gfx::Canvas c(bitmap);
            DrawBevel(c, cell, clBlack, clBlack);
            DrawBevel(c, cell.Inflate(-1, -1), clWhite, clWhite);
        }
        DrawSwatch(bitmap, cell.Inflate(-3, -3), CellColor(i));
    }
}

void TColorGrid::DrawDefaultImage(gfx::Bitmap& bitmap) {
    // The panel's own image comes first, and the cells are painted over it; DrawSkinImage follows
    // the same order.
    TSkinPanel::DrawDefaultImage(bitmap);
    DrawCells(bitmap);
}

void TColorGrid::DrawSkinImage(gfx::Bitmap& bitmap) {
    TSkinPanel::DrawSkinImage(bitmap);
    DrawCells(bitmap);
}

void TColorGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TSkinPanel::MouseDown(button, shift, x, y);
    // The base panel sees every press; only the left button goes on to pick a cell.
    if (button != vcl::mbLeft) return;
    for (int i = 0; i < CellCount(); ++i)
        if (CellRect(i).Contains(x, y)) {
            SetSelectedIndex(i);
            // The selection is set before the event fires, so the handler can read SelectedIndex.
            if (OnChange) OnChange(this);
            return;
        }
}

// --- preview -------------------------------------------------------------------------

TColorPreview::TColorPreview(TComponent* owner) : TSkinPanel(owner) { SetBorderStyle(bvLowered); }

void TColorPreview::SetPreviewColor(TColor color) {
    color_ = color;
    Invalidate();
}

void TColorPreview::DrawDefaultImage(gfx::Bitmap& bitmap) {
    TSkinPanel::DrawDefaultImage(bitmap);
    // The swatch fills the whole control except the kInset margin, whatever the panel's size.
    DrawSwatch(bitmap, bitmap.Bounds().Inflate(-kInset, -kInset), color_);
}

void TColorPreview::DrawSkinImage(gfx::Bitmap& bitmap) {
    TSkinPanel::DrawSkinImage(bitmap);
    DrawSwatch(bitmap, bitmap.Bounds().Inflate(-kInset, -kInset), color_);
}

}  // namespace skin
