// The edit's keyboard and mouse conveniences: select all on entering, words by
// double-click and Ctrl+arrows, Ctrl+Backspace / Ctrl+Delete, CharCase, and a password
// edit that gives nothing away.
#include "EditTestSupport.h"

using namespace ctltest;
using skin::TSkinEdit;

TEST_F(EditTest, EnteringByKeyboardSelectsAllButAPressDoesNot) {
    SetUpEdit(false);
    auto* title = Place<TSkinEdit>(form, {20, 60, 220, 80}, false);
    title->SetEditText("Top-Titel");
    auto* other = Place<TSkinEdit>(form, {20, 100, 220, 120}, false);
    other->SetEditText("Diagramm");
    other->SetAutoSelect(false);
    other->Buffer().MoveTo(3, false);
    h.ProcessPending();
    h.Key(base::VK_TAB);  // into "Top-Titel"
    ASSERT_TRUE(title->Focused());
    EXPECT_TRUE(title->Buffer().AllSelected());
    h.Key(base::VK_TAB);  // AutoSelect off: the caret stays where it was
    ASSERT_TRUE(other->Focused());
    EXPECT_FALSE(other->Buffer().HasSelection());
    EXPECT_EQ(other->Buffer().Caret(), 3u);
    // A press into the edit puts the caret there instead.
    title->Buffer().MoveTo(0, false);
    ClickAt(title, title->XOfPosition(3), 8);
    ASSERT_TRUE(title->Focused());
    EXPECT_FALSE(title->Buffer().HasSelection());
    EXPECT_EQ(title->Buffer().Caret(), 3u);
    // A focus set by the program selects all too.
    other->SetFocus();
    title->SetFocus();
    EXPECT_TRUE(title->Buffer().AllSelected());
}

TEST_F(EditTest, DoubleClickSelectsTheWordUnderThePointer) {
    SetUpEdit(false);
    edit->SetEditText("Top-Titel Diagramm");
    auto doubleClickOn = [&](size_t character, bool rightHalf) {
        int left = edit->XOfPosition(character), right = edit->XOfPosition(character + 1);
        TPoint p = At(edit, rightHalf ? right - 1 : left + 1, 8);
        h.DoubleClick(p.X, p.Y);
        return edit->Buffer().SelectedText();
    };
    EXPECT_EQ(doubleClickOn(12, false), "Diagramm");
    EXPECT_EQ(edit->Buffer().Caret(), 18u);
    // The right half of "Titel"'s last letter is still "Titel", not the blank after it.
    EXPECT_EQ(doubleClickOn(8, true), "Titel");
    EXPECT_EQ(doubleClickOn(3, false), "-");
    EXPECT_EQ(doubleClickOn(9, false), " ");
    edit->SetEditPasswordChar(U'*');  // the words of a password stay hidden
    EXPECT_EQ(doubleClickOn(12, false), "Top-Titel Diagramm");
}

TEST_F(EditTest, CtrlArrowsMoveAndSelectByWordsAndCtrlDeletesDeleteWords) {
    SetUpEdit(false);
    edit->SetEditText("Top-Titel Diagramm");  // caret at the end
    CtrlKey(base::VK_LEFT);
    EXPECT_EQ(edit->Buffer().Caret(), 10u);
    KeyWith({base::VK_CONTROL, base::VK_SHIFT}, base::VK_LEFT);
    EXPECT_EQ(edit->Buffer().SelectedText(), "Titel ");
    h.Key(base::VK_HOME);
    CtrlKey(base::VK_RIGHT);
    EXPECT_EQ(edit->Buffer().Caret(), 3u);
    KeyWith({base::VK_CONTROL, base::VK_SHIFT}, base::VK_RIGHT);
    KeyWith({base::VK_CONTROL, base::VK_SHIFT}, base::VK_RIGHT);
    EXPECT_EQ(edit->Buffer().SelectedText(), "-Titel ");
    CtrlKey(base::VK_RIGHT);  // from the caret, and the selection goes
    EXPECT_EQ(edit->Buffer().Caret(), 18u);
    EXPECT_FALSE(edit->Buffer().HasSelection());

    changes = 0;
    CtrlKey(base::VK_BACK);
    EXPECT_EQ(edit->EditText(), "Top-Titel ");
    h.Key(base::VK_HOME);
    CtrlKey(base::VK_DELETE);
    EXPECT_EQ(edit->EditText(), "-Titel ");
    EXPECT_EQ(changes, 2);
    CtrlKey('Z');
    EXPECT_EQ(edit->EditText(), "Top-Titel ");
    edit->SetReadOnly(true);
    CtrlKey(base::VK_DELETE);
    EXPECT_EQ(edit->EditText(), "Top-Titel ");

    // A password edit is one word: Ctrl+Left goes to its start, Ctrl+Backspace empties it.
    edit->SetReadOnly(false);
    edit->SetEditPasswordChar(U'*');
    CtrlKey(base::VK_LEFT);
    EXPECT_EQ(edit->Buffer().Caret(), 0u);
    h.Key(base::VK_END);
    CtrlKey(base::VK_BACK);
    EXPECT_EQ(edit->EditText(), "");
}

TEST_F(EditTest, TypedSetAndPastedTextFollowTheCharCase) {
    SetUpEdit(false);
    edit->SetCharCase(skin::ecUpperCase);
    h.TypeText("gr\xC3\xB6\xC3\x9F" "e ");
    EXPECT_EQ(edit->EditText(), "GR\xC3\x96\xC3\x9F" "E ");
    wm::Display::ClipboardContent clip;
    clip.text = "laufwerk c";
    Display().SetClipboard(clip);
    CtrlKey('V');
    EXPECT_EQ(edit->EditText(), "GR\xC3\x96\xC3\x9F" "E LAUFWERK C");
    edit->SetEditText("Top-Titel");
    EXPECT_EQ(edit->EditText(), "TOP-TITEL");
    changes = 0;
    edit->SetCharCase(skin::ecLowerCase);  // the text there is converted at once
    EXPECT_EQ(edit->EditText(), "top-titel");
    EXPECT_EQ(changes, 1);
    edit->SetCharCase(skin::ecNormal);  // and stays as it is
    h.TypeText("X");
    EXPECT_EQ(edit->EditText(), "top-titelX");
}

TEST_F(EditTest, PasswordEditNeitherCopiesNorCuts) {
    SetUpEdit(false);
    edit->SetEditText("geheim");
    edit->SetEditPasswordChar(U'*');
    wm::Display::ClipboardContent clip;
    clip.text = "vorher";
    Display().SetClipboard(clip);
    CtrlKey('A');
    changes = 0;
    CtrlKey('X');
    KeyWith({base::VK_SHIFT}, base::VK_DELETE);
    CtrlKey('C');
    CtrlKey(base::VK_INSERT);
    EXPECT_EQ(edit->EditText(), "geheim");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Display().ClipboardText(), std::optional<std::string>("vorher"));
    // Without the password character the same keys cut.
    edit->SetEditPasswordChar(0);
    CtrlKey('X');
    EXPECT_EQ(edit->EditText(), "");
    EXPECT_EQ(Display().ClipboardText(), std::optional<std::string>("geheim"));
}
