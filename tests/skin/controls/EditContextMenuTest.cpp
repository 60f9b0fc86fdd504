// The edit's context menu: opened skinned at the right click, items enabled only where
// they can act, and each item acting on the edit through the display's clipboard.
#include <cstdlib>
#include <fstream>

#include "EditTestSupport.h"
#include "gfx/Canvas.h"
#include "gfx/PngCodec.h"
#include "skin/controls/TEditContextMenu.h"
#include "skin/menus/TSkinPopupMenu.h"
#include "skin/menus/TSkinPopupWindow.h"
#include "vcl/TLabel.h"
#include "vcl/TMenuItem.h"
#include "wm/Windows.h"

using namespace ctltest;

namespace {
struct EditMenuTest : EditTest {
    TEditMenuHost* host = nullptr;
    void SetUpMenuEdit(bool skinned) {
        SetUpEdit(skinned);
        host = new TEditMenuHost(form);
        host->skin = skinned ? &skinData : nullptr;
        host->engine->SetFrameWindow(form->Handle());
        edit->SetEditText("Top-Titel Diagramm");
        h.ProcessPending();
    }
    skin::TSkinMenu& Engine() { return *host->engine; }
    skin::TSkinPopupWindow* Menu() { return Engine().LevelCount() ? Engine().Levels(0) : nullptr; }
    TPoint RightClick(int x, int y) {
        TPoint p = At(edit, x, y);
        h.Click(p.X, p.Y, wm::MouseButton::Right);
        h.ProcessPending();
        return p;
    }
    // Clicks the menu item with that caption (pointer over it first, as a user does).
    void Choose(const std::string& caption) {
        skin::TSkinPopupWindow* level = Menu();
        ASSERT_NE(level, nullptr);
        for (int i = 0; i < level->ItemCount(); ++i) {
            if (level->Item(i).MenuItem()->Caption() != caption) continue;
            TRect r = level->ItemScreenRect(i);
            TPoint c{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
            h.MoveTo(c.X, c.Y);
            h.Advance(50);
            h.Click(c.X, c.Y);
            h.ProcessPending();
            return;
        }
        ADD_FAILURE() << "no item " << caption;
    }
    // The enabled items of the open menu, by caption, joined with "|".
    std::string EnabledItems() {
        std::string out;
        skin::TSkinPopupWindow* level = Menu();
        if (!level) return "(closed)";
        for (int i = 0; i < level->ItemCount(); ++i) {
            TMenuItem* item = level->Item(i).MenuItem();
            if (item->IsLine() || !item->Enabled()) continue;
            out += (out.empty() ? "" : "|") + item->Caption();
        }
        return out;
    }
    void SetClipboardText(const std::string& text) {
        wm::Display::ClipboardContent content;
        content.text = text;
        Display().SetClipboard(content);
    }
};

const std::string kUndo = "R\xC3\xBC" "ckg\xC3\xA4ngig";
const std::string kPaste = "Einf\xC3\xBCgen";
const std::string kDelete = "L\xC3\xB6schen";

void SavePngIfAsked(const gfx::Bitmap& screen, const TRect& area) {
    const char* path = std::getenv("VELMORA_EDIT_MENU_PNG");
    if (!path || !*path) return;
    gfx::Bitmap part(area.Width(), area.Height());
    gfx::Canvas(part).CopyRect(part.Bounds(), screen, area);
    std::vector<uint8_t> png = gfx::EncodePng(part);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}
}  // namespace

TEST_F(EditMenuTest, RightClickOpensTheSkinnedMenuAtThePointer) {
    SetUpMenuEdit(true);
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetBounds(20, 4, 100, 14);
    label->SetCaption("Top-Titel:");
    auto* other = Place<skin::TSkinEdit>(form, {20, 60, 220, 80}, true);
    other->SetFocus();
    h.ProcessPending();
    TPoint at = RightClick(60, 8);
    EXPECT_TRUE(edit->Focused());  // the right press took the focus ...
    EXPECT_FALSE(edit->Buffer().HasSelection());  // ... without selecting everything
    skin::TSkinPopupWindow* level = Menu();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(wm::IsWindowVisible(level->Handle()));
    EXPECT_EQ(level->Left(), at.X);
    EXPECT_EQ(level->Top(), at.Y);
    std::vector<std::string> captions;
    for (int i = 0; i < level->ItemCount(); ++i) captions.push_back(level->Item(i).MenuItem()->Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{kUndo, "-", "Ausschneiden", "Kopieren", kPaste, kDelete,
                                                  "-", "Alles markieren"}));
    // The window's corner from the [POPUPWINDOW] picture, a normal item from the
    // menu-item record, on the screen at the click point.
    const gfx::Bitmap* window = skinData.ActivePicture(2);
    const gfx::Bitmap* item = skinData.ActivePicture(3);
    ASSERT_TRUE(window && item);
    EXPECT_EQ(h.ScreenPixel(at.X, at.Y), window->Pixel(0, 0));
    TRect cut = level->ItemScreenRect(2);
    EXPECT_EQ(h.ScreenPixel(cut.Left + 1, cut.Top + 10), item->Pixel(1, 10));
    // The only item that can act, "Alles markieren", is highlighted: the active face.
    EXPECT_EQ(level->ActiveIndex(), 7);
    TRect all = level->ItemScreenRect(7);
    EXPECT_EQ(h.ScreenPixel(all.Left + 1, all.Top + 10), item->Pixel(1, 30));
    SavePngIfAsked(h.Screen(), {0, 0, std::max(400, level->BoundsRect().Right + 10),
                                std::max(300, level->BoundsRect().Bottom + 10)});
}

TEST_F(EditMenuTest, ItemsAreEnabledOnlyWhereTheyCanAct) {
    SetUpMenuEdit(false);
    RightClick(60, 8);  // nothing selected, nothing to undo, empty clipboard
    EXPECT_EQ(EnabledItems(), "Alles markieren");
    Engine().CloseAll();
    SetClipboardText("C:");
    edit->SelectAll();
    edit->Buffer().MoveTo(3, true);  // "Top"
    RightClick(10, 8);
    EXPECT_EQ(edit->Buffer().SelectedText(), "Top");  // the right click kept the selection
    EXPECT_EQ(EnabledItems(), "Ausschneiden|Kopieren|" + kPaste + "|" + kDelete + "|Alles markieren");
    Choose(kDelete);
    RightClick(10, 8);
    EXPECT_EQ(EnabledItems(), kUndo + "|" + kPaste + "|Alles markieren");
    Engine().CloseAll();

    edit->SelectAll();
    edit->SetReadOnly(true);
    RightClick(10, 8);
    EXPECT_EQ(EnabledItems(), "Kopieren");  // everything selected already
    // A disabled item does nothing when clicked.
    Choose("Ausschneiden");
    EXPECT_EQ(edit->EditText(), "-Titel Diagramm");
    Engine().CloseAll();

    edit->SetReadOnly(false);
    edit->SetEditPasswordChar(U'*');
    edit->Buffer().MoveTo(2, true);
    RightClick(10, 8);
    EXPECT_EQ(EnabledItems(), kUndo + "|" + kPaste + "|" + kDelete + "|Alles markieren");
    Engine().CloseAll();

    edit->SetEditText("");
    SetClipboardText("");
    RightClick(10, 8);
    EXPECT_EQ(EnabledItems(), "");
}

TEST_F(EditMenuTest, ItemsCutCopyPasteUndoDeleteAndSelectThroughTheClipboard) {
    SetUpMenuEdit(true);
    edit->Buffer().Select(10, 18);  // "Diagramm"
    RightClick(100, 8);
    Choose("Kopieren");
    EXPECT_EQ(Display().ClipboardText(), std::optional<std::string>("Diagramm"));
    EXPECT_EQ(edit->EditText(), "Top-Titel Diagramm");
    EXPECT_EQ(Engine().LevelCount(), 0);
    EXPECT_TRUE(edit->Focused());  // the menu never takes the focus

    SetClipboardText("x");
    RightClick(100, 8);
    Choose("Ausschneiden");
    EXPECT_EQ(edit->EditText(), "Top-Titel ");
    EXPECT_EQ(Display().ClipboardText(), std::optional<std::string>("Diagramm"));

    h.Key(base::VK_HOME);
    RightClick(100, 8);
    Choose(kPaste);
    EXPECT_EQ(edit->EditText(), "DiagrammTop-Titel ");

    RightClick(100, 8);
    Choose(kUndo);
    EXPECT_EQ(edit->EditText(), "Top-Titel ");

    RightClick(100, 8);
    Choose("Alles markieren");
    EXPECT_TRUE(edit->Buffer().AllSelected());
    changes = 0;
    RightClick(100, 8);
    Choose(kDelete);
    EXPECT_EQ(edit->EditText(), "");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Display().ClipboardText(), std::optional<std::string>("Diagramm"));  // not copied
}

TEST_F(EditMenuTest, OwnPopupMenuWinsAndTheKeyboardOpensTheMenuUnderTheCaret) {
    SetUpMenuEdit(false);
    // The form's menu is not the edit's: the edit shows its own.
    auto* formMenu = new skin::TSkinPopupMenu(form);
    auto* formItem = new TMenuItem(formMenu);
    formItem->SetCaption("Formular");
    formMenu->Items()->Add(formItem);
    form->SetPopupMenu(formMenu);
    RightClick(60, 8);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->Item(0).MenuItem(), edit->ContextMenu()->UndoItem());
    Engine().CloseAll();
    // A PopupMenu set on the edit itself replaces the edit's menu.
    edit->SetPopupMenu(formMenu);
    RightClick(60, 8);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->Item(0).MenuItem(), formItem);
    Engine().CloseAll();
    edit->SetPopupMenu(nullptr);
    // Shift+F10 and the menu key open it below the caret.
    h.Key(base::VK_HOME);
    KeyWith({base::VK_SHIFT}, base::VK_F1 + 9);
    ASSERT_NE(Menu(), nullptr);
    TPoint caret = edit->ClientToScreen({edit->XOfPosition(0), edit->ClientHeight()});
    EXPECT_EQ(Menu()->Left(), caret.X);
    EXPECT_EQ(Menu()->Top(), caret.Y);
    EXPECT_TRUE(edit->ContextMenu()->IsShown());
    Engine().CloseAll();
    EXPECT_FALSE(edit->ContextMenu()->IsShown());
    h.Key(0x5D);
    EXPECT_TRUE(edit->ContextMenu()->IsShown());
    // An edit destroyed while its menu is open takes the menu down with it.
    delete edit;
    edit = nullptr;
    EXPECT_EQ(Engine().LevelCount(), 0);
    h.ProcessPending();
}
