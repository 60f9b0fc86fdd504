// TSkinForm: life cycle, properties, the skin, geometry and painting.
#include "skin/frame/TSkinForm.h"

#include <algorithm>
#include <stdexcept>

#include "skin/FrameBorders.h"
#include "skin/SkinRegions.h"
#include "skin/SkinTiling.h"
#include "skin/TSkinData.h"
#include "skin/menus/TSkinMenu.h"
#include "skin/menus/TSkinPopupMenu.h"
#include "vcl/TApplication.h"
#include "wm/DefaultFrame.h"
#include "wm/Paint.h"
#include "wm/Timers.h"
#include "wm/Windows.h"

namespace skin {

namespace {

// Any owner that is not a form throws invalid_argument before the constructor body runs.
vcl::TForm* RequireForm(vcl::TComponent* owner) {
    auto* form = dynamic_cast<vcl::TForm*>(owner);
    if (!form) throw std::invalid_argument("TSkinForm needs a form as its owner");
    return form;
}

// Both default caption fonts share name, height and bold style and differ only in colour.
void SetCaptionFont(vcl::TFont& font, TColor color) {
    font.SetName("Arial");
    font.SetHeight(14);
    font.SetStyle(vcl::TFontStyles{vcl::fsBold});
    font.SetColor(color);
}

}  // namespace

TSkinForm::TSkinForm(vcl::TComponent* owner)
    : vcl::TComponent(owner), form_(RequireForm(owner)) {
    SetCaptionFont(defCaptionFont_, clBtnText);
    SetCaptionFont(defInactiveCaptionFont_, clBtnShadow);
    // The form's own border icons are cleared; the frame builds its buttons from borderIcons_
    // instead.
    form_->SetBorderIcons({});
    // Both timers are created disabled; hover tracking and morphing turn them on when needed.
    hoverTimer_ = new vcl::TTimer(this);
    hoverTimer_->SetEnabled(false);
    hoverTimer_->SetInterval(kHoverInterval);
    hoverTimer_->SetOnTimer([this](vcl::TObject*) { HoverTick(); });
    morphTimer_ = new vcl::TTimer(this);
    morphTimer_->SetEnabled(false);
    morphTimer_->SetInterval(kMorphInterval);
    morphTimer_->SetOnTimer([this](vcl::TObject*) { MorphTick(); });
    menuEngine_ = new TSkinMenu(this);
    internalSystemMenu_ = new TSkinPopupMenu(this);
    internalSystemMenu_->SetComponentForm(form_);
    form_->OnShortCut = [this](TShortCut shortCut, bool& handled) { menus_.HandleShortCut(shortCut, handled); };
    // At design time the window procedure is left alone and no window style is changed.
    if (ComponentState().Contains(vcl::csDesigning)) return;
    // The previous procedure is kept so the destructor can restore it, and its being set tells the
    // destructor that subclassing happened.
    previousProc_ = form_->WindowProc;
    form_->WindowProc = [this](vcl::TMessage& m) { FrameWndProc(m); };
    form_->RecreateWnd();
    if (form_->HandleAllocated()) {
        const wm::HWND h = form_->Handle();
        // WS_CAPTION is removed from the recreated window, and the menu engine gets the frame
        // handle, only when a handle exists.
        wm::SetWindowStyle(h, wm::GetWindowStyle(h) & ~wm::WS_CAPTION);
        menuEngine_->SetFrameWindow(h);
    }
}

TSkinForm::~TSkinForm() {
    // Timers are stopped and the menu hook removed before elements are freed, so no tick or hooked
    // message reaches destroyed elements.
    hoverTimer_->SetEnabled(false);
    morphTimer_->SetEnabled(false);
    menus_.Unhook();
    HideElementHint();
    elements_.clear();
    if (previousProc_) {
        form_->WindowProc = previousProc_;
        if (form_->HandleAllocated()) {
            // The fade timer and region are touched only with a live handle, and the region is
            // removed only if this object set one.
            wm::KillTimer(form_->Handle(), kFadeTimerId);
            if (hasRegion_) wm::SetWindowRgn(form_->Handle(), nullptr, false);
        }
    }
    // While the form itself is going, only its window-control part is left to touch.
    if (!form_->ComponentState().Contains(vcl::csDestroying)) form_->OnShortCut = nullptr;
}

void TSkinForm::Notification(vcl::TComponent* component, vcl::TOperation operation) {
    vcl::TComponent::Notification(component, operation);
    if (operation != vcl::opRemove) return;
    // Freed components are forgotten so their pointers are never used again; the bar's interface
    // and component pointers are cleared together.
    if (component == systemMenu_) systemMenu_ = nullptr;
    if (component == skinHint_) skinHint_ = nullptr;
    if (component == mainMenuBarComponent_) {
        mainMenuBar_ = nullptr;
        mainMenuBarComponent_ = nullptr;
    }
}

// --- properties ----------------------------------------------------------------------

void TSkinForm::SetSkinData(TSkinData* skin) {
    skinData_ = skin;
    internalSystemMenu_->SetSkinData(skin);
    // At design time the skin is stored but not applied.
    if (!ComponentState().Contains(vcl::csDesigning)) ApplySkin();
}

void TSkinForm::SetBorderIcons(TSkinBorderIcons icons) {
    borderIcons_ = icons;
    // Rebuilding re-runs the border-icon filter and the layout; UpdateFrame itself returns at once
    // when not skinned.
    BuildElements();
    if (form_->HandleAllocated()) UpdateFrame(true);
    DrawFrameOnWindow();
}

void TSkinForm::SetShowIcon(bool on) {
    showIcon_ = on;
    if (skinned_ && form_->HandleAllocated()) UpdateFrame(true);
    DrawFrameOnWindow();
}

void TSkinForm::SetAlphaBlend(bool on) {
    alphaBlend_ = on;
    ApplyAlphaBlend();
}

void TSkinForm::SetAlphaBlendValue(uint8_t value) {
    alphaBlendValue_ = value;
    ApplyAlphaBlend();
}

// Menu appearance properties are forwarded to the menu engine, which holds their values.
bool TSkinForm::MenusAlphaBlend() const { return menuEngine_->MenusAlphaBlend(); }
void TSkinForm::SetMenusAlphaBlend(bool on) { menuEngine_->SetMenusAlphaBlend(on); }
bool TSkinForm::MenusAlphaBlendAnimation() const { return menuEngine_->MenusAlphaBlendAnimation(); }
void TSkinForm::SetMenusAlphaBlendAnimation(bool on) { menuEngine_->SetMenusAlphaBlendAnimation(on); }
uint8_t TSkinForm::MenusAlphaBlendValue() const {
    return static_cast<uint8_t>(menuEngine_->MenusAlphaBlendValue());
}
void TSkinForm::SetMenusAlphaBlendValue(uint8_t value) { menuEngine_->SetMenusAlphaBlendValue(value); }
int TSkinForm::DefMenuItemHeight() const { return menuEngine_->DefMenuItemHeight(); }
void TSkinForm::SetDefMenuItemHeight(int height) { menuEngine_->SetDefMenuItemHeight(height); }
vcl::TFont* TSkinForm::DefMenuItemFont() { return menuEngine_->DefMenuItemFont(); }
bool TSkinForm::UseSkinFontInMenu() const { return menuEngine_->UseSkinFont(); }
void TSkinForm::SetUseSkinFontInMenu(bool on) { menuEngine_->SetUseSkinFont(on); }

void TSkinForm::SetSystemMenu(vcl::TPopupMenu* menu) {
    // The free notification moves from the old menu to the new one, so Notification can clear the
    // pointer if the menu is freed elsewhere.
    if (systemMenu_) RemoveFreeNotification(systemMenu_);
    systemMenu_ = menu;
    if (menu) FreeNotification(menu);
}

void TSkinForm::SetMainMenuBar(FrameMenuBar* bar) {
    if (mainMenuBarComponent_) RemoveFreeNotification(mainMenuBarComponent_);
    mainMenuBar_ = bar;
    // A bar that is not also a TComponent is stored without free notification, so Notification
    // never clears it.
    mainMenuBarComponent_ = dynamic_cast<vcl::TComponent*>(bar);
    if (mainMenuBarComponent_) FreeNotification(mainMenuBarComponent_);
}

void TSkinForm::SetSkinHint(vcl::THintWindow* hint) {
    if (skinHint_) RemoveFreeNotification(skinHint_);
    skinHint_ = hint;
    if (hint) FreeNotification(hint);
}

TActiveSkinObject* TSkinForm::Element(int index) const {
    // Negative and out-of-range indexes give null.
    if (index < 0 || index >= ElementCount()) return nullptr;
    return elements_[static_cast<size_t>(index)].get();
}

TActiveSkinObject* TSkinForm::FindElement(const std::string& name) const {
    // The first element with the name wins.
    for (const auto& e : elements_)
        if (e->ElementName == name) return e.get();
    return nullptr;
}

TSkinData* TSkinForm::MenuSkinData() {
    // Menus use their own skin when one is set, else the form's.
    return menusSkinData_ ? menusSkinData_ : skinData_;
}

// --- the window ----------------------------------------------------------------------

bool TSkinForm::HasBorder() const { return form_->BorderStyle() != vcl::bsNone; }

bool TSkinForm::Sizeable() const {
    return form_->BorderStyle() == vcl::bsSizeable || form_->BorderStyle() == vcl::bsSizeToolWin;
}

bool TSkinForm::FrameToolWindow() const {
    return form_->BorderStyle() == vcl::bsToolWindow || form_->BorderStyle() == vcl::bsSizeToolWin;
}

wm::HWND TSkinForm::WindowHandle() const {
    return form_->HandleAllocated() ? form_->Handle() : 0;
}

int TSkinForm::PlainCaptionHeight() const {
    return FrameToolWindow() ? wm::DefaultFrame::kToolCaptionHeight : wm::DefaultFrame::kCaptionHeight;
}

// Margins between window edge and client area: none without a border, a 3-pixel frame plus the
// plain caption without a skin, and with a skin the distances from the geometry's client rectangle
// to each edge.
TRect TSkinForm::FrameMargins() const {
    if (!HasBorder()) return {};
    if (!skinned_) return {3, PlainCaptionHeight() + 3, 3, 3};
    const TRect& client = geometry_.client;
    return {client.Left, client.Top, geometry_.width - client.Right, geometry_.height - client.Bottom};
}

TRect TSkinForm::WorkOrScreen() const {
    return maximizeOnFullScreen_ ? wm::GetScreenRect() : wm::GetWorkArea();
}

void TSkinForm::SetFormBounds(const TRect& r) {
    form_->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

// --- the skin ------------------------------------------------------------------------

void TSkinForm::DropElements() {
    // The hint is hidden while an element is still hovered, and the tracker and menu handler drop
    // their references before the elements they point to are destroyed.
    if (tracker_.Hovered()) HideElementHint();
    tracker_.Forget();
    menus_.ForgetElements();
    elements_.clear();
}

void TSkinForm::BuildElements() {
    DropElements();
    // Skin elements when skinned, default buttons when only a border is present, none otherwise.
    if (skinned_) elements_ = CreateFrameElements(*this, *skinData_);
    else if (HasBorder()) elements_ = CreateDefaultFrameButtons(*this);
    ApplyElementBorderIcons();
    LayoutElements();
}

void TSkinForm::ApplyElementBorderIcons() {
    std::vector<FrameElementSlot> slots;
    // Slots are built in element order and copied back by index, so slots and elements must stay
    // one to one.
    for (const auto& e : elements_) slots.push_back(e->Slot());
    ApplyBorderIcons(slots, {borderIcons_.Contains(biSystemMenu), borderIcons_.Contains(biMinimize),
                             borderIcons_.Contains(biMaximize), borderIcons_.Contains(biRollUp)});
    for (size_t i = 0; i < elements_.size(); ++i) {
        elements_[i]->IsVisible = slots[i].visible;
        elements_[i]->IsEnabled = slots[i].enabled;
    }
}

void TSkinForm::LayoutElements() {
    // The width remembered at the last skin application takes precedence over the form's current
    // width when it is set.
    const int width = frameWidth_ > 0 ? frameWidth_ : form_->Width();
    if (!skinned_) {
        LayoutDefaultFrameButtons(elements_, width, FrameToolWindow());
        return;
    }
    std::vector<FrameElementSlot> slots;
    for (const auto& e : elements_) slots.push_back(e->Slot());
    LayoutFrameElements(slots, *skinData_, geometry_);
    for (size_t i = 0; i < elements_.size(); ++i) elements_[i]->TakeLayout(slots[i]);
    // A system-menu button shown as the form's icon has the small icon's size.
    if (showIcon_)
        for (auto& e : elements_)
            if (auto* b = dynamic_cast<TSkinStdButtonObject*>(e.get());
                b && b->ButtonCommand == cmSysMenu && b->InPicture)
                b->WindowRect = TRect::FromSize(b->WindowRect.Left, b->WindowRect.Top, 16, 16);
}

void TSkinForm::ApplySkin() {
    tracker_.Forget();
    // Only a non-empty skin counts; otherwise any window region is dropped.
    skinned_ = skinData_ && !skinData_->Empty();
    if (!skinned_) RemoveRegion();
    if (skinned_) geometry_ = ComputeFrameGeometry(*skinData_, form_->Width(), form_->Height());
    BuildElements();
    // Minimum size is enforced before the frame size is remembered, so frameWidth_ and
    // frameHeight_ hold the adjusted size.
    BringToMinimumSize();
    frameWidth_ = form_->Width();
    frameHeight_ = form_->Height();
    if (skinned_ && form_->HandleAllocated()) UpdateFrame(true);
    if (form_->HandleAllocated()) {
        // SWP_FRAMECHANGED, with no move, size, z-order or activation change, makes the system
        // recompute the non-client area for the new frame.
        wm::SetWindowPos(form_->Handle(), 0, 0, 0, 0, 0,
                         wm::SWP_NOMOVE | wm::SWP_NOSIZE | wm::SWP_NOZORDER | wm::SWP_NOACTIVATE |
                             wm::SWP_FRAMECHANGED);
        DrawFrameOnWindow();
        form_->Invalidate();
    }
    StartHoverTracking();
    // Listeners hear of the change only after the frame, elements and repaint are done.
    if (OnChangeSkinData) OnChangeSkinData(this);
}

void TSkinForm::BringToMinimumSize() {
    const int minW = MinFrameWidth(), minH = MinFrameHeight();
    int w = form_->Width(), h = form_->Height();
    // Rolled-up or minimized frames take the minimum height, and minimized ones the minimum width
    // too; otherwise sizes are only raised, so a minimized 400x300 frame with a 160x30 minimum
    // becomes 160x30.
    if (rolledUp_ || frameState_ == fsMinimized) h = minH;
    if (frameState_ == fsMinimized) w = minW;
    w = std::max(w, minW);
    h = std::max(h, minH);
    if (w != form_->Width() || h != form_->Height()) {
        form_->SetBounds(form_->Left(), form_->Top(), w, h);
    } else {
        // Nudged and back, so the window recalculates its frame.
        form_->SetBounds(form_->Left(), form_->Top(), w + 1, h);
        // The second call restores the requested size after the one-pixel nudge.
        form_->SetBounds(form_->Left(), form_->Top(), w, h);
    }
}

int TSkinForm::MinFrameWidth() const {
    if (skinned_) return skin::MinFrameWidth(*skinData_, minWidth_, frameState_ == fsMinimized);
    // Without a skin the minimum width is 120 unless one is set.
    return minWidth_ > 0 ? minWidth_ : 120;
}

int TSkinForm::MinFrameHeight() const {
    const bool small = rolledUp_ || frameState_ == fsMinimized;
    if (skinned_) return skin::MinFrameHeight(*skinData_, minHeight_, small);
    // Without a skin a bordered frame needs the caption plus 6 pixels of border, and a larger
    // minHeight_ wins except when rolled up or minimized: with an 18-pixel caption and minHeight_
    // 100, that gives 100 normally and 24 when rolled up.
    const int frame = HasBorder() ? PlainCaptionHeight() + 6 : 0;
    return frame >= minHeight_ || small ? frame : minHeight_;
}

int TSkinForm::MaxFrameWidth() const { return WorkOrScreen().Width(); }
int TSkinForm::MaxFrameHeight() const { return WorkOrScreen().Height(); }

// --- the frame's shape ---------------------------------------------------------------

void TSkinForm::RemoveRegion() {
    // The mask band images are cleared too, so MaskOpaque finds no band afterwards.
    for (auto& image : maskBorders_) image = gfx::Bitmap();
    if (hasRegion_ && form_->HandleAllocated()) wm::SetWindowRgn(form_->Handle(), nullptr, true);
    hasRegion_ = false;
}

// Recomputes geometry from the remembered frame size and optionally re-lays elements. It then
// builds the window region from the skin's mask: the mask is cut into four band images like the
// frame picture, each band becomes a region at its place, and all are ORed with the mask area
// rectangle. Without a border or a mask the region is removed instead.
void TSkinForm::UpdateFrame(bool rebuild) {
    if (!skinned_) return;
    const int w = frameWidth_ > 0 ? frameWidth_ : form_->Width();
    const int h = frameHeight_ > 0 ? frameHeight_ : form_->Height();
    geometry_ = ComputeFrameGeometry(*skinData_, w, h);
    if (rebuild) LayoutElements();
    const gfx::Bitmap& mask = skinData_->Mask();
    if (!HasBorder() || mask.IsEmpty()) {
        RemoveRegion();
        DrawFrameOnWindow();
        return;
    }
    const TFormInfo& f = skinData_->FormInfo();
    const TFrameGeometry source{f.lefttoppoint, f.righttoppoint, f.leftbottompoint,
                                  f.rightbottompoint, f.maskrectarea};
    const FrameGeometry& g = geometry_;
    const TFrameGeometry dest{g.lt, g.rt, g.lb, g.rb, g.maskArea};
    TFrameBorderImages images = BuildFrameBordersTiled(mask, source, w, h, dest);
    // The order is top, bottom, left, right, matching the places array here and in MaskOpaque.
    maskBorders_ = {images.top, images.bottom, images.left, images.right};
    // An empty mask area gives an empty base region, so only the bands count.
    gfx::Region region = gfx::Region::FromRect(g.maskArea.IsEmpty() ? TRect{} : g.maskArea);
    // Top band at the origin, bottom band under maskArea.Bottom, left and right bands from
    // maskArea.Top, the right one at maskArea.Right.
    const TPoint places[4] = {{0, 0}, {0, g.maskArea.Bottom}, {0, g.maskArea.Top},
                              {g.maskArea.Right, g.maskArea.Top}};
    for (size_t i = 0; i < 4; ++i)
        if (!maskBorders_[i].IsEmpty())
            region = gfx::Region::Combine(
                region, MaskToRegion(maskBorders_[i], places[i].X, places[i].Y), gfx::RegionOp::Or);
    // Without a handle the region is built but not applied, and hasRegion_ keeps its value.
    if (form_->HandleAllocated()) {
        wm::SetWindowRgn(form_->Handle(), &region, true);
        hasRegion_ = true;
    }
}

// Points inside the mask area are opaque. Otherwise the first band image covering the point
// decides, and a black mask pixel means opaque; a point no band covers is transparent.
bool TSkinForm::MaskOpaque(TPoint p) const {
    const FrameGeometry& g = geometry_;
    if (g.maskArea.Contains(p)) return true;
    const TPoint places[4] = {{0, 0}, {0, g.maskArea.Bottom}, {0, g.maskArea.Top},
                              {g.maskArea.Right, g.maskArea.Top}};
    for (size_t i = 0; i < 4; ++i) {
        const gfx::Bitmap& image = maskBorders_[i];
        const int x = p.X - places[i].X, y = p.Y - places[i].Y;
        if (image.IsEmpty() || x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) continue;
        return base::ColorToRGB(image.Pixel(x, y)) == 0;
    }
    return false;
}

int TSkinForm::FrameHitTest(TPoint p) {
    const int w = form_->Width(), h = form_->Height();
    // Without a border the whole window is client, and anything outside it is nowhere.
    if (!HasBorder()) return TRect{0, 0, w, h}.Contains(p) ? wm::HTCLIENT : wm::HTNOWHERE;
    if (!skinned_) {
        const int caption = PlainCaptionHeight();
        if (rolledUp_ || frameState_ == fsMinimized) {
            // In the small state, a hovered element makes the whole frame report HTOBJECT;
            // otherwise only the caption bar is HTCAPTION.
            if (tracker_.Hovered()) return wm::HTOBJECT;
            return TRect{3, 3, w - 3, 3 + caption}.Contains(p) ? wm::HTCAPTION : wm::HTOBJECT;
        }
        if (Sizeable() && frameState_ == fsNormal) {
            // The sizing edges are 2 pixels wide with corners checked first: on a 300-wide window,
            // x 0 or 1 is left and x 298 or 299 is right.
            const bool left = p.X < 2, right = p.X >= w - 2, top = p.Y < 2, bottom = p.Y >= h - 2;
            if (top && left) return wm::HTTOPLEFT;
            if (top && right) return wm::HTTOPRIGHT;
            if (bottom && left) return wm::HTBOTTOMLEFT;
            if (bottom && right) return wm::HTBOTTOMRIGHT;
            if (left) return wm::HTLEFT;
            if (right) return wm::HTRIGHT;
            if (top) return wm::HTTOP;
            if (bottom) return wm::HTBOTTOM;
        }
        // Visible, enabled elements take precedence over caption and client; whatever is left, the
        // 3-pixel border, is HTOBJECT.
        for (const auto& e : elements_)
            if (e->IsVisible && e->IsEnabled && e->WindowRect.Contains(p)) return wm::HTOBJECT;
        if (TRect{3, 3, w - 3, 3 + caption}.Contains(p)) return wm::HTCAPTION;
        if (TRect{3, caption + 3, w - 3, h - 3}.Contains(p)) return wm::HTCLIENT;
        return wm::HTOBJECT;
    }
    // Geometry follows the form's current size here, not frameWidth_ and frameHeight_.
    geometry_ = ComputeFrameGeometry(*skinData_, w, h);
    FrameHitQuery q;
    q.point = p;
    q.rolledUpOrMinimized = rolledUp_ || frameState_ == fsMinimized;
    q.sizeable = Sizeable() && frameState_ == fsNormal;
    // Only a button under the point keeps the system from sizing there; a hover left
    // from an earlier point or a decoration (the size grip) does not.
    const TActiveSkinObject* hovered = tracker_.Hovered();
    q.elementHovered = hovered && hovered->WindowRect.Contains(p) &&
                       dynamic_cast<const TSkinButtonObject*>(hovered) != nullptr;
    for (const auto& e : elements_)
        if (e->IsCaption()) q.captions.push_back(e->WindowRect);
    q.borderWidth = skinData_->FormInfo().borderwidth;
    q.hasMask = hasRegion_;
    // The shared hit test can probe the mask through MaskOpaque.
    q.opaque = [this](TPoint probe) { return MaskOpaque(probe); };
    return skin::FrameHitTest(geometry_, q);
}

// --- painting ------------------------------------------------------------------------

void TSkinForm::PaintOnBand(size_t index, gfx::Canvas& band) {
    // PaintSkinnedFrame calls this for each visible non-caption element with the band's origin
    // already shifted, so element rectangles stay in window coordinates; user objects also raise
    // OnPaintEvent on that band.
    TActiveSkinObject& e = *elements_[index];
    e.PaintElement(band, false);
    if (OnPaintEvent && dynamic_cast<TUserObject*>(&e)) OnPaintEvent(e.ElementName, band, e.WindowRect);
}

void TSkinForm::PaintCaption(size_t index, gfx::Canvas& window) {
    // Only caption objects draw here; other indexes are ignored.
    if (auto* caption = dynamic_cast<TSkinCaptionObject*>(elements_[index].get()))
        caption->PaintCaption(window);
}

void TSkinForm::PaintPlainFrame(gfx::Canvas& c, int width, int height) {
    // A 3-pixel raised border and a caption bar.
    wm::DefaultFrame::PaintRaisedBorder(c, width, height);
    c.Save();
    c.Brush().style = gfx::BrushStyle::Solid;
    const TRect caption{3, 3, width - 3, 3 + PlainCaptionHeight()};
    c.Brush().color = clBtnFace;
    c.FillRect(caption);
    // Visible elements that start in the left half push the text's left edge to 4 pixels past
    // their right, and others pull its right edge to 4 pixels before their left: on a 300-wide
    // frame, a button at 260..280 leaves text up to 256.
    int textLeft = caption.Left + 4, textRight = caption.Right - 4;
    for (const auto& e : elements_) {
        if (!e->IsVisible) continue;
        if (e->WindowRect.Left < width / 2) textLeft = std::max(textLeft, e->WindowRect.Right + 4);
        else textRight = std::min(textRight, e->WindowRect.Left - 4);
    }
    const vcl::TFont& font = active_ ? defCaptionFont_ : defInactiveCaptionFont_;
    c.SetFont(font.Attributes());
    c.SetFontColor(font.Color());
    c.Brush().style = gfx::BrushStyle::Clear;
    gfx::TextBoxFlags flags;
    flags.endEllipsis = true;
    flags.verticalCenter = true;
    // The caption is skipped when the elements leave it no room.
    if (textRight > textLeft) c.TextRect({textLeft, caption.Top, textRight, caption.Bottom}, form_->Caption(), flags);
    c.Restore();
    // Elements are painted last, over the caption bar.
    for (const auto& e : elements_)
        if (e->IsVisible) e->PaintElement(c, true);
}

// Builds the whole non-client image. Below the skinned minimum size it is an untouched bitmap of
// the window's size; otherwise it is the skinned frame, with this form painting the elements.
// Without a skin it is the plain frame, or an untouched image when there is no border. Negative
// sizes are clamped to 0.
gfx::Bitmap TSkinForm::RenderFrame() {
    const int w = form_->Width(), h = form_->Height();
    if (skinned_) {
        if (w < MinFrameWidth() || h < MinFrameHeight()) return gfx::Bitmap(std::max(w, 0), std::max(h, 0));
        geometry_ = ComputeFrameGeometry(*skinData_, w, h);
        // Layout is redone on every render, so element rectangles match the size being drawn.
        LayoutElements();
        std::vector<FrameElementSlot> slots;
        for (const auto& e : elements_) slots.push_back(e->Slot());
        return PaintSkinnedFrame(*skinData_, geometry_, slots, form_->Caption(), active_, this);
    }
    gfx::Bitmap image(std::max(w, 0), std::max(h, 0));
    if (!HasBorder()) return image;
    LayoutDefaultFrameButtons(elements_, w, FrameToolWindow());
    gfx::Canvas c(image);
    PaintPlainFrame(c, w, h);
    return image;
}

void TSkinForm::PaintFrame() {
    const wm::HWND h = WindowHandle();
    // No handle or no border means nothing to draw.
    if (!h || !HasBorder()) return;
    // No frame for a skin without its picture, nor for a window below the minimum size.
    if (skinned_ && (skinData_->Picture().IsEmpty() || form_->Width() < MinFrameWidth() ||
                     form_->Height() < MinFrameHeight()))
        return;
    const gfx::Bitmap image = RenderFrame();
    const wm::HDC dc = wm::GetWindowDC(h);
    if (gfx::Canvas* canvas = wm::GetCanvas(dc)) {
        const TRect client = wm::GetClientRectInWindow(h);
        // The clip is the image minus the client rectangle, so the form's own client drawing is
        // left untouched.
        gfx::Region frame = gfx::Region::Combine(gfx::Region::FromRect({0, 0, image.Width(), image.Height()}),
                                                 gfx::Region::FromRect(client), gfx::RegionOp::Diff);
        wm::SelectClipRegion(dc, &frame);
        canvas->Draw(0, 0, image);
    }
    // The DC is released even when no canvas is attached to it.
    wm::ReleaseDC(h, dc);
}

void TSkinForm::DrawFrameOnWindow() {
    // This only invalidates the non-client area; drawing happens later.
    if (form_->HandleAllocated() && HasBorder()) wm::InvalidateFrame(form_->Handle());
}

void TSkinForm::RepaintElement(TActiveSkinObject& element) {
    const wm::HWND h = WindowHandle();
    if (!h || !HasBorder()) return;
    // Captions and unskinned frames repaint the whole frame; a skinned non-caption element is
    // repainted alone on the window DC, clipped to its rectangle.
    if (element.IsCaption() || !skinned_) {
        PaintFrame();
        return;
    }
    const wm::HDC dc = wm::GetWindowDC(h);
    if (gfx::Canvas* canvas = wm::GetCanvas(dc)) {
        wm::IntersectClipRect(dc, element.WindowRect);
        element.PaintElement(*canvas, true);
    }
    wm::ReleaseDC(h, dc);
}

void TSkinForm::PaintClientBackground(gfx::Canvas& canvas) {
    // Unskinned forms leave their client background alone.
    if (!skinned_) return;
    const TRect area = form_->ClientRect();
    const TFormInfo& f = skinData_->FormInfo();
    canvas.Save();
    // A background picture is tiled from the client's top-left corner. Otherwise the frame
    // picture's client rectangle is tiled into a client-sized bitmap, and failing both the button
    // face is filled.
    if (const gfx::Bitmap* bg = f.bgpictureindex >= 0 ? skinData_->ActivePicture(f.bgpictureindex) : nullptr) {
        // Steps of at least 1 keep the loops finite for a zero-sized picture.
        for (int y = 0; y < area.Bottom; y += std::max(bg->Height(), 1))
            for (int x = 0; x < area.Right; x += std::max(bg->Width(), 1)) canvas.Draw(x, y, *bg);
    } else if (!f.clientrect.IsEmpty() && !skinData_->Picture().IsEmpty()) {
        gfx::Bitmap tiles(area.Width(), area.Height());
        TileRect(tiles, {0, 0, area.Width(), area.Height()}, skinData_->Picture(), f.clientrect);
        canvas.Draw(area.Left, area.Top, tiles);
    } else {
        canvas.Brush().style = gfx::BrushStyle::Solid;
        canvas.Brush().color = clBtnFace;
        canvas.FillRect(area);
    }
    canvas.Restore();
}

}  // namespace skin
