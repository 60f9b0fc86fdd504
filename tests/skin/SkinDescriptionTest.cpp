/*
 * Checks how TSkinData reads a skin description: the object and control lists, the records they
 * point to, form, popup and hint window data, and the order of skin notices. Each test feeds text
 * through Read or a SkinIniFile into ReadDescription, then inspects records by index or by section
 * name. A TSkinData can be read more than once, and a later read replaces what an earlier one
 * left.
 */
#include <gtest/gtest.h>

#include "skin/SkinExtraControlRecords.h"
#include "skin/TSkinData.h"
#include "SkinTestSupport.h"

using namespace skin;

namespace {

// Splits the text into lines and converts them from Windows-1252 before reading, so non-ASCII
// bytes in the test text reach the records as UTF-8.
void Read(TSkinData& data, const std::string& text) {
    data.ReadDescription(DescriptionFromCp1252(SplitLines(text)));
}

}  // namespace

TEST(SkinDescription, ObjectListSkipsEntriesWithoutColonOrKnownKind) {
    TSkinData data;
    Read(data,
         "[SKINOBJECTS]\ncount=5\n0=caption:caption\n1=nocolon\n2=odd:gizmo\n3=close:stdbutton\n"
         "4=user:userobject\n"
         "[caption]\nskinrect=1,2,3,4\nalignment=taleftjustify\nshadow=1\nfontstyle=fsbold\n"
         "[close]\nskinrect=10,1,22,13\ncommand=cmclose\ndownrect=0,0,12,12\nhint=Schlie\xDF" "en\n"
         "[user]\nskinrect=5,6,7,8\nhint=ignored\n");
    // Of the five entries, two are dropped: 1 has no colon and 2 names the unknown kind gizmo. The
    // other three keep their order and are packed to indices 0 to 2, so close lands at index 1
    // rather than 3.
    ASSERT_EQ(data.ObjectRecords().size(), 3u);
    auto* caption = dynamic_cast<const TDataSkinCaption*>(data.ObjectRecord(0));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->skinrect, TRect(1, 2, 3, 4));  // the parent's key
    EXPECT_EQ(caption->alignment, taLeftJustify);
    EXPECT_TRUE(caption->shadow);
    EXPECT_TRUE(caption->fontstyle.bold);
    // The caption section sets neither font key, so these are the record's defaults.
    EXPECT_EQ(caption->fontname, "Arial");
    EXPECT_EQ(caption->fontheight, 14);
    auto* close = dynamic_cast<const TDataSkinStdButton*>(data.ObjectRecord(1));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->command, cmClose);
    EXPECT_EQ(close->downrect, TRect(0, 0, 12, 12));
    EXPECT_EQ(close->activepictureindex, -1);
    EXPECT_EQ(close->hint, "Schließen");  // Windows-1252 in the text, UTF-8 in memory
    auto* user = dynamic_cast<const TDataUserObject*>(data.ObjectRecord(2));
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->skinrect, TRect(5, 6, 7, 8));
    EXPECT_EQ(user->hint, "");  // a user object reads its rectangle only
    EXPECT_EQ(data.FindObjectRecord("close"), 1);
    // A dropped entry gets no record, so its name is not found.
    EXPECT_EQ(data.FindObjectRecord("odd"), -1);
}

// Found by fuzzing: a list's count of 2^31 - 1 looked up every key up to it (about
// 100 s). The work is bounded by the keys present: a count of a million costs what a
// count of 8 costs when the keys are the same.
TEST(SkinDescription, AListsHugeCountCostsOnlyTheKeysPresent) {
    // Builds the ini straight from raw lines and returns how many lookups the read made. No entry
    // names a known kind, so no record is created and only the list scan is counted.
    auto lookups = [](const std::string& count) {
        SkinIniFile ini(SplitLines("[SKINOBJECTS]\ncount=" + count + "\n0=a:nokind\n7=b\n3=c:nokind\n"
                                   "[SKINCONTROLS]\ncount=" + count + "\n5=d:nokind\n"));
        TSkinData data;
        data.ReadDescription(ini);
        EXPECT_TRUE(data.ObjectRecords().empty());
        return ini.Lookups();
    };
    EXPECT_EQ(lookups("1000000"), lookups("8"));
}

// The object list uses the largest int count. The control list gives the same limit in $
// hexadecimal form.
TEST(SkinDescription, AListsHugeCountReadsTheRecordsPresentInKeyOrder) {
    TSkinData data;
    Read(data,
         "[SKINOBJECTS]\ncount=2147483647\n2147483646=last:caption\n12=twelve:button\n"
         "012=padded:caption\n 0 =first:userobject\n0=again:caption\n-1=minus:caption\n"
         "[SKINCONTROLS]\ncount=$7FFFFFFF\n100000=late:panel\n3=early:button\n"
         "[SKINOBJECTS]\n1=second section:caption\n");
    // Keys in number order, the first of a name, written as the lookup of the number
    // spells it (blanks around a key do not count, leading zeros and signs do).
    ASSERT_EQ(data.ObjectRecords().size(), 3u);
    EXPECT_EQ(data.ObjectRecord(0)->SectionName, "first");
    EXPECT_EQ(data.ObjectRecord(1)->SectionName, "twelve");
    EXPECT_EQ(data.ObjectRecord(2)->SectionName, "last");
    // Keys 100000 and 3 are both below the count, and they come back in number order, not file
    // order.
    ASSERT_EQ(data.ControlRecords().size(), 2u);
    EXPECT_EQ(data.ControlRecord(0)->SectionName, "early");
    EXPECT_EQ(data.ControlRecord(1)->SectionName, "late");
}

// Entries 0 and 2 both name section button, so both give records.
TEST(SkinDescription, FindControlRecordIsExactAndFindsTheFirst) {
    TSkinData data;
    Read(data,
         "[SKINCONTROLS]\ncount=4\n0=button:button\n1=panel:panel\n2=button:button\n3=box:nokind\n"
         "[button]\nskinrect=0,0,60,25\nrighttoppoint=24,13\n");
    ASSERT_EQ(data.ControlRecords().size(), 3u);
    // The lookup is case-sensitive and returns the lower index when a name repeats.
    EXPECT_EQ(data.FindControlRecord("button"), 0);
    EXPECT_EQ(data.FindControlRecord("Button"), -1);
    EXPECT_EQ(data.FindControlRecord("panel"), 1);
    EXPECT_EQ(data.FindControlRecord("box"), -1);
    // The list holds three records after box is dropped. Both 3 and -1 fall outside it and give
    // null instead of failing.
    EXPECT_EQ(data.ControlRecord(3), nullptr);
    EXPECT_EQ(data.ControlRecord(-1), nullptr);
    // A record whose section is missing gets every default.
    auto* panel = dynamic_cast<const TDataSkinPanelControl*>(data.ControlRecord(1));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->pictureindex, -1);
    EXPECT_EQ(panel->bgpictureindex, -1);
    EXPECT_EQ(panel->alignment, taCenter);
    EXPECT_EQ(panel->font.fontname, "Arial");
}

// Each record reads the keys it shares with its parent kind as well as its own. The lbl entry has
// no section at all.
TEST(SkinDescription, ControlRecordsReadParentKeysFirst) {
    TSkinData data;
    Read(data,
         "[SKINCONTROLS]\ncount=4\n0=lb:checklistbox\n1=ud:updown\n2=lbl:stdlabel\n3=mb:menubutton\n"
         "[lb]\npictureindex=4\nclientrect=2,2,50,50\nitemrect=0,0,40,21\ncheckimagerect=1,1,14,14\n"
         "[ud]\nlefttoppoint=3,3\nclientrect=1,1,5,5\nupbuttonrect=0,0,9,9\n"
         "[mb]\nskinrect=0,0,70,25\ndisabledfontcolor=8421504\ntrackbuttonrect=55,0,70,25\n");
    auto* lb = dynamic_cast<const TDataSkinCheckListBox*>(data.ControlRecord(0));
    ASSERT_NE(lb, nullptr);
    EXPECT_EQ(lb->pictureindex, 4);
    EXPECT_EQ(lb->clientrect, TRect(2, 2, 50, 50));
    EXPECT_EQ(lb->itemrect, TRect(0, 0, 40, 21));
    EXPECT_EQ(lb->checkimagerect, TRect(1, 1, 14, 14));
    // vscrollbarname has no key in [lb], so this is its default.
    EXPECT_EQ(lb->vscrollbarname, "vscrollbar");
    // An up-down record drops its corner points and client rectangle after reading.
    auto* ud = dynamic_cast<const TDataSkinUpDownControl*>(data.ControlRecord(1));
    ASSERT_NE(ud, nullptr);
    EXPECT_EQ(ud->lefttoppoint, TPoint());
    EXPECT_EQ(ud->clientrect, TRect());
    EXPECT_EQ(ud->upbuttonrect, TRect(0, 0, 9, 9));
    auto* lbl = dynamic_cast<const TDataSkinStdLabelControl*>(data.ControlRecord(2));
    ASSERT_NE(lbl, nullptr);
    // The default for a label with no section.
    EXPECT_EQ(lbl->activefontcolor, 16711680);
    auto* mb = dynamic_cast<const TDataSkinMenuButtonControl*>(data.ControlRecord(3));
    ASSERT_NE(mb, nullptr);
    // skinrect is a parent key here too. The other two keys are the menu button's own.
    EXPECT_EQ(mb->skinrect, TRect(0, 0, 70, 25));
    EXPECT_EQ(mb->disabledfontcolor, 8421504);
    EXPECT_EQ(mb->trackbuttonrect, TRect(55, 0, 70, 25));
}

// Each corner coordinate is clamped into the client rectangle 5..157 by 24..135. For example,
// righttoppoint 160,3 becomes 157,24, and leftbottompoint 1,139 becomes 5,135. A coordinate
// already inside, such as lefttoppoint's y of 30, stays.
TEST(SkinDescription, FormInfoCornerPointsMoveIntoTheClientRect) {
    TSkinData data;
    Read(data,
         "[FORMINFO]\nlefttoppoint=2,30\nrighttoppoint=160,3\nleftbottompoint=1,139\n"
         "rightbottompoint=161,138\nclientrect=5,24,157,135\ninactiveeffect=iegrayscale\n");
    const TFormInfo& f = data.FormInfo();
    EXPECT_EQ(f.lefttoppoint, TPoint(5, 30));
    EXPECT_EQ(f.righttoppoint, TPoint(157, 24));
    EXPECT_EQ(f.leftbottompoint, TPoint(5, 135));
    EXPECT_EQ(f.rightbottompoint, TPoint(157, 135));
    EXPECT_EQ(f.inactiveeffect, ieGrayscale);
    // No key for bgpictureindex, so its default of -1 applies.
    EXPECT_EQ(f.bgpictureindex, -1);

    // All four points 0,0: right-bottom equals left-top, nothing moves.
    Read(data, "[FORMINFO]\nclientrect=5,24,157,135\n");
    // Reading into the same data again leaves nothing from the first read. Both the points and
    // inactiveeffect return to their defaults.
    EXPECT_EQ(data.FormInfo().lefttoppoint, TPoint());
    EXPECT_EQ(data.FormInfo().rightbottompoint, TPoint());
    EXPECT_EQ(data.FormInfo().inactiveeffect, ieBrightness);
}

// One empty field in a rectangle makes ReadDescription throw SkinConvertError rather than skip the
// key or use a default.
TEST(SkinDescription, EmptyNumberFieldAbortsTheRead) {
    TSkinData data;
    EXPECT_THROW(Read(data, "[SKINCONTROLS]\ncount=1\n0=b:button\n[b]\nskinrect=0,,5,5\n"),
                 SkinConvertError);
}

TEST(SkinDescription, PopupAndHintWindowRecords) {
    TSkinData data;
    Read(data,
         "[POPUPWINDOW]\nwindowpictureindex=1\nitemsrect=2,2,86,78\nscrollmarkercolor=255\n"
         "[HINTWINDOW]\nfontname=Tahoma\nfontheight=13\nfontstyle=fsbold\n");
    EXPECT_EQ(data.PopupWindowRecord().windowpictureindex, 1);
    // Keys missing from [POPUPWINDOW] keep their -1 default next to the ones that are read.
    EXPECT_EQ(data.PopupWindowRecord().maskpictureindex, -1);
    EXPECT_EQ(data.PopupWindowRecord().itemsrect, TRect(2, 2, 86, 78));
    EXPECT_EQ(data.PopupWindowRecord().scrollmarkercolor, 255);
    EXPECT_EQ(data.HintWindowRecord().fontname, "Tahoma");
    EXPECT_EQ(data.HintWindowRecord().fontheight, 13);
    EXPECT_TRUE(data.HintWindowRecord().fontstyle.bold);
    data.ClearSkin();
    EXPECT_EQ(data.PopupWindowRecord().windowpictureindex, -1);
    EXPECT_EQ(data.HintWindowRecord().fontname, "Tahoma");  // only the index is reset
}

// The owner is listed second among the forms, yet it is sent to first and not a second time. The
// rest follow in the order Forms returns them.
TEST(SkinNotices, OwnerFirstThenEveryOtherFormInOrder) {
    int owner = 0, other1 = 0, other2 = 0;
    skintest::RecordingSink sink;
    sink.owner = &owner;
    sink.forms = {&other1, &owner, &other2};
    TSkinData data;
    data.SetNoticeSink(&sink);
    data.NotifySkinForms(WM_SKIN_CHANGED);
    ASSERT_EQ(sink.sent.size(), 3u);
    EXPECT_EQ(sink.sent[0].form, &owner);
    EXPECT_EQ(sink.sent[1].form, &other1);
    EXPECT_EQ(sink.sent[2].form, &other2);
    // Every notice carries the same message, the sending TSkinData and an lParam of 1000.
    for (const auto& n : sink.sent) {
        EXPECT_EQ(n.message, 1226u);
        EXPECT_EQ(n.skin, &data);
        EXPECT_EQ(n.lParam, 1000);
    }
    // An owner that is not a form sends nothing.
    sink.owner = nullptr;
    sink.sent.clear();
    data.NotifySkinForms(WM_SKIN_CHANGING);
    // Other forms are still listed, so a null owner suppresses the whole round and not just the
    // owner's notice.
    EXPECT_TRUE(sink.sent.empty());
}
