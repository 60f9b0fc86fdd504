/*
 * Renders a reference sheet from a loaded skin. It draws two framed windows (active and inactive),
 * a popup menu when its picture and item record exist, and then the faces of each listed control
 * in rows that wrap. DrawWindow stretches the form picture's borders to the requested size, then
 * places the caption buttons, system menu, caption text and mask corners. ControlFace chooses a
 * tiling mode from which frame points are nonzero. RenderFacesSheet moves a Cursor across the
 * 900-pixel sheet and finally limits the height to the last row drawn.
 */
#include "FacesSheet.h"

#include "gfx/Canvas.h"
#include "gfx/Font.h"
#include "gfx/TextRenderer.h"
#include "skin/FrameBorders.h"
#include "skin/SkinTiling.h"
#include "skin/TEffectBmp.h"

namespace chromegen {

using namespace skin;

namespace {

// Background colour of the sheet; it also fills each window, the inactive window's client area and
// the pixels cut out by the mask.
constexpr TColor kSheet = base::RGB(212, 208, 200);

// Draws text in fixed 13-pixel Arial at (x, y), so every label looks the same whatever fonts the
// skin uses.
void Label(gfx::Bitmap& sheet, int x, int y, const std::string& text, TColor color = base::RGB(40, 40, 44)) {
    gfx::TextStyle style;
    style.color = color;
    gfx::DrawText(sheet, gfx::Font(gfx::FontSpec{"Arial", 13}), {x, y}, text, style);
}

// Only the bold and italic flags are taken from the record's styles.
gfx::Font RecordFont(const std::string& name, int height, const TFontStyles& s) {
    gfx::FontSpec fontSpec;
    fontSpec.name = name;
    fontSpec.height = height;
    fontSpec.bold = s.bold;
    fontSpec.italic = s.italic;
    return gfx::Font(fontSpec);
}

// One face of a framed control at the given size, tiled as its frame mode says.
gfx::Bitmap ControlFace(const gfx::Bitmap& picture, const TDataSkinCustomControl& r, const TRect& face,
                        int w, int h) {
    gfx::Bitmap image;
    // These are the size of the control's picture rect; the tiling modes below measure their
    // margins from it.
    const int sw = r.skinrect.Width(), sh = r.skinrect.Height();
    // The mode comes from the frame points: a nonzero right-bottom corner gives a stretched frame,
    // otherwise a right-top point gives horizontal tiling and a left-bottom point gives vertical
    // tiling. Points on the right and bottom, and the client rect, move by the growth; for
    // example, skin width 60, w 90 and righttoppoint.X 50 place the right-top point at 80.
    if (r.rightbottompoint.X != 0 && r.rightbottompoint.Y != 0) {
        TFrameGeometry src{r.lefttoppoint, r.righttoppoint, r.leftbottompoint, r.rightbottompoint, r.clientrect};
        const int dx = w - sw, dy = h - sh;
        TFrameGeometry dst{r.lefttoppoint, {r.righttoppoint.X + dx, r.righttoppoint.Y},
                             {r.leftbottompoint.X, r.leftbottompoint.Y + dy},
                             {r.rightbottompoint.X + dx, r.rightbottompoint.Y + dy},
                             {r.clientrect.Left, r.clientrect.Top, r.clientrect.Right + dx, r.clientrect.Bottom + dy}};
        TileFrameImage(image, picture, face, src, w, h, dst, true);
    } else if (r.righttoppoint.X != 0 || r.righttoppoint.Y != 0) {
        // Uses a fixed left margin of lefttoppoint.X and a right margin of sw - righttoppoint.X;
        // with sw 60 and X 52 the right 8 pixels stay unstretched.
        TileHorzImage(image, picture, face, r.lefttoppoint.X, sw - r.righttoppoint.X, w);
    } else if (r.leftbottompoint.X != 0 || r.leftbottompoint.Y != 0) {
        TileVertImage(image, picture, face, r.lefttoppoint.Y, sh - r.leftbottompoint.Y, h);
    } else {
        // With no frame points the face is copied at its own size, and w and h are ignored.
        image = gfx::Bitmap(sw, sh);
        CopyUnscaled(image, 0, 0, picture, face);
    }
    return image;
}

// Holds the next free position on the sheet and the tallest face in the current row, so a wrap can
// move below it.
struct Cursor {
    int x = 10, y = 10, rowHeight = 0;
};


// Builds the window in its own bitmap and copies it onto the sheet at (x, y) at the end; dx and dy
// are negative when w or h is smaller than the picture.
void DrawWindow(gfx::Bitmap& sheet, const TSkinData& data, int x, int y, int w, int h, bool active) {
    const TFormInfo& f = data.FormInfo();
    const gfx::Bitmap& pic = data.Picture();
    const int dx = w - pic.Width(), dy = h - pic.Height();
    TFrameGeometry src{f.lefttoppoint, f.righttoppoint, f.leftbottompoint, f.rightbottompoint, f.clientrect};
    TFrameGeometry dst{f.lefttoppoint, {f.righttoppoint.X + dx, f.righttoppoint.Y},
                         {f.leftbottompoint.X, f.leftbottompoint.Y + dy},
                         {f.rightbottompoint.X + dx, f.rightbottompoint.Y + dy},
                         {f.clientrect.Left, f.clientrect.Top, f.clientrect.Right + dx, f.clientrect.Bottom + dy}};
    TFrameBorderImages b = BuildFrameBorders(pic, src, {f.leftstretch, f.rightstretch, f.topstretch, f.bottomstretch},
                                               w, h, dst);
    gfx::Bitmap window(w, h);
    window.Fill(kSheet);
    // The left and right strips start at the client top; the bottom strip starts at h minus the
    // picture's bottom margin. For example, picture height 100, client bottom 92 and h 120 put it
    // at 112.
    gfx::Copy(window, 0, 0, b.top);
    gfx::Copy(window, 0, f.clientrect.Top, b.left);
    gfx::Copy(window, w - (pic.Width() - f.clientrect.Right), f.clientrect.Top, b.right);
    gfx::Copy(window, 0, h - (pic.Height() - f.clientrect.Bottom), b.bottom);
    // Frame buttons right to left in the caption rectangle, the system menu at its left.
    const TRect caption{f.captionrect.Left, f.captionrect.Top, f.captionrect.Right + dx, f.captionrect.Bottom};
    // Moves left as each frame button is placed, and ends as the right limit for the caption text.
    int right = caption.Right;
    int textLeft = caption.Left;
    // Returns the width drawn, or 0 when the record is missing, is not a standard button or has no
    // picture. A negative left aligns the button to the current right edge; state 1 uses the hot
    // rect, 2 the pressed rect, and any other value the normal rect.
    auto button = [&](const char* name, int state, int left, int top) {
        auto* r = dynamic_cast<const TDataSkinStdButton*>(data.ObjectRecord(data.FindObjectRecord(name)));
        if (!r) return 0;
        const gfx::Bitmap* hot = data.ActivePicture(r->activepictureindex);
        if (!hot) return 0;
        TRect s = state == 1 ? r->activeskinrect : state == 2 ? r->downrect : r->skinrect;
        CopyUnscaled(window, left < 0 ? right - s.Width() : left, top, *hot, s);
        return s.Width();
    };
    int n = 0;
    for (const char* name : {"closebutton", "minbutton", "rollupbutton"}) {
        // The active window shows close as normal, minimise as hot and roll-up as pressed; the
        // inactive window shows all three as normal.
        int state = active ? (n == 0 ? 0 : n == 1 ? 1 : 2) : 0;  // show normal, hot and pressed
        // buttonsoffset is subtracted even when a button was not drawn.
        right -= button(name, state, -1, caption.Top) + f.buttonsoffset;
        ++n;
    }
    auto* sys = dynamic_cast<const TDataSkinStdButton*>(data.ObjectRecord(data.FindObjectRecord("sysmenubutton")));
    if (sys) {
        // Centres the menu button vertically: a caption 20 high and a button 16 high give
        // caption.Top + 2.
        int top = caption.Top + caption.Height() / 2 - sys->skinrect.Height() / 2;
        textLeft += button("sysmenubutton", 0, caption.Left, top);
    }
    auto* tray = dynamic_cast<const TDataSkinStdButton*>(data.ObjectRecord(data.FindObjectRecord("traybutton")));
    // The tray button stays at its skin rect's own position and does not move with the window
    // width.
    if (tray) button("traybutton", 0, tray->skinrect.Left, tray->skinrect.Top);
    // The effect is applied before the caption text is drawn, so the text itself is not dimmed.
    if (active == false && f.autorenderinginactiveimage) {
        TEffectBmp effect(window);
        effect.ApplyInactiveEffect(f.inactiveeffect);
        gfx::Copy(window, 0, 0, effect.Pixels());
        // The client size is the window size minus the frame margins that the picture has outside
        // its client rect.
        gfx::Bitmap client(w - f.clientrect.Left - (pic.Width() - f.clientrect.Right),
                           h - f.clientrect.Top - (pic.Height() - f.clientrect.Bottom));
        client.Fill(kSheet);  // the client area is the form's, not the frame's
        gfx::Copy(window, f.clientrect.Left, f.clientrect.Top, client);
    }
    if (auto* cap = dynamic_cast<const TDataSkinCaption*>(data.ObjectRecord(data.FindObjectRecord("caption")))) {
        gfx::Font font = RecordFont(cap->fontname, cap->fontheight, cap->fontstyle);
        // The text runs from the end of the system menu, plus the record's text offset, to the
        // leftmost frame button; the clip keeps it out of the buttons.
        const TRect text{textLeft + cap->textrect.Left, caption.Top, right, caption.Bottom};
        const int ty = text.Top + text.Height() / 2 - font.Height() / 2;
        gfx::TextStyle style;
        gfx::TextClip clip;
        clip.rect = text;
        // The shadow is drawn first, one pixel down and right, so the main text covers it.
        if (cap->shadow) {
            style.color = active ? cap->activeshadowcolor : cap->shadowcolor;
            gfx::DrawText(window, font, {text.Left + 1, ty + 1}, "Velmora", style, clip);
        }
        style.color = active ? cap->activefontcolor : cap->fontcolor;
        gfx::DrawText(window, font, {text.Left, ty}, "Velmora", style, clip);
    }
    // The mask's cut corners show the sheet behind the window.
    for (int yy = 0; yy < 4; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            // Maps sheet columns onto mask columns. For a 100-wide picture and w 300, xx 10 reads
            // column 10, xx 295 reads column 95, and xx 150 reads the middle column 50. Only the
            // top four rows are tested.
            const int half = pic.Width() / 2;
            int mx = xx < half ? xx : xx >= w - half ? pic.Width() - (w - xx) : half;
            // An empty mask cuts nothing.
            if (!data.Mask().IsEmpty() && !data.Mask().IsBlack(mx, yy)) window.SetPixel(xx, yy, kSheet);
        }
    gfx::Copy(sheet, x, y, window);
}

}  // namespace

// The sheet starts at 900 by 900 and is shortened at the end to the rows actually used.
gfx::Bitmap RenderFacesSheet(const TSkinData& data) {
    gfx::Bitmap sheet(900, 900);
    sheet.Fill(kSheet);
    Label(sheet, 10, 4, "Fenster (aktiv, inaktiv)");
    DrawWindow(sheet, data, 10, 22, 300, 120, true);
    DrawWindow(sheet, data, 330, 22, 300, 120, false);

    // Popup menu with a normal item, a highlighted one and a divider.
    const gfx::Bitmap* popup = data.ActivePicture(data.PopupWindowRecord().windowpictureindex);
    // The menu is drawn only when both the popup picture and the menuitem record exist.
    auto* item = dynamic_cast<const TDataSkinMenuItem*>(data.ObjectRecord(data.FindObjectRecord("menuitem")));
    if (popup && item) {
        const auto& pw = data.PopupWindowRecord();
        TFrameGeometry src{pw.lefttoppoint, pw.righttoppoint, pw.leftbottompoint, pw.rightbottompoint, pw.itemsrect};
        // h evaluates to 69; dx and dy stretch the popup frame from its picture size to 150 by 69.
        const int w = 150, h = 4 + 3 * 20 + 5, dx = w - popup->Width(), dy = h - popup->Height();
        TFrameGeometry dst{pw.lefttoppoint, {pw.righttoppoint.X + dx, pw.righttoppoint.Y},
                             {pw.leftbottompoint.X, pw.leftbottompoint.Y + dy},
                             {pw.rightbottompoint.X + dx, pw.rightbottompoint.Y + dy},
                             {pw.itemsrect.Left, pw.itemsrect.Top, pw.itemsrect.Right + dx, pw.itemsrect.Bottom + dy}};
        gfx::Bitmap menu;
        TileFrameImage(menu, *popup, popup->Bounds(), src, w, h, dst, true);
        const gfx::Bitmap* items = data.ActivePicture(item->activepictureindex);
        gfx::Font font = RecordFont(item->fontname, item->fontheight, item->fontstyle);
        const char* captions[] = {"Diagramm-Typ", "Legende", "-", "Diagramm-Optionen"};
        int y = 2;
        // The loop stops at once if the item picture is missing, leaving only the frame.
        for (int i = 0; i < 4 && items; ++i) {
            bool divider = captions[i][0] == '-';
            TRect s = divider ? item->dividerrect : i == 1 ? item->activeskinrect : item->skinrect;
            gfx::Bitmap row;
            // The row is tiled to w - 4 and placed at x 2, which leaves a 2-pixel border on each
            // side.
            TileHorzImage(row, *items, s, divider ? item->dividerleftoffset : item->itemleftoffset,
                          divider ? item->dividerrightoffset : item->itemrightoffset, w - 4);
            gfx::Copy(menu, 2, y, row);
            if (!divider) {
                gfx::TextStyle style;
                style.color = i == 1 ? item->activefontcolor : i == 3 ? item->unenabledfontcolor : item->fontcolor;
                // The caption starts 19 pixels past textrect.Left and is centred on a point 10
                // pixels below the row's top.
                gfx::DrawText(menu, font, {2 + item->textrect.Left + 19, y + 10 - font.Height() / 2}, captions[i], style);
            }
            y += s.Height();
        }
        Label(sheet, 650, 4, "Popup-Men\xC3\xBC");
        gfx::Copy(sheet, 650, 22, menu);
    }

    // Control rows begin at y 160, below the windows and the menu.
    Cursor at{10, 160, 0};
    // Requested face widths; vertical controls ignore them and use their skin width.
    const std::pair<const char*, int> sizes[] = {{"button", 90}, {"resizebutton", 90}, {"menubutton", 90},
                                                 {"combobox", 120}, {"edit", 120}, {"checkbox", 120},
                                                 {"radiobox", 120}, {"hscrollbar", 120}, {"vscrollbar", 30},
                                                 {"panel", 90}, {"groupbox", 120}, {"toolpanel", 90},
                                                 {"statusbar", 120}, {"bigtoolpanel", 90}, {"expanel", 120},
                                                 {"scrollbox", 60}, {"listbox", 120}, {"gauge", 120},
                                                 {"trackbar", 120}, {"tab", 120}, {"controlbar", 90}};
    for (auto [name, width] : sizes) {
        auto* r = dynamic_cast<const TDataSkinCustomControl*>(data.ControlRecord(data.FindControlRecord(name)));
        const gfx::Bitmap* pic = r ? data.ActivePicture(r->pictureindex) : nullptr;
        // A name is skipped if its record is missing, is not a custom control, or has no picture.
        if (!r || !pic) continue;
        // The states each kind has, empty ones left out.
        std::vector<std::pair<std::string, TRect>> faces{{"normal", r->skinrect}};
        if (auto* b = dynamic_cast<const TDataSkinButtonControl*>(r)) {
            faces.push_back({"active", b->activeskinrect});
            faces.push_back({"down", b->downskinrect});
            // An empty disabled rect falls back to the normal face.
            faces.push_back({"disabled", b->disabledskinrect.IsEmpty() ? b->skinrect : b->disabledskinrect});
        }
        if (auto* e = dynamic_cast<const TDataSkinEditControl*>(r)) faces.push_back({"active", e->activeskinrect});
        // Matches the vertical tiling case in ControlFace; such controls are drawn 90 pixels tall.
        const bool vertical = r->leftbottompoint.Y != 0 && r->rightbottompoint.Y == 0 && r->righttoppoint.X == 0;
        const bool corners = r->rightbottompoint.X != 0 && r->rightbottompoint.Y != 0;
        const int w = vertical ? r->skinrect.Width() : width;
        const int h = vertical ? 90 : corners ? std::max(r->skinrect.Height(), 48) : r->skinrect.Height();
        // The column width is the larger of the face strip and the label. For button with four
        // faces at w 90, 4 × 98 + 10 = 402 beats 6 × 7 + 12 = 54.
        const int columnWidth = std::max(int(faces.size()) * (w + 8) + 10, int(std::string(name).size()) * 7 + 12);
        // Wraps to a new row 24 pixels below the tallest face in the current row.
        if (at.x + columnWidth > sheet.Width()) {
            at.x = 10;
            at.y += at.rowHeight + 24;
            at.rowHeight = 0;
        }
        Label(sheet, at.x, at.y, name);
        int x = at.x;
        for (size_t i = 0; i < faces.size(); ++i) {
            // An empty rect is skipped, but i keeps counting, so colors[i] below still matches
            // normal, active, down and disabled.
            if (faces[i].second.IsEmpty()) continue;
            gfx::Bitmap face = ControlFace(*pic, *r, faces[i].second, w, h);
            if (auto* b = dynamic_cast<const TDataSkinButtonControl*>(r)) {
                gfx::Font font = RecordFont(b->font.fontname, b->font.fontheight, b->font.fontstyle);
                TColor colors[] = {b->font.fontcolor, b->activefontcolor, b->downfontcolor, b->disabledfontcolor};
                gfx::TextStyle style;
                style.color = colors[i];
                const char* text = "Schliessen";
                // The down face moves the text one pixel right and down so it looks pressed.
                int tx = (w - font.TextWidth(text)) / 2 + (i == 2 ? 1 : 0);
                gfx::DrawText(face, font, {tx, (face.Height() - font.Height()) / 2 + (i == 2 ? 1 : 0)}, text, style);
            }
            if (auto* g = dynamic_cast<const TDataSkinPanelControl*>(r); g && !g->captionrect.IsEmpty()) {
                gfx::Font font = RecordFont(g->font.fontname, g->font.fontheight, g->font.fontstyle);
                gfx::TextStyle style;
                style.color = g->font.fontcolor;
                // The caption's right edge moves with the face's growth, by the same amount as the
                // right-side frame points.
                TRect cap{g->captionrect.Left, g->captionrect.Top, w - (r->skinrect.Width() - g->captionrect.Right),
                          g->captionrect.Bottom};
                gfx::DrawText(face, font, {cap.Left + (cap.Width() - font.TextWidth("Schrift:")) / 2,
                                           cap.Top + (cap.Height() - font.Height()) / 2}, "Schrift:", style);
            }
            // Faces sit 16 pixels below their label and 8 pixels apart.
            gfx::Copy(sheet, x, at.y + 16, face);
            x += w + 8;
            at.rowHeight = std::max(at.rowHeight, face.Height());
        }
        // Check and radio pictures beside their box.
        if (auto* c = dynamic_cast<const TDataSkinCheckRadioControl*>(r)) {
            for (TRect s : {c->checkimagerect, c->uncheckimagerect, c->activecheckimagerect, c->activeuncheckimagerect,
                            c->unenabledcheckimagerect, c->unenableduncheckimagerect}) {
                gfx::Bitmap cell(s.Width(), s.Height());
                CopyUnscaled(cell, 0, 0, *pic, s);
                // Each check or radio picture treats its bottom-left pixel as transparent and is
                // placed to the right of the faces.
                gfx::CopyTransparent(sheet, x, at.y + 19, cell, cell.Bounds(), cell.Pixel(0, cell.Height() - 1));
                x += s.Width() + 4;
            }
        }
        // Moves to whichever is further, the drawn faces or the reserved column, plus a 6-pixel
        // gap.
        at.x = std::max(x, at.x + columnWidth) + 6;
    }
    at.y += at.rowHeight + 30;
    // Shortens the sheet to the end of the last row, 30 pixels below its tallest face, and never
    // makes it taller than 900.
    sheet.SetSize(sheet.Width(), std::min(sheet.Height(), at.y));
    return sheet;
}

}  // namespace chromegen
