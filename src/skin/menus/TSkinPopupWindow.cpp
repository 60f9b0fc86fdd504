/*
 * Runs one menu level window. OpenLevel builds entries from a menu item's visible children,
 * measures and lays them out, then places and shows the window; CloseLevel later hides it.
 * SelectItem and DeselectItem set highlight and down marks, start fades and ask the controller to
 * close or schedule deeper levels. ExecuteItem either runs a command after closing every level or
 * opens a sub-menu. Level 0 captures the pointer and RouteHeldPointer hands mouse messages to the
 * level under it, or closes the menu on a press outside. Three timers drive pointer tracking (50
 * ms), fades (20 ms) and auto-scroll (100 ms), and closed_ halts them once the level closes.
 */
#include "skin/menus/TSkinPopupWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/ShortCut.h"
#include "skin/SkinRegions.h"
#include "skin/SkinWindowHooks.h"
#include "skin/TSkinData.h"
#include "skin/menus/AccelText.h"
#include "skin/menus/MenuLevelPlacement.h"
#include "skin/menus/MenuPainter.h"
#include "skin/menus/MenuPointerGrab.h"
#include "skin/menus/TSkinMenu.h"
#include "vcl/Accelerators.h"
#include "vcl/TMenu.h"
#include "wm/Input.h"
#include "wm/MessageLoop.h"
#include "wm/Windows.h"

namespace skin {

namespace {

// Height kept free at the top and the bottom of the items area for the scroll markers while the
// level scrolls.
constexpr int kScrollMarkerHeight = 10;

// Uses the font of the first skin menu-item record when the skin font is wanted and the skin has
// data; otherwise it uses the controller's default menu font.
gfx::Font LevelFont(TSkinMenu* controller) {
    TSkinData* skin = controller->Skin();
    if (controller->UseSkinFont() && skin && !skin->Empty()) {
        for (const auto& record : skin->ObjectRecords()) {
            if (auto* item = dynamic_cast<const TDataSkinMenuItem*>(record.get())) {
                gfx::FontSpec fontSpec;
                fontSpec.name = item->fontname;
                fontSpec.height = item->fontheight;
                fontSpec.bold = item->fontstyle.bold;
                fontSpec.italic = item->fontstyle.italic;
                fontSpec.underline = item->fontstyle.underline;
                fontSpec.strikeOut = item->fontstyle.strikeOut;
                return gfx::Font(fontSpec);
            }
        }
    }
    return controller->DefMenuItemFont()->Resolved();
}

}  // namespace

TSkinPopupWindow::TSkinPopupWindow(TSkinMenu* controller, int level)
    : vcl::TCustomControl(controller), controller_(controller), level_(level) {
    SetVisible(false);
    SetDoubleBuffered(true);
    // The first level holds the pointer for all levels; a level never takes it itself.
    SetControlStyle(ControlStyle().Exclude(vcl::csCaptureMouse));
    // All three timers start disabled: OpenLevel enables pointer tracking, StartMorph enables
    // fades and SetAutoScroll enables scrolling.
    mouseTimer_ = new vcl::TTimer(this);
    mouseTimer_->SetEnabled(false);
    mouseTimer_->SetInterval(50);
    mouseTimer_->SetOnTimer([this](vcl::TObject*) { TrackPointer(false); });
    morphTimer_ = new vcl::TTimer(this);
    morphTimer_->SetEnabled(false);
    morphTimer_->SetInterval(20);
    morphTimer_->SetOnTimer([this](vcl::TObject*) { MorphStep(); });
    scrollTimer_ = new vcl::TTimer(this);
    scrollTimer_->SetEnabled(false);
    scrollTimer_->SetInterval(100);
    scrollTimer_->SetOnTimer([this](vcl::TObject*) { AutoScrollStep(); });
}

TSkinPopupWindow::~TSkinPopupWindow() { LetPointerGo(); }

void TSkinPopupWindow::CreateParams(wm::CreateParams& p) {
    vcl::TCustomControl::CreateParams(p);
    p.className = "TSkinPopupWindow";
    // Removing the child, visible and tab-stop styles makes the level a hidden, parentless popup
    // until OpenLevel shows it, owned by the frame window.
    p.style &= ~(wm::WS_CHILD | wm::WS_VISIBLE | wm::WS_TABSTOP);
    p.style |= wm::WS_POPUP | wm::WS_EX_TOPMOST | wm::WS_EX_NOACTIVATE;
    p.parent = 0;
    p.owner = controller_->FrameWindow();
}

void TSkinPopupWindow::WndProc(vcl::TMessage& m) {
    // Refusing activation on a click leaves activation with the frame, which goes on forwarding
    // keys to the menu.
    if (m.Msg == wm::WM_MOUSEACTIVATE) {
        m.Result = wm::MA_NOACTIVATE;
        return;
    }
    // Held-pointer routing runs first, so presses outside and moves over deeper levels never reach
    // this level's own mouse handlers.
    if (holdsPointer_ && RouteHeldPointer(m)) return;
    if (m.Msg == wm::WM_CAPTURECHANGED && holdsPointer_ && !closed_ &&
        static_cast<wm::HWND>(m.LParam) != Handle()) {
        // Another window took the pointer (a move loop, a drag): the menu gives way.
        holdsPointer_ = false;
        // holdsPointer_ is cleared first, so a later LetPointerGo returns at once and does not
        // release the capture the other window now has.
        if (displayGrabbed_) UngrabDisplayPointer();
        displayGrabbed_ = false;
        controller_->CloseAll();
    }
    vcl::TCustomControl::WndProc(m);
}

// --- holding the pointer --------------------------------------------------------------------

void TSkinPopupWindow::HoldPointer() {
    holdsPointer_ = true;
    wm::SetCapture(Handle());
    // The display may refuse while the window is not yet viewable; the 50 ms timer tries
    // again.
    displayGrabbed_ = GrabDisplayPointer(Handle());
}

// Returns at once unless this level holds the pointer. The capture is released only while this
// window still has it, so another window's capture is left alone.
void TSkinPopupWindow::LetPointerGo() {
    if (!holdsPointer_) return;
    holdsPointer_ = false;
    if (displayGrabbed_) UngrabDisplayPointer();
    displayGrabbed_ = false;
    if (HandleAllocated() && wm::GetCapture() == Handle()) wm::ReleaseCapture();
}

// Matches the window under the screen point against each open level's handle; a level whose handle
// is not yet created never matches.
TSkinPopupWindow* TSkinPopupWindow::LevelAt(TPoint screen) const {
    const wm::HWND under = wm::WindowFromPoint(screen);
    for (int i = 0; i < controller_->LevelCount(); ++i) {
        TSkinPopupWindow* level = controller_->Levels(i);
        if (level && level->HandleAllocated() && level->Handle() == under) return level;
    }
    return nullptr;
}

bool TSkinPopupWindow::RouteHeldPointer(vcl::TMessage& m) {
    const bool press = m.Msg == wm::WM_LBUTTONDOWN || m.Msg == wm::WM_RBUTTONDOWN ||
                       m.Msg == wm::WM_MBUTTONDOWN || m.Msg == wm::WM_LBUTTONDBLCLK ||
                       m.Msg == wm::WM_RBUTTONDBLCLK || m.Msg == wm::WM_MBUTTONDBLCLK;
    const bool pointer = press || m.Msg == wm::WM_MOUSEMOVE || m.Msg == wm::WM_LBUTTONUP ||
                         m.Msg == wm::WM_RBUTTONUP || m.Msg == wm::WM_MBUTTONUP;
    // Non-pointer messages go to normal handling, and so does every message once the level is
    // closed.
    if (!pointer || closed_) return false;
    // While this window holds the capture, pointer coordinates are relative to it even over other
    // windows, so they are turned into screen coordinates before being passed on.
    const TPoint screen = ClientToScreen(wm::PointFromParam(m.LParam));
    TSkinPopupWindow* level = LevelAt(screen);
    // Over this level itself, the message goes on to the normal handlers.
    if (level == this) return false;
    if (level) {
        // A deeper level gets what happens over it, in its own coordinates.
        m.Result = wm::SendMessage(level->Handle(), m.Msg, m.WParam,
                                   wm::MakePointParam(level->ScreenToClient(screen)));
        return true;
    }
    // Outside every level: a press closes the menu and goes no further.
    if (press) controller_->CloseAll();
    // Moves and releases outside every level are swallowed as well, so nothing under the menu sees
    // them.
    return true;
}

void TSkinPopupWindow::OpenLevel(vcl::TMenuItem* parent, int firstChild, const TRect& opener,
                                   bool upward, bool subMenu) {
    const vcl::TMenu* menu = parent->GetParentMenu();
    look_ = MakeMenuLevelLook(controller_->Skin(), LevelFont(controller_),
                              menu ? menu->Images() : nullptr, controller_->DefMenuItemHeight());
    // A negative firstChild counts as 0. Hidden children get no entry, so entry indexes can differ
    // from the menu item's child indexes.
    for (int i = std::max(0, firstChild); i < parent->Count(); ++i) {
        vcl::TMenuItem* child = parent->Items(i);
        if (child->Visible()) items_.push_back(std::make_unique<TSkinMenuItem>(this, child));
    }
    int width = 0, height = 0;
    // The window is sized at the origin first, so LayoutItems works from the final width and
    // height; placement moves it afterwards.
    ComputeSize(width, height);
    SetBounds(0, 0, width, height);
    LayoutItems();

    // With a mask picture, the window's shape is a region tiled from that picture at the final
    // size; no region is set when tiling yields none.
    if (look_.maskPicture) {
        auto region = TileFrameRegion(*look_.maskPicture, look_.PictureGeometry(), width, height,
                                      look_.WindowGeometry(width, height));
        if (region) wm::SetWindowRgn(Handle(), &*region, false);
    }

    MenuLevelPlacement placement;
    placement.opener = opener;
    placement.workArea = controller_->WorkArea();
    placement.width = width;
    placement.height = height;
    placement.itemsTop = itemsRect_.Top;
    placement.scrolls = scrolling_;
    placement.subMenu = subMenu;
    placement.upward = upward;
    // Placement takes the opener rectangle, the work area, the size, the top of the items area,
    // the scroll flag and the direction flags, and returns the top-left corner.
    TPoint at = PlaceMenuLevel(placement);
    SetBounds(at.X, at.Y, width, height);

    if (LayeredWindowsAvailable() && controller_->MenusAlphaBlend()) {
        // fadeIn holds only for the controller's first level with animation on; it sets alpha 0
        // and then the configured value.
        const bool fadeIn = controller_->FirstLevel() && controller_->MenusAlphaBlendAnimation();
        SetWindowAlpha(this, fadeIn ? 0 : controller_->MenusAlphaBlendValue());
        if (fadeIn) SetWindowAlpha(this, controller_->MenusAlphaBlendValue());
    }
    // Shown with no-activate and kept topmost, so the level appears without taking activation from
    // the frame.
    wm::SetWindowPos(Handle(), wm::HWND_TOPMOST, 0, 0, 0, 0,
                     wm::SWP_NOMOVE | wm::SWP_NOSIZE | wm::SWP_NOACTIVATE | wm::SWP_SHOWWINDOW);
    StoreVisible(true);
    // Only level 0 takes the pointer; deeper levels get mouse input through its routing.
    if (level_ == 0) HoldPointer();
    // Storing the current pointer makes timer ticks skip tracking until the pointer moves, so a
    // level that opens under the pointer keeps its first highlight.
    lastPointer_ = wm::GetCursorPos();
    mouseTimer_->SetEnabled(true);
    // Selecting without the mouse flag highlights the first selectable entry but does not schedule
    // its sub-menu.
    for (int i = 0; i < ItemCount(); ++i) {
        if (Item(i).IsSelectable()) {
            SelectItem(i, false);
            break;
        }
    }
}

void TSkinPopupWindow::CloseLevel() {
    // closed_ makes a second call do nothing, and the tracking, routing, mouse-up and execute
    // paths check it so a level waiting to be freed stops acting.
    if (closed_) return;
    closed_ = true;
    mouseTimer_->SetEnabled(false);
    morphTimer_->SetEnabled(false);
    scrollTimer_->SetEnabled(false);
    LetPointerGo();
    if (HandleAllocated()) wm::ShowWindow(Handle(), wm::SW_HIDE);
    StoreVisible(false);
}

// Width is the widest caption plus any shortcut text (with two leading spaces), plus 2, plus the
// glyph column and frame extras. Example: captions 60 and 80 px, the first with a 30 px shortcut,
// give max(92, 82) = 92. Height is the sum of item heights plus frame extras.
void TSkinPopupWindow::ComputeSize(int& width, int& height) {
    const gfx::Font& font = look_.font;
    int widest = 0;
    int sum = 0;
    for (const auto& item : items_) {
        const vcl::TMenuItem* mi = item->MenuItem();
        sum += look_.ItemHeight(item->IsDivider());
        if (item->IsDivider()) continue;
        int w = AccelTextWidth(font, mi->Caption());
        if (mi->ShortCut() != 0) w += font.TextWidth("  " + base::ShortCutToText(mi->ShortCut()));
        widest = std::max(widest, w + 2);
    }
    width = widest + look_.GlyphColumn() + look_.ExtraWidth();
    height = sum + look_.ExtraHeight();
    const int workHeight = controller_->WorkArea().Height();
    // A zero or negative work-area height turns scrolling off. Otherwise a taller level is cut to
    // the work-area height and scrolls. Example: 700 px of items in a 600 px work area gives
    // height 600 and scrolling_ true.
    scrolling_ = workHeight > 0 && height > workHeight;
    if (scrolling_) height = workHeight;
}

void TSkinPopupWindow::LayoutItems() {
    itemsRect_ = look_.WindowGeometry(Width(), Height()).client;
    // While scrolling, one marker height stays free at each end of the items area.
    int y = itemsRect_.Top + (scrolling_ ? kScrollMarkerHeight : 0);
    const int bottom = itemsRect_.Bottom - (scrolling_ ? kScrollMarkerHeight : 0);
    visibleCount_ = 0;
    bool full = false;
    for (int i = 0; i < ItemCount(); ++i) {
        TSkinMenuItem& item = Item(i);
        const int h = look_.ItemHeight(item.IsDivider());
        // Entries before firstVisible_ are out of view and get an empty rectangle.
        if (scrolling_ && i < firstVisible_) {
            item.InView = false;
            item.ItemRect = {};
            continue;
        }
        item.ItemRect = {itemsRect_.Left, y, itemsRect_.Right, y + h};
        // After the first entry that does not fit, full keeps all later entries out of view, even
        // a shorter divider. Example: bottom 200, y 185, height 20 gives 205 > 200, so this entry
        // and every later one are hidden.
        item.InView = !full && y + h <= bottom;
        if (!item.InView) {
            full = true;
            item.ItemRect = {};
        } else {
            ++visibleCount_;
        }
        y += h;
    }
}

// Index of the last in-view entry, or -1 when none is in view. Scrolling compares it with the last
// index to tell whether more entries lie below.
int TSkinPopupWindow::LastVisible() const {
    int last = -1;
    for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        if (items_[static_cast<size_t>(i)]->InView) last = i;
    return last;
}

TRect TSkinPopupWindow::ItemScreenRect(int index) {
    // Out-of-range indexes give an empty rectangle; others are shifted by the window's Left and
    // Top.
    if (index < 0 || index >= ItemCount()) return {};
    const TRect& r = Item(index).ItemRect;
    TPoint origin{Left(), Top()};
    return r.Offset(origin.X, origin.Y);
}

// Only in-view entries can be hit, so points over the markers or over hidden entries give -1.
int TSkinPopupWindow::ItemAt(TPoint p) const {
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        const TSkinMenuItem& item = *items_[static_cast<size_t>(i)];
        if (item.InView && item.ItemRect.Contains(p)) return i;
    }
    return -1;
}

void TSkinPopupWindow::Paint() {
    gfx::Canvas* c = Canvas()->Native();
    if (!c) return;
    // Paints the background first, then every entry, then the scroll markers on top with the
    // current auto-scroll direction.
    PaintMenuBackground(*c, look_, Width(), Height(), scrolling_);
    for (const auto& item : items_) PaintMenuItem(*c, look_, *item);
    if (scrolling_) PaintScrollMarkers(*c, look_, itemsRect_, Width(), Height(), autoScroll_);
}

// --- selection and execution ------------------------------------------------------------

void TSkinPopupWindow::SelectItem(int index, bool byMouse) {
    // Sets the new highlight only; callers clear the old one with DeselectItem afterwards, or
    // beforehand in TrackPointer.
    if (index < 0 || index >= ItemCount()) return;
    previous_ = active_;
    active_ = index;
    TSkinMenuItem& item = Item(index);
    item.Active = true;
    for (int i = 0; i < ItemCount(); ++i)
        if (i != index) Item(i).Down = false;
    TSkinPopupWindow* next = controller_->Levels(level_ + 1);
    // When the entry's sub-menu is already open at the next level, that level stays and only the
    // levels below it close.
    if (item.Down && next) {
        controller_->CloseFrom(level_ + 2);
        return;
    }
    item.Down = false;
    StartMorph();
    Repaint();
    // Otherwise every deeper level closes. A mouse selection of an entry with children starts the
    // sub-menu delay instead of opening the sub-menu at once.
    controller_->CloseFrom(level_ + 1);
    if (item.HasChildren() && byMouse) controller_->ScheduleSubMenu(this, index);
}

void TSkinPopupWindow::DeselectItem(int index) {
    if (index < 0 || index >= ItemCount()) return;
    Item(index).Active = false;
    if (active_ == index) active_ = -1;
    StartMorph();
    Repaint();
    // Tells the controller this entry no longer waits for the sub-menu timer.
    controller_->CancelSubMenu(this, index);
}

void TSkinPopupWindow::ExecuteItem(int index) {
    if (index < 0 || index >= ItemCount()) return;
    TSkinMenuItem& item = Item(index);
    // Dividers and disabled entries do nothing, and an entry whose sub-menu is already open is not
    // run again.
    if (!item.IsSelectable()) return;
    if (item.Down && controller_->Levels(level_ + 1)) return;
    vcl::TMenuItem* menuItem = item.MenuItem();
    if (!item.HasChildren()) {
        controller_->StopSubMenuTimer();
        controller_->CloseAll();
        // Every menu window is gone now; this object is only waiting to be freed.
        menuItem->Click();
        return;
    }
    // The click handler runs before the sub-menu opens and may close the menu; the check below
    // catches that.
    menuItem->Click();
    controller_->StopSubMenuTimer();
    if (closed_ || index >= ItemCount()) return;  // the handler closed the menu
    // The entry is marked down before opening, so painting and later SelectItem calls treat its
    // sub-menu as open.
    Item(index).Down = true;
    Repaint();
    controller_->OpenSubMenu(this, index);
}

void TSkinPopupWindow::SubMenuClosed() {
    for (const auto& item : items_) item->Down = false;
    Repaint();
}

// --- keyboard -------------------------------------------------------------------------------

int TSkinPopupWindow::AcceleratorItem(uint16_t key) {
    for (int i = 0; i < ItemCount(); ++i) {
        TSkinMenuItem& item = Item(i);
        // Skips dividers; the first entry whose caption has key as its accelerator wins.
        if (!item.IsDivider() && vcl::IsAccel(static_cast<char32_t>(key), item.MenuItem()->Caption())) return i;
    }
    return -1;
}

void TSkinPopupWindow::HandleMenuKey(uint16_t key) {
    // Only A–Z and 0–9 count as accelerator keys here.
    const bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    if (letter) {
        const int i = AcceleratorItem(key);
        if (i < 0) return;
        // An accelerator moves the highlight to the matching entry and runs it at once: a command
        // closes the menu, and an entry with children opens its sub-menu.
        const int old = active_;
        SelectItem(i, true);
        if (old >= 0 && old != i) DeselectItem(old);
        active_ = i;
        ExecuteItem(i);
        return;
    }
    switch (key) {
        case base::VK_RETURN: ExecuteItem(active_); break;
        case base::VK_ESCAPE:
            // Escape at level 0 closes the whole menu. Deeper, it closes this level and the levels
            // below, which returns to the parent level.
            if (level_ == 0) {
                controller_->CloseAll();
            } else {
                controller_->CloseFrom(level_);
            }
            break;
        case base::VK_LEFT:
            if (level_ >= 1) controller_->CloseFrom(level_);
            break;
        case base::VK_RIGHT:
            // Right only opens the active entry's sub-menu; it never runs a command.
            if (active_ >= 0 && Item(active_).HasChildren()) ExecuteItem(active_);
            break;
        case base::VK_DOWN: MoveActive(true); break;
        case base::VK_UP: MoveActive(false); break;
        default: break;
    }
}

void TSkinPopupWindow::MoveActive(bool forward) {
    const int n = ItemCount();
    if (n == 0) return;
    // With nothing active, a forward move starts at the last index so the first step wraps to 0,
    // and a backward move starts at 0 so it wraps to n-1.
    int start = active_ >= 0 ? active_ : (forward ? n - 1 : 0);
    for (int step = 1; step <= n; ++step) {
        // The double modulo keeps backward steps in range. Example: n 5, start 0, step -1 gives
        // ((0-1)%5+5)%5 = 4.
        int i = ((start + (forward ? step : -step)) % n + n) % n;
        if (!Item(i).IsSelectable()) continue;
        // Takes at most n steps over the unselectable entries. Coming back to the active entry
        // changes nothing.
        if (i == active_) return;
        const int old = active_;
        // The entry is scrolled into view before it is selected, so the highlight lands on a
        // laid-out rectangle.
        EnsureVisible(i);
        SelectItem(i, false);
        if (old >= 0) DeselectItem(old);
        active_ = i;
        return;
    }
}

void TSkinPopupWindow::EnsureVisible(int index) {
    if (!scrolling_ || Item(index).InView) return;
    // An entry above the view becomes the first visible one.
    if (index < firstVisible_) {
        firstVisible_ = index;
    } else {
        // Move down until the item shows at the bottom of the view.
        while (!Item(index).InView && firstVisible_ < index) {
            ++firstVisible_;
            LayoutItems();
        }
    }
    LayoutItems();
    Repaint();
}

// --- mouse ----------------------------------------------------------------------------------

void TSkinPopupWindow::MouseMove(vcl::TShiftState shift, int x, int y) {
    vcl::TCustomControl::MouseMove(shift, x, y);
    // Forced tracking handles the move even when a timer tick already saw this pointer position.
    TrackPointer(true);
}

void TSkinPopupWindow::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    vcl::TCustomControl::MouseUp(button, shift, x, y);
    // Only the left button runs entries. Releases on dividers, on disabled entries or off any
    // entry are ignored.
    if (button != vcl::mbLeft || closed_) return;
    int index = ItemAt({x, y});
    if (index < 0 || !Item(index).IsSelectable()) return;
    // A release on an entry not yet highlighted selects it first, as hovering would, and then runs
    // it.
    if (index != active_) {
        const int old = active_;
        SelectItem(index, true);
        if (old >= 0) DeselectItem(old);
        active_ = index;
    }
    ExecuteItem(index);
}

void TSkinPopupWindow::TrackPointer(bool force) {
    if (closed_ || !HandleAllocated()) return;
    // Retries the display grab HoldPointer may not have got before the window was viewable.
    if (holdsPointer_ && !displayGrabbed_) displayGrabbed_ = GrabDisplayPointer(Handle());
    const TPoint screen = wm::GetCursorPos();
    // A timer tick with the pointer unmoved does nothing, so a still mouse does not override
    // keyboard selection.
    if (!force && screen == lastPointer_) return;
    lastPointer_ = screen;
    // Off this window, auto-scroll stops and the highlight stays where it is.
    if (wm::WindowFromPoint(screen) != Handle()) {
        SetAutoScroll(0);
        return;
    }
    const TPoint p = ScreenToClient(screen);
    if (scrolling_) {
        // A scroll zone acts only when there is more to scroll in its direction; otherwise the
        // pointer over it goes on to item hit-testing.
        const bool canUp = firstVisible_ > 0;
        const bool canDown = LastVisible() < ItemCount() - 1;
        if (canUp && ScrollUpZone(look_, itemsRect_, Width()).Contains(p)) {
            SetAutoScroll(-1);
            return;
        }
        if (canDown && ScrollDownZone(look_, itemsRect_, Width(), Height()).Contains(p)) {
            SetAutoScroll(1);
            return;
        }
        SetAutoScroll(0);
    }
    const int index = ItemAt(p);
    // Gaps, dividers, disabled entries and the active entry keep the current highlight.
    if (index < 0 || index == active_ || !Item(index).IsSelectable()) return;
    const int old = active_;
    // The old entry's sub-menu wait is cancelled before SelectItem schedules one for the new
    // entry.
    if (old >= 0) DeselectItem(old);
    SelectItem(index, true);
}

void TSkinPopupWindow::SetAutoScroll(int direction) {
    // A call with the current direction does nothing, so tracking ticks do not restart the timer.
    if (autoScroll_ == direction) return;
    autoScroll_ = direction;
    Repaint();
    if (direction == 0) {
        scrollTimer_->SetEnabled(false);
        return;
    }
    // Scrolling closes the deeper levels, because the entries they opened from move.
    controller_->CloseFrom(level_ + 1);
    scrollTimer_->SetEnabled(true);
}

void TSkinPopupWindow::AutoScrollStep() {
    // Moves the view by one entry per tick and stops auto-scroll at the top, or once the last
    // entry is in view. Example: 10 entries with in-view index 9 after a step down, so scrolling
    // stops.
    if (autoScroll_ < 0 && firstVisible_ > 0) {
        --firstVisible_;
    } else if (autoScroll_ > 0 && LastVisible() < ItemCount() - 1) {
        ++firstVisible_;
    }
    LayoutItems();
    if ((autoScroll_ < 0 && firstVisible_ == 0) ||
        (autoScroll_ > 0 && LastVisible() >= ItemCount() - 1))
        SetAutoScroll(0);
    Repaint();
}

// --- fades ----------------------------------------------------------------------------------

void TSkinPopupWindow::StartMorph() {
    // Fades run only when entries are skinned and the item record asks for morphing and has an
    // active skin rectangle; otherwise the repaint shows the change at once.
    if (look_.ItemsSkinned() && look_.itemRecord->morphing && !look_.itemRecord->activeskinrect.IsEmpty())
        morphTimer_->SetEnabled(true);
}

void TSkinPopupWindow::MorphStep() {
    // Each 20 ms tick moves every entry's level 0.1 toward 1 (active or down) or toward 0, so a
    // full fade takes 10 ticks. The timer stops on the first tick where nothing moved.
    bool moved = false;
    for (const auto& item : items_) {
        const double target = item->Active || item->Down ? 1.0 : 0.0;
        if (item->MorphLevel == target) continue;
        item->MorphLevel = target > item->MorphLevel ? std::min(1.0, item->MorphLevel + 0.1)
                                                     : std::max(0.0, item->MorphLevel - 0.1);
        // Values within 1e-9 of the target snap to it, so rounding from repeated 0.1 steps cannot
        // leave an entry just short and keep the timer running.
        if (std::abs(item->MorphLevel - target) < 1e-9) item->MorphLevel = target;
        moved = true;
    }
    if (moved) Repaint();
    else morphTimer_->SetEnabled(false);
}

}  // namespace skin
