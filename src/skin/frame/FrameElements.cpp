/*
 * Turns the skin's object records into live frame elements and paints them. The kinds are plain
 * active objects, buttons, standard buttons, captions and user objects. Each element keeps a
 * normal part and a hot part of a picture, pointer flags, and a morph progress between 0 and 1
 * that the host's timer advances through MorphStep. Layout goes out as a FrameElementSlot and
 * comes back through TakeLayout. The FrameElementHost supplies the skin, repaints, the morph
 * timer, the frame's window state and the running of frame commands. Painting picks one picture
 * part by priority: disabled, pressed, restore state, morph blend, hot, then normal.
 */
#include "skin/frame/FrameElements.h"

#include <algorithm>
#include <cmath>

#include "skin/frame/FramePainter.h"
#include "skin/SkinText.h"
#include "skin/SkinTiling.h"
#include "skin/TEffectBmp.h"
#include "skin/TSkinData.h"
#include "skin/menus/FrameGlyphs.h"

namespace skin {

namespace {

// These colours are used only by PaintDefault, for the hover fill, the pressed fill and the frame
// around them.
constexpr TColor kDefaultButtonHotFill = 13811126;
constexpr TColor kDefaultButtonDownFill = 11899781;
constexpr TColor kDefaultButtonFrame = 0x6A240A;

// The image of a source rectangle at a size: copied, or stretched when sizes differ.
gfx::Bitmap PartImage(const gfx::Bitmap& picture, const TRect& source, int width, int height) {
    // A negative width or height gives an empty bitmap rather than an invalid one.
    gfx::Bitmap image(std::max(width, 0), std::max(height, 0));
    gfx::Canvas c(image);
    c.CopyRect({0, 0, width, height}, picture, source);
    return image;
}

}  // namespace

// --- TActiveSkinObject -------------------------------------------------------------

TActiveSkinObject::TActiveSkinObject(FrameElementHost& host, const TDataSkinObject* record)
    : host_(host), record_(record) {
    // An element built without a record keeps every default; the named default buttons are made
    // this way.
    if (!record) return;
    ElementName = record->SectionName;
    ElementHint = record->hint;
    NormalRect = record->skinrect;
    HotRect = record->activeskinrect;
    InPicture = record->skinrectinapicture;
    const TSkinData* skin = host.ElementSkin();
    HotPicture = skin ? skin->ActivePicture(record->activepictureindex) : nullptr;
    // Without an active picture the hot rectangle is cleared, so every check of HotRect.IsEmpty
    // treats the element as having no hot state.
    if (!HotPicture) HotRect = {};
    MorphOn = record->morphing && !HotRect.IsEmpty();
    MorphStyle = record->morphkind;
    // The picture position is used until a layout pass sets the window position.
    WindowRect = NormalRect;
}

bool TActiveSkinObject::NeedsMorph() const {
    return (IsActive && MorphProgress < 1.0) || (!IsActive && MorphProgress > 0.0);
}

bool TActiveSkinObject::MorphInProgress() const {
    // True while the progress has not reached the current state's end: 1 when active, 0 when
    // inactive.
    return IsActive ? MorphProgress < 1.0 : MorphProgress > 0.0;
}

void TActiveSkinObject::MorphStep() {
    // Counted in tenths, so ten steps land exactly on 0 or 1.
    const double tenths = std::round(MorphProgress * 10.0) + (IsActive ? 1.0 : -1.0);
    // Rounding to tenths absorbs floating-point drift. For example, 0.3 while active gives
    // round(3)+1=4, which is 0.4; the clamp stops the count at either end.
    MorphProgress = std::clamp(tenths / 10.0, 0.0, 1.0);
    host_.RepaintElement(*this);
}

void TActiveSkinObject::StartMorph() {
    // With morphing the host's timer drives MorphStep; without it the element is repainted
    // straight away in its new state.
    if (MorphOn) host_.StartMorphTimer();
    else host_.RepaintElement(*this);
}

void TActiveSkinObject::SetActive(bool active) {
    IsActive = active;
    StartMorph();
}

void TActiveSkinObject::MouseEnter() {
    MouseIn = true;
    IsActive = true;
    // An element without a hot part looks the same hovered or not, so only the flags change.
    if (!HotRect.IsEmpty()) StartMorph();
}

void TActiveSkinObject::MouseLeave() {
    MouseIn = false;
    IsActive = false;
    if (!HotRect.IsEmpty()) StartMorph();
}

FrameElementSlot TActiveSkinObject::Slot() const {
    FrameElementSlot s;
    s.record = record_;
    s.normalRect = NormalRect;
    s.inPicture = InPicture;
    s.isCaption = IsCaption();
    // A standard button is told apart by its dynamic type, and only that kind carries a command
    // into the slot.
    if (auto* b = dynamic_cast<const TSkinStdButtonObject*>(this)) {
        s.isStdButton = true;
        s.command = b->ButtonCommand;
    }
    s.visible = IsVisible;
    s.enabled = IsEnabled;
    s.windowRect = WindowRect;
    return s;
}

// Only the layout results come back; the slot's other fields are inputs to the layout.
void TActiveSkinObject::TakeLayout(const FrameElementSlot& slot) {
    WindowRect = slot.windowRect;
    IsVisible = slot.visible;
    IsEnabled = slot.enabled;
}

const gfx::Bitmap* TActiveSkinObject::NormalPicture() const {
    // Elements with their own picture take both their normal and hot parts from the active
    // picture; the others use the skin's frame picture, or null when it is empty.
    if (InPicture) return HotPicture;
    const TSkinData* skin = host_.ElementSkin();
    return skin && !skin->Picture().IsEmpty() ? &skin->Picture() : nullptr;
}

void TActiveSkinObject::DrawPart(gfx::Canvas& canvas, const gfx::Bitmap* picture,
                                   const TRect& source) const {
    if (!picture || source.IsEmpty() || WindowRect.IsEmpty()) return;
    canvas.CopyRect(WindowRect, *picture, source);
}

void TActiveSkinObject::DrawMorph(gfx::Canvas& canvas, const gfx::Bitmap* normalPicture,
                                    const TRect& normal, const gfx::Bitmap* activePicture,
                                    const TRect& active) const {
    if (!normalPicture || !activePicture || WindowRect.IsEmpty()) return;
    const int w = WindowRect.Width(), h = WindowRect.Height();
    // Both parts are scaled to the window size first, so the blend works on equal-sized images.
    TEffectBmp from(PartImage(*normalPicture, normal, w, h));
    TEffectBmp to(PartImage(*activePicture, active, w, h));
    from.Morph(MorphStyle, to, MorphProgress);
    from.Draw(canvas, WindowRect.Left, WindowRect.Top);
}

void TActiveSkinObject::PaintElement(gfx::Canvas& canvas, bool forced) {
    // A morph in progress wins. Otherwise an inactive element, or one without a hot part, shows
    // its normal part, and an active one shows its hot part.
    if (MorphOn && MorphInProgress()) {
        DrawMorph(canvas, NormalPicture(), NormalRect, HotPicture, HotRect);
    } else if (!IsActive || HotRect.IsEmpty()) {
        // Not forced, a part of the frame picture is already on the band.
        if (forced || InPicture) DrawPart(canvas, NormalPicture(), NormalRect);
    } else {
        DrawPart(canvas, HotPicture, HotRect);
    }
}

// --- TSkinButtonObject -------------------------------------------------------------

TSkinButtonObject::TSkinButtonObject(FrameElementHost& host, const TDataSkinObject* record)
    : TActiveSkinObject(host, record) {
    // Only button records carry pressed and disabled rectangles; other records leave them empty.
    if (auto* b = dynamic_cast<const TDataSkinButton*>(record)) {
        PressedRect = b->downrect;
        DisabledRect = b->disableskinrsect;
    }
}

bool TSkinButtonObject::NeedsMorph() const {
    // While the button's menu is open it stays drawn as pressed, with no blend running.
    if (isDown_ && host_.ButtonMenuOpen(*this)) return false;
    return TActiveSkinObject::NeedsMorph();
}

bool TSkinButtonObject::PaintButtonState(gfx::Canvas& canvas) {
    // The disabled part wins over the pressed part. The pressed part shows only while the pointer
    // is still over the button, so dragging off shows it raised. A true result means the base
    // painting is skipped.
    if (!IsEnabled && !DisabledRect.IsEmpty()) {
        DrawPart(canvas, NormalPicture(), DisabledRect);
        return true;
    }
    if (isDown_ && MouseIn && !PressedRect.IsEmpty()) {
        DrawPart(canvas, NormalPicture(), PressedRect);
        return true;
    }
    return false;
}

void TSkinButtonObject::PaintElement(gfx::Canvas& canvas, bool forced) {
    if (!PaintButtonState(canvas)) TActiveSkinObject::PaintElement(canvas, forced);
}

void TSkinButtonObject::SetDown(bool down) {
    isDown_ = down;
    // Snapping to fully hot means that pressing mid-blend is not followed by a half-blended image.
    if (MorphOn && IsActive) MorphProgress = 1.0;
    host_.RepaintElement(*this);
    // On release the morph runs toward whatever the pointer state is now.
    if (!down) StartMorph();
}

void TSkinButtonObject::MouseDown(int, int, vcl::TMouseButton button) {
    if (button != vcl::mbLeft || !IsEnabled || isDown_) return;
    SetDown(true);
    // The menu opens after SetDown, so the button is already drawn pressed while the menu is up.
    if (HasMenu()) host_.OpenButtonMenu(*this);
}

void TSkinButtonObject::MouseUp(int, int, vcl::TMouseButton button) {
    // A button with a menu is not released here; its down state ends outside this method.
    if (button != vcl::mbLeft || !IsEnabled || HasMenu() || !isDown_) return;
    SetDown(false);
}

void TSkinButtonObject::MouseEnter() {
    // Coming back over a held button shows the pressed part at once, with the morph finished,
    // rather than blending.
    if (isDown_ && !PressedRect.IsEmpty()) {
        MouseIn = true;
        IsActive = true;
        if (MorphOn) MorphProgress = 1.0;
        host_.RepaintElement(*this);
        return;
    }
    TActiveSkinObject::MouseEnter();
}

void TSkinButtonObject::MouseLeave() {
    MouseIn = false;
    IsActive = false;
    // This repaints in every case, because clearing MouseIn drops the pressed part.
    host_.RepaintElement(*this);
    if (!(isDown_ && host_.ButtonMenuOpen(*this)) && !HotRect.IsEmpty()) StartMorph();
}

// --- TSkinStdButtonObject ----------------------------------------------------------

TSkinStdButtonObject::TSkinStdButtonObject(FrameElementHost& host,
                                               const TDataSkinStdButton* record)
    : TSkinButtonObject(host, record) {
    if (!record) return;
    ButtonCommand = record->command;
    RestoreRect = record->restorerect;
    RestoreActiveRect = record->restoreactiverect;
    RestoreDownRect = record->restoredownrect;
    RestoreInactiveRect = record->restoreinactiverect;
}

TSkinStdButtonObject::TSkinStdButtonObject(FrameElementHost& host, std::string name,
                                               TStdCommand command)
    : TSkinButtonObject(host, nullptr) {
    ElementName = std::move(name);
    ButtonCommand = command;
    FromSkin = false;
    InPicture = true;  // hidden, not merely disabled, when its border icon is absent
}

// A maximized, minimized or rolled-up frame draws its button from the restore rectangles.
bool TSkinStdButtonObject::InRestoreState() const {
    switch (ButtonCommand) {
        case cmMaximize: return host_.FrameMaximized();
        case cmMinimize: return host_.FrameMinimized();
        case cmRollUp: return host_.FrameRolledUp();
        default: return false;
    }
}

bool TSkinStdButtonObject::NeedsMorph() const {
    // A system-menu button that shows the icon never blends.
    if (ButtonCommand == cmSysMenu && host_.FrameShowIcon() && InPicture) return false;
    return TSkinButtonObject::NeedsMorph();
}

void TSkinStdButtonObject::PaintElement(gfx::Canvas& canvas, bool forced) {
    if (!FromSkin) {
        PaintDefault(canvas);
        return;
    }
    // A disabled button skips the icon and the restore parts and falls through to the button
    // painting, which can show its disabled part.
    if (IsEnabled) {
        if (ButtonCommand == cmSysMenu && host_.FrameShowIcon() && InPicture) {
            PaintIcon(canvas);
            return;
        }
        // The restore parts are all taken from the active picture. Their priority is inactive
        // frame, then held under the pointer, then morph, then hot, then plain. With no
        // RestoreRect the normal button parts are used even in the restore state.
        if (InRestoreState() && !RestoreRect.IsEmpty()) {
            if (!host_.FrameActive() && !RestoreInactiveRect.IsEmpty())
                DrawPart(canvas, HotPicture, RestoreInactiveRect);
            else if (IsDown() && MouseIn && !RestoreDownRect.IsEmpty())
                DrawPart(canvas, HotPicture, RestoreDownRect);
            else if (MorphOn && MorphInProgress() && !RestoreActiveRect.IsEmpty())
                DrawMorph(canvas, HotPicture, RestoreRect, HotPicture, RestoreActiveRect);
            else if (IsActive && !RestoreActiveRect.IsEmpty())
                DrawPart(canvas, HotPicture, RestoreActiveRect);
            else
                DrawPart(canvas, HotPicture, RestoreRect);
            return;
        }
    }
    TSkinButtonObject::PaintElement(canvas, forced);
}

void TSkinStdButtonObject::PaintIcon(gfx::Canvas& canvas) const {
    // The program has no icon resources: the system's default application symbol.
    canvas.Save();
    // Save and Restore keep these brush changes from leaking into later drawing on the canvas.
    canvas.Brush().style = gfx::BrushStyle::Solid;
    canvas.Brush().color = clBtnFace;
    canvas.FillRect(WindowRect);
    DrawFrameGlyph(canvas, fgSysMenu, WindowRect, std::min(WindowRect.Width(), 12), clBtnText);
    canvas.Restore();
}

void TSkinStdButtonObject::PaintDefault(gfx::Canvas& canvas) const {
    if (!IsVisible || WindowRect.IsEmpty()) return;
    canvas.Save();
    canvas.Brush().style = gfx::BrushStyle::Solid;
    canvas.Brush().color = clBtnFace;
    canvas.FillRect(WindowRect);
    const bool down = IsDown() && MouseIn;
    // On hover or press the button gets a one-pixel frame with the matching fill inside it.
    if (MouseIn || down) {
        canvas.Brush().color = kDefaultButtonFrame;
        canvas.FrameRect(WindowRect);
        canvas.Brush().color = down ? kDefaultButtonDownFill : kDefaultButtonHotFill;
        canvas.FillRect(WindowRect.Inflate(-1, -1));
    }
    TFrameGlyph glyph = fgNone;
    switch (ButtonCommand) {
        case cmClose: glyph = fgClose; break;
        case cmMaximize: glyph = host_.FrameMaximized() ? fgRestore : fgMaximize; break;
        case cmMinimize: glyph = host_.FrameMinimized() ? fgRestore : fgMinimize; break;
        case cmSysMenu: glyph = fgSysMenu; break;
        case cmRollUp: glyph = host_.FrameRolledUp() ? fgRollDown : fgRollUp; break;
        case cmDefault: break;
    }
    // A pressed button's glyph is drawn one pixel right and down; a disabled one uses the shadow
    // colour.
    const TRect box = down ? WindowRect.Offset(1, 1) : WindowRect;
    DrawFrameGlyph(canvas, glyph, box, 10, IsEnabled ? clBtnText : clBtnShadow);
    canvas.Restore();
}

void TSkinStdButtonObject::MouseUp(int x, int y, vcl::TMouseButton button) {
    // The command runs only if the release is still over the held button, so releasing elsewhere
    // cancels it. The system menu and default commands never run here.
    const bool run = button == vcl::mbLeft && IsEnabled && IsDown() && MouseIn &&
                     ButtonCommand != cmSysMenu && ButtonCommand != cmDefault;
    if (run && ButtonCommand == cmClose) {
        TSkinButtonObject::MouseUp(x, y, button);
        host_.RunFrameCommand(cmClose);  // may free the form and this element: nothing after
        return;
    }
    // For the other commands, the release's repaint comes after the command has run.
    if (run) host_.RunFrameCommand(ButtonCommand);
    TSkinButtonObject::MouseUp(x, y, button);
}

// The default buttons have no active picture: they show the hover at once.
void TSkinStdButtonObject::MouseEnter() {
    TSkinButtonObject::MouseEnter();
    if (!FromSkin) host_.RepaintElement(*this);
}

void TSkinStdButtonObject::DblClick() {
    // A double click on the system-menu button closes the frame.
    if (ButtonCommand == cmSysMenu) host_.RunFrameCommand(cmClose);
}

// --- TSkinCaptionObject ------------------------------------------------------------

TSkinCaptionObject::TSkinCaptionObject(FrameElementHost& host, const TDataSkinCaption* record)
    : TActiveSkinObject(host, record), caption_(record) {}

namespace {

// The caption background at the element's width: the part between the frame's top
// corner points tiled, the parts outside them kept at the ends; stretched when both ends
// are empty.
gfx::Bitmap CaptionBackground(const gfx::Bitmap& picture, const TRect& s, const TFormInfo& f,
                              int width) {
    // left and right are the fixed end widths. For example, s={10,0,110,20}, lefttop.X=30 and
    // righttop.X=90 give 20 and 20, and the middle 60 pixels are tiled to fill the width.
    const int left = std::clamp(f.lefttoppoint.X - s.Left, 0, s.Width());
    const int right = std::clamp(s.Right - f.righttoppoint.X, 0, s.Width() - left);
    if (left == 0 && right == 0) return PartImage(picture, s, width, s.Height());
    gfx::Bitmap image;
    TileHorzImage(image, picture, s, left, right, width);
    return image;
}

}  // namespace

void TSkinCaptionObject::PaintCaption(gfx::Canvas& canvas) {
    if (!IsVisible || WindowRect.IsEmpty()) return;
    const TSkinData* skin = host_.ElementSkin();
    if (!skin) return;
    const bool active = host_.FrameActive();
    // 1, 2: a background of its own only where the frame picture does not show it already.
    const bool ownBackground = InPicture || (IsActive && !HotRect.IsEmpty()) ||
                               (MorphOn && MorphInProgress());
    if (ownBackground) {
        const gfx::Bitmap* normal = NormalPicture();
        if (normal) {
            const TFormInfo& f = skin->FormInfo();
            TEffectBmp image(CaptionBackground(*normal, NormalRect, f, WindowRect.Width()));
            // The hot background is blended in while active or still fading; without morphing it
            // replaces the normal one fully.
            if (!HotRect.IsEmpty() && HotPicture && (IsActive || MorphProgress > 0)) {
                TEffectBmp hot(CaptionBackground(*HotPicture, HotRect, f, WindowRect.Width()));
                image.Morph(MorphStyle, hot, MorphOn ? MorphProgress : 1.0);
            }
            if (!active && f.autorenderinginactiveimage) image.ApplyInactiveEffect(f.inactiveeffect);
            image.Draw(canvas, WindowRect.Left, WindowRect.Top);
        }
    }
    // 3: the text rectangle grows with the caption.
    const TDataSkinCaption& rec = *caption_;
    const std::string text = host_.FrameCaptionText();
    // These are cleared first, so any early return leaves no text recorded.
    LastText.clear();
    LastTextRect = {};
    if (text.empty() || rec.textrect.IsEmpty()) return;
    TRect r = rec.textrect.Offset(WindowRect.Left, WindowRect.Top);
    // The text rectangle is moved into window coordinates and widened by the caption's growth. For
    // example, textrect right 95, normal width 100, window width 160 and window left 40 give a
    // right edge of 95+40+60=195.
    r.Right += WindowRect.Width() - NormalRect.Width();
    const bool textFrame = !rec.framerect.IsEmpty();
    if (textFrame) {
        r.Left += rec.frametextrect.Left;
        r.Top += rec.frametextrect.Top;
        // With a text frame, the text is inset by the frame's text slot on the left, top and
        // right.
        r.Right += rec.frametextrect.Right - rec.framerect.Width();
    }
    if (r.Width() <= 0) return;
    const CaptionTextLayout t = LayoutCaptionText(rec, text, r);
    const int w = t.font.TextWidth(t.shown);
    // 4: the frame behind the text.
    if (textFrame && HotPicture) {
        const TRect source = active && !rec.activeframerect.IsEmpty() ? rec.activeframerect : rec.framerect;
        gfx::Bitmap frame;
        TileHorzImage(frame, *HotPicture, source, rec.frameleftoffset, rec.framerightoffset,
                      rec.framerect.Width() + w - rec.frametextrect.Width());
        canvas.Draw(t.x - rec.frametextrect.Left, t.y - rec.frametextrect.Top, frame);
    }
    // 5: the text, with the shadow one pixel right and down.
    PaintCaptionText(canvas, rec, t, r, active);
    // The text actually shown and its rectangle are kept for later use.
    LastText = t.shown;
    LastTextRect = r;
}

// --- making and placing --------------------------------------------------------------

std::vector<std::unique_ptr<TActiveSkinObject>> CreateFrameElements(FrameElementHost& host,
                                                                      const TSkinData& skin) {
    std::vector<std::unique_ptr<TActiveSkinObject>> elements;
    for (const auto& record : skin.ObjectRecords()) {
        const TDataSkinObject* r = record.get();
        // Menu records have no frame element. Any other record of a kind not listed below is
        // skipped as well.
        if (dynamic_cast<const TDataSkinMenuItem*>(r) ||
            dynamic_cast<const TDataSkinMainMenuItem*>(r) ||
            dynamic_cast<const TDataSkinMainMenuBarButton*>(r))
            continue;
        // The first matching kind wins, so standard buttons are tested before plain buttons. The
        // element order follows the records, and the tracker and layout both take the first match
        // in that order.
        if (auto* stdButton = dynamic_cast<const TDataSkinStdButton*>(r))
            elements.push_back(std::make_unique<TSkinStdButtonObject>(host, stdButton));
        else if (dynamic_cast<const TDataSkinButton*>(r))
            elements.push_back(std::make_unique<TSkinButtonObject>(host, r));
        else if (auto* caption = dynamic_cast<const TDataSkinCaption*>(r))
            elements.push_back(std::make_unique<TSkinCaptionObject>(host, caption));
        else if (dynamic_cast<const TDataUserObject*>(r))
            elements.push_back(std::make_unique<TUserObject>(host, r));
    }
    return elements;
}

std::vector<std::unique_ptr<TActiveSkinObject>> CreateDefaultFrameButtons(FrameElementHost& host) {
    std::vector<std::unique_ptr<TActiveSkinObject>> elements;
    const std::pair<const char*, TStdCommand> buttons[] = {
        {"closebutton", cmClose}, {"maxbutton", cmMaximize}, {"minbutton", cmMinimize},
        {"rollupbutton", cmRollUp}, {"sysmenubutton", cmSysMenu}};
    // None of these come from the skin, so they paint themselves with PaintDefault.
    for (const auto& [name, command] : buttons)
        elements.push_back(std::make_unique<TSkinStdButtonObject>(host, name, command));
    return elements;
}

void LayoutDefaultFrameButtons(std::vector<std::unique_ptr<TActiveSkinObject>>& elements,
                               int width, bool toolWindow) {
    const int size = toolWindow ? 13 : 17;
    const int top = 4;
    int x = width - 3;
    // Buttons run leftward from 3 pixels inside the right edge with 1-pixel gaps, taking the first
    // visible one of each command. For example, width 400 at size 17 gives close {380,4,397,21}
    // and maximize {362,4,379,21}.
    for (TStdCommand command : {cmClose, cmMaximize, cmMinimize, cmRollUp}) {
        for (auto& e : elements) {
            auto* b = dynamic_cast<TSkinStdButtonObject*>(e.get());
            if (!b || b->ButtonCommand != command || !b->IsVisible) continue;
            b->WindowRect = {x - size, top, x, top + size};
            x -= size + 1;
            break;
        }
    }
    for (auto& e : elements) {
        auto* b = dynamic_cast<TSkinStdButtonObject*>(e.get());
        // The system-menu button always sits at the left, whether or not it is visible.
        if (b && b->ButtonCommand == cmSysMenu) b->WindowRect = TRect::FromSize(4, top, size, size);
    }
}

}  // namespace skin
