/*
 * Renders a skinned window frame into one bitmap. PaintSkinnedFrame picks the active or inactive
 * frame picture and has BuildFrameBorders cut it into top, bottom, left and right band images
 * sized for the window. It draws the non-caption elements onto the top or bottom band, then places
 * the four bands, through the inactive effect when asked. Caption text is drawn last, straight
 * onto the window picture. Either the FrameElementPainter draws it or, without one,
 * LayoutCaptionText and PaintCaptionText draw it from the first caption slot's record.
 */
#include "skin/frame/FramePainter.h"

#include "gfx/Canvas.h"
#include "skin/FrameBorders.h"
#include "skin/SkinText.h"
#include "skin/TEffectBmp.h"
#include "skin/TSkinData.h"

namespace skin {

namespace {

// Without the effect the image is drawn as it is; otherwise it goes through a TEffectBmp, which
// applies the skin's inactive effect and draws the result at the same place.
void DrawImage(gfx::Canvas& c, int x, int y, const gfx::Bitmap& image, bool inactiveEffect,
               TInactiveEffect effect) {
    if (!inactiveEffect) {
        c.Draw(x, y, image);
        return;
    }
    TEffectBmp e(image);
    e.ApplyInactiveEffect(effect);
    e.Draw(c, x, y);
}

void DrawCaptionText(gfx::Canvas& c, const TDataSkinCaption& rec, const FrameElementSlot& e,
                     const std::string& caption, bool active) {
    // An empty caption or a record without a text rectangle draws nothing.
    if (caption.empty() || rec.textrect.IsEmpty()) return;
    // textrect is in the coordinates of the element's normal face, so it is moved to the element's
    // window position and widened by as much as the element grew. For example, textrect 10..110,
    // element 200 wide in the picture and 300 wide at left 40 in the window gives 50..250.
    TRect text = rec.textrect.Offset(e.windowRect.Left, e.windowRect.Top);
    text.Right += e.windowRect.Width() - e.normalRect.Width();
    // A window narrower than the picture can shrink the rectangle to nothing, and then no text is
    // drawn.
    if (text.IsEmpty()) return;
    PaintCaptionText(c, rec, LayoutCaptionText(rec, caption, text), text, active);
}

}  // namespace

CaptionTextLayout LayoutCaptionText(const TDataSkinCaption& rec, const std::string& text, const TRect& box) {
    gfx::FontSpec fontSpec;
    fontSpec.name = rec.fontname;
    fontSpec.height = rec.fontheight;
    fontSpec.bold = rec.fontstyle.bold;
    fontSpec.italic = rec.fontstyle.italic;
    // x starts at box.Left, so any alignment other than the two checked below stays left-aligned.
    CaptionTextLayout t{gfx::Font(fontSpec), {}, box.Left, 0};
    t.shown = EllipsizeText(t.font, text, box.Width());
    const int w = t.font.TextWidth(t.shown);
    if (rec.alignment == taRightJustify) t.x = box.Right - w;
    else if (rec.alignment == taCenter) t.x = box.Left + (box.Width() - w) / 2;
    // Box and font heights are halved separately: a 20-high box at top 5 with a 13-high font gives
    // y = 5 + 10 - 6 = 9.
    t.y = box.Top + box.Height() / 2 - t.font.Height() / 2;
    return t;
}

void PaintCaptionText(gfx::Canvas& c, const TDataSkinCaption& rec, const CaptionTextLayout& t,
                      const TRect& box, bool active) {
    // Saving the canvas keeps the clip, font, colour and brush changes local to this call; the
    // clip also keeps the offset shadow inside the box.
    c.Save();
    c.IntersectClipRect(box);
    c.SetFont(t.font);
    // A clear brush draws only the glyphs, so the frame picture shows through around them.
    c.Brush().style = gfx::BrushStyle::Clear;
    // The shadow goes first so the main text covers it.
    if (rec.shadow) {
        c.SetFontColor(active ? rec.activeshadowcolor : rec.shadowcolor);
        c.TextOut(t.x + 1, t.y + 1, t.shown);
    }
    c.SetFontColor(active ? rec.activefontcolor : rec.fontcolor);
    c.TextOut(t.x, t.y, t.shown);
    c.Restore();
}

gfx::Bitmap PaintSkinnedFrame(const TSkinData& skin, const FrameGeometry& g,
                              const std::vector<FrameElementSlot>& elements,
                              const std::string& caption, bool active,
                              FrameElementPainter* painter) {
    // The window bitmap has the full frame size, and areas no band covers, such as the client
    // area, stay as created; without any frame picture it is returned at once.
    gfx::Bitmap window(g.width, g.height);
    // An inactive window uses the skin's inactive picture when it has one, else the normal
    // picture.
    const gfx::Bitmap& picture =
        !active && !skin.InactivePicture().IsEmpty() ? skin.InactivePicture() : skin.Picture();
    if (picture.IsEmpty()) return window;
    const TFormInfo& f = skin.FormInfo();
    // Corners, client rectangle and stretch flags from the skin's form info map the picture onto
    // the window geometry g.
    TFrameGeometry source{f.lefttoppoint, f.righttoppoint, f.leftbottompoint,
                            f.rightbottompoint, f.clientrect};
    TFrameGeometry dest{g.lt, g.rt, g.lb, g.rb, g.client};
    TFrameStretch stretch{f.leftstretch, f.rightstretch, f.topstretch, f.bottomstretch};
    TFrameBorderImages borders = BuildFrameBorders(picture, source, stretch, g.width, g.height, dest);

    // Elements go onto the band they lie in before the bands are placed.
    for (size_t i = 0; i < elements.size(); ++i) {
        const FrameElementSlot& e = elements[i];
        // With a painter, every visible non-caption element is handed over in slot order, whatever
        // its record or picture; captions wait until the bands are placed.
        if (painter) {
            if (!e.visible || e.isCaption) continue;
            // An element whose bottom lies below the client top counts as on the bottom band. That
            // band starts at client.Bottom, so its origin is shifted by -client.Bottom and the
            // painter keeps window coordinates.
            const bool lower = e.windowRect.Bottom > g.client.Top;
            gfx::Canvas bc(lower ? borders.bottom : borders.top);
            if (lower) bc.SetOrigin({0, -g.client.Bottom});
            painter->PaintOnBand(i, bc);
            continue;
        }
        // Without a painter, only visible elements that have a record and lie in the picture are
        // copied, from their own picture's normal rectangle to their window position on the band.
        if (!e.visible || !e.record || !e.inPicture) continue;
        const gfx::Bitmap* own = skin.ActivePicture(e.record->activepictureindex);
        // A picture index the skin cannot resolve skips the element.
        if (!own) continue;
        const bool lower = e.windowRect.Bottom > g.client.Top;
        gfx::Bitmap& band = lower ? borders.bottom : borders.top;
        const int dy = lower ? -g.client.Bottom : 0;
        gfx::Canvas bc(band);
        bc.CopyRect(e.windowRect.Offset(0, dy), *own, e.normalRect);
    }
    // The effect applies only to an inactive window whose skin asks for automatic rendering of the
    // inactive look.
    const bool effect = !active && f.autorenderinginactiveimage;
    gfx::Canvas c(window);
    // The side bands start right under the top band, the right band sits against the right edge
    // and the bottom band against the bottom edge.
    const int top = borders.top.Height();
    DrawImage(c, 0, 0, borders.top, effect, f.inactiveeffect);
    DrawImage(c, 0, top, borders.left, effect, f.inactiveeffect);
    DrawImage(c, g.width - borders.right.Width(), top, borders.right, effect, f.inactiveeffect);
    DrawImage(c, 0, g.height - borders.bottom.Height(), borders.bottom, effect, f.inactiveeffect);
    // The caption text comes after the inactive effect, so it keeps its own colours.
    if (painter) {
        for (size_t i = 0; i < elements.size(); ++i)
            if (elements[i].isCaption && elements[i].visible) painter->PaintCaption(i, c);
        return window;
    }
    // Without a painter, only the first caption slot that has a record is considered, and text is
    // drawn only when that record is a TDataSkinCaption; the loop stops there either way.
    for (const FrameElementSlot& e : elements) {
        if (!e.isCaption || !e.record) continue;
        if (auto* rec = dynamic_cast<const TDataSkinCaption*>(e.record))
            DrawCaptionText(c, *rec, e, caption, active);
        break;
    }
    return window;
}

}  // namespace skin
