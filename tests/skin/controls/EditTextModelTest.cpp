// The edit's text model beyond typing: word boundaries, the character case, deleting
// up to a position.
#include <gtest/gtest.h>

#include "skin/controls/EditCharCase.h"
#include "skin/controls/EditWords.h"
#include "skin/controls/TEditBuffer.h"

using skin::TEditBuffer;

TEST(EditWordsTest, WordsBlanksAndSignsAreUnitsOfTheirOwn) {
    const std::u32string text = U"Top-Titel  Gr\u00F6\u00DFe_2 (C:)";
    // "Top" 0-3, "-" 3, "Titel" 4-9, blanks 9-11, "Größe_2" 11-18, blank, "(" 19, "C" 20,
    // ":)" 21-23.
    // Ctrl+Right: past the unit, then past blanks.
    EXPECT_EQ(skin::NextWordStart(text, 0), 3u);   // "Top" -> "-"
    EXPECT_EQ(skin::NextWordStart(text, 3), 4u);   // "-" -> "Titel"
    EXPECT_EQ(skin::NextWordStart(text, 4), 11u);  // "Titel" and both blanks
    EXPECT_EQ(skin::NextWordStart(text, 9), 11u);  // from the blanks: past them only
    EXPECT_EQ(skin::NextWordStart(text, 11), 19u); // "Größe_2" is one word, umlauts and all
    EXPECT_EQ(skin::NextWordStart(text, 19), 20u); // "("
    EXPECT_EQ(skin::NextWordStart(text, 21), 23u); // ":)" is one run of signs, to the end
    EXPECT_EQ(skin::NextWordStart(text, 23), 23u);
    // Ctrl+Left: back over blanks, then to the start of the unit.
    EXPECT_EQ(skin::PreviousWordStart(text, 23), 21u);
    EXPECT_EQ(skin::PreviousWordStart(text, 11), 4u);
    EXPECT_EQ(skin::PreviousWordStart(text, 6), 4u);  // inside a word: to its start
    EXPECT_EQ(skin::PreviousWordStart(text, 4), 3u);
    EXPECT_EQ(skin::PreviousWordStart(text, 1), 0u);
    EXPECT_EQ(skin::PreviousWordStart(text, 0), 0u);
    // A double-click's unit: the run the character belongs to.
    EXPECT_EQ(skin::WordAt(text, 13), std::make_pair(size_t{11}, size_t{18}));
    EXPECT_EQ(skin::WordAt(text, 10), std::make_pair(size_t{9}, size_t{11}));
    EXPECT_EQ(skin::WordAt(text, 3), std::make_pair(size_t{3}, size_t{4}));
    EXPECT_EQ(skin::WordAt(text, 99), std::make_pair(size_t{21}, size_t{23}));  // past the end
    EXPECT_EQ(skin::WordAt(U"", 0), std::make_pair(size_t{0}, size_t{0}));
    // Latin-1's quotation marks and degree sign are signs, its micro sign a letter.
    EXPECT_EQ(skin::WordAt(U"\u00ABTitel\u00BB", 3), std::make_pair(size_t{1}, size_t{6}));
    EXPECT_EQ(skin::NextWordStart(U"20\u00B0C 5\u00B5m", 0), 2u);
    EXPECT_EQ(skin::WordAt(U"20\u00B0C 5\u00B5m", 6), std::make_pair(size_t{5}, size_t{8}));
}

TEST(EditWordsTest, CharCaseCoversLatinGreekAndCyrillicLetters) {
    std::u32string text = U"stra\u00DFe \u00E4\u00F6\u00FC\u00FF \u0142\u00F3d\u017A \u0131 \u03C3\u03C2 \u0451\u0436 \u00F7 1-2";
    std::u32string upper = text;
    skin::ApplyCharCase(upper, skin::ecUpperCase);
    EXPECT_EQ(upper, U"STRA\u00DFE \u00C4\u00D6\u00DC\u0178 \u0141\u00D3D\u0179 I \u03A3\u03A3 \u0401\u0416 \u00F7 1-2");
    std::u32string lower = upper;
    skin::ApplyCharCase(lower, skin::ecLowerCase);
    EXPECT_EQ(lower, U"stra\u00DFe \u00E4\u00F6\u00FC\u00FF \u0142\u00F3d\u017A i \u03C3\u03C3 \u0451\u0436 \u00F7 1-2");
    std::u32string kept = text;
    skin::ApplyCharCase(kept, skin::ecNormal);
    EXPECT_EQ(kept, text);
}

TEST(EditWordsTest, BufferTextFollowsItsCharCase) {
    TEditBuffer b;
    b.SetText("Top-Titel");
    b.MoveTo(3, false);
    EXPECT_TRUE(b.Insert("x"));
    EXPECT_TRUE(b.SetCharCase(skin::ecUpperCase));  // converts at once ...
    EXPECT_EQ(b.Text(), "TOPX-TITEL");
    EXPECT_EQ(b.Caret(), 4u);  // ... keeping the caret
    EXPECT_TRUE(b.Undo());     // the text before the change follows too
    EXPECT_EQ(b.Text(), "TOP-TITEL");
    b.MoveTo(3, false);
    EXPECT_TRUE(b.Insert("\xC3\xA4"));  // typing follows
    EXPECT_EQ(b.Text(), "TOP\xC3\x84-TITEL");
    EXPECT_FALSE(b.SetCharCase(skin::ecUpperCase));
    b.SetCharCase(skin::ecLowerCase);
    b.SetText("Laufwerk C");
    EXPECT_EQ(b.Text(), "laufwerk c");
    b.SetCharCase(skin::ecNormal);
    b.SetText("Laufwerk C");
    EXPECT_EQ(b.Text(), "Laufwerk C");
}

TEST(EditWordsTest, DeleteToRemovesBetweenCaretAndPositionOrTheSelection) {
    TEditBuffer b;
    b.SetText("Top-Titel Diagramm");
    b.MoveTo(9, false);
    EXPECT_TRUE(b.DeleteTo(b.PreviousWordStart(9)));  // backwards
    EXPECT_EQ(b.Text(), "Top- Diagramm");
    EXPECT_EQ(b.Caret(), 4u);
    EXPECT_TRUE(b.DeleteTo(b.NextWordStart(4)));  // forwards: the blank
    EXPECT_EQ(b.Text(), "Top-Diagramm");
    EXPECT_FALSE(b.DeleteTo(4));
    b.Select(0, 2);  // a selection goes instead
    EXPECT_TRUE(b.DeleteTo(12));
    EXPECT_EQ(b.Text(), "p-Diagramm");
    EXPECT_TRUE(b.Undo());
    EXPECT_EQ(b.Text(), "Top-Diagramm");
    b.SetReadOnly(true);
    EXPECT_FALSE(b.DeleteTo(0));
    b.SelectWordAt(6);
    EXPECT_EQ(b.SelectedText(), "Diagramm");
    EXPECT_FALSE(b.AllSelected());
    b.SelectAll();
    EXPECT_TRUE(b.AllSelected());
}
