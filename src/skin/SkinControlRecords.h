/*
 * Declares the record hierarchy. TDataSkinControl holds the section name and picture fields, and
 * TDataSkinCustomControl adds the four corner points and the client rect. The concrete records
 * derive from one of those two, and some derive through another record, such as a menu button from
 * a button, a check list box from a list box and a memo from an edit. Each class inherits its base
 * constructor, so a record is built from its section name alone and gets its values only when
 * ReadFrom is called. The field initializers are the values a record holds before its first read.
 */
#pragma once
// Records of [SKINCONTROLS] for the controls Velmora's windows show. Each record reads
// its parent's keys first, then its own, from the section named after it; fields are
// named after their keys. The kinds no window shows are in SkinExtraControlRecords.h.

#include <memory>
#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/Geometry.h"
#include "skin/SkinIniFile.h"
#include "skin/SkinValues.h"

namespace skin {

// "fontname" "Arial", "fontheight" 14, "fontstyle", "fontcolor": read together by many records.
struct TSkinFontGroup {
    // These defaults equal ReadFrom's fallbacks.
    std::string fontname = "Arial";
    int fontheight = 14;
    TFontStyles fontstyle;
    TColor fontcolor = 0;

    // It takes the enclosing record's reader, so the unprefixed font keys come from that record's
    // section.
    void ReadFrom(const SkinSectionReader& r);
};

class TDataSkinControl {
public:
    // The name is both the key used to create the record and the section that every ReadFrom
    // override reads from.
    explicit TDataSkinControl(std::string sectionName) : SectionName(std::move(sectionName)) {}
    virtual ~TDataSkinControl() = default;
    // This is virtual so that a base pointer from CreateControlRecord reads the full derived
    // record; each override must call its base's ReadFrom first.
    virtual void ReadFrom(const SkinIniFile& ini);

    // This field is public and mutable, and a changed value redirects the next ReadFrom to another
    // section.
    std::string SectionName;
    // These hold -1 until read, the same value ReadFrom uses for a missing key.
    int pictureindex = -1;
    int maskpictureindex = -1;
    TRect skinrect;
};

class TDataSkinCustomControl : public TDataSkinControl {
public:
    using TDataSkinControl::TDataSkinControl;
    void ReadFrom(const SkinIniFile& ini) override;

    // These are default-constructed points until ReadFrom sets them.
    TPoint lefttoppoint, righttoppoint, leftbottompoint, rightbottompoint;
    TRect clientrect;
};

class TDataSkinButtonControl : public TDataSkinCustomControl {
public:
    using TDataSkinCustomControl::TDataSkinCustomControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TSkinFontGroup font;  // fontname, fontheight, fontstyle, fontcolor
    TColor activefontcolor = 0, downfontcolor = 0, disabledfontcolor = 0;
    TRect activeskinrect, downskinrect, disabledskinrect;
    bool morphing = false;
    // This holds mkDefault until ReadFrom assigns the reader's value.
    TMorphKind morphkind = mkDefault;
};

class TDataSkinMenuButtonControl : public TDataSkinButtonControl {
public:
    using TDataSkinButtonControl::TDataSkinButtonControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TRect trackbuttonrect;
};

class TDataSkinPanelControl : public TDataSkinCustomControl {
public:
    using TDataSkinCustomControl::TDataSkinCustomControl;
    void ReadFrom(const SkinIniFile& ini) override;

    int bgpictureindex = -1;
    TRect captionrect, rollupmarkerrect, restoremarkerrect;
    // This holds taCenter only until the first read, which assigns the reader's Alignment result.
    TAlignment alignment = taCenter;
    TSkinFontGroup font;
    TRect checkimagerect, uncheckimagerect;
};

class TDataSkinExPanelControl : public TDataSkinCustomControl {
public:
    using TDataSkinCustomControl::TDataSkinCustomControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TRect rollhskinrect, rollvskinrect;
    int rollleftoffset = 0, rollrightoffset = 0, rolltopoffset = 0, rollbottomoffset = 0;
    TRect rollvcaptionrect, rollhcaptionrect;
    TRect closebuttonrect, closebuttonactiverect, closebuttondownrect;
    TRect hrollbuttonrect, hrollbuttonactiverect, hrollbuttondownrect;
    TRect hrestorebuttonrect, hrestorebuttonactiverect, hrestorebuttondownrect;
    TRect vrollbuttonrect, vrollbuttonactiverect, vrollbuttondownrect;
    TRect vrestorebuttonrect, vrestorebuttonactiverect, vrestorebuttondownrect;
    TRect captionrect;
    TSkinFontGroup font;
};

class TDataSkinCheckRadioControl : public TDataSkinCustomControl {
public:
    using TDataSkinCustomControl::TDataSkinCustomControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TSkinFontGroup font;
    TColor activefontcolor = 0, unenabledfontcolor = 0, framefontcolor = 0;
    TRect activeskinrect, checkimagearea, textarea, checkimagerect, uncheckimagerect,
        activecheckimagerect, activeuncheckimagerect, unenabledcheckimagerect,
        unenableduncheckimagerect;
    bool morphing = false;
    TMorphKind morphkind = mkDefault;
};

class TDataSkinComboBox : public TDataSkinCustomControl {
public:
    using TDataSkinCustomControl::TDataSkinCustomControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TRect itemrect, focusitemrect;
    int itemleftoffset = 0, itemrightoffset = 0;
    TRect itemtextrect;
    TSkinFontGroup font;
    TColor focusfontcolor = 0;
    // This stays empty until read.
    std::string listboxname;
    TRect buttonrect, activebuttonrect, downbuttonrect, unenabledbuttonrect;
};

class TDataSkinListBox : public TDataSkinCustomControl {
public:
    using TDataSkinCustomControl::TDataSkinCustomControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TRect itemrect, activeitemrect, focusitemrect;
    int itemleftoffset = 0, itemrightoffset = 0;
    TRect itemtextrect;
    TSkinFontGroup font;
    TColor activefontcolor = 0, focusfontcolor = 0;
    TRect captionrect;
    // These are separate fields rather than a TSkinFontGroup because their keys carry the
    // "caption" prefix.
    std::string captionfontname = "Arial";
    int captionfontheight = 14;
    TFontStyles captionfontstyle;
    TColor captionfontcolor = 0;
    TRect upbuttonrect, activeupbuttonrect, downupbuttonrect, downbuttonrect,
        activedownbuttonrect, downdownbuttonrect, checkbuttonrect, activecheckbuttonrect,
        downcheckbuttonrect;
    // These initializers equal ReadFrom's fallbacks, so an unread record and a section without the
    // keys agree.
    std::string vscrollbarname = "vscrollbar";
    std::string hscrollbarname = "hscrollbar";
    std::string bothhscrollbarname = "bothhscrollbar";
};

class TDataSkinCheckListBox : public TDataSkinListBox {
public:
    using TDataSkinListBox::TDataSkinListBox;
    void ReadFrom(const SkinIniFile& ini) override;

    TRect itemcheckrect, checkimagerect, uncheckimagerect;
};

class TDataSkinScrollBarControl : public TDataSkinCustomControl {
public:
    using TDataSkinCustomControl::TDataSkinCustomControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TRect trackarea, upbuttonrect, activeupbuttonrect, downupbuttonrect, downbuttonrect,
        activedownbuttonrect, downdownbuttonrect, thumbrect, activethumbrect, downthumbrect;
    int thumboffset1 = 0, thumboffset2 = 0;
    TRect glyphrect, activeglyphrect, downglyphrect;
};

class TDataSkinScrollBoxControl : public TDataSkinCustomControl {
public:
    using TDataSkinCustomControl::TDataSkinCustomControl;
    void ReadFrom(const SkinIniFile& ini) override;

    int bgpictureindex = -1;
};

class TDataSkinEditControl : public TDataSkinCustomControl {
public:
    using TDataSkinCustomControl::TDataSkinCustomControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TRect activeskinrect;
    TSkinFontGroup font;
    TColor disabledfontcolor = 0, activefontcolor = 0;
    TRect buttonrect, activebuttonrect, downbuttonrect, unenabledbuttonrect;
};

class TDataSkinMemoControl : public TDataSkinEditControl {
public:
    using TDataSkinEditControl::TDataSkinEditControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TColor bgcolor = 0, activebgcolor = 0;
};

// This record derives from TDataSkinControl directly, so it has no corner points or client rect.
class TDataSkinMainMenuBar : public TDataSkinControl {
public:
    using TDataSkinControl::TDataSkinControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TRect itemsrect;
    std::string menubaritem, closebutton, minbutton, maxbutton, sysmenubutton;
    TColor trackmarkcolor = 0, trackmarkactivecolor = 0;
};

// The record of a control kind ("panel", "button", ...), or nullptr for a kind the
// vocabulary does not know.
std::unique_ptr<TDataSkinControl> CreateControlRecord(std::string_view kind, std::string name);

}  // namespace skin
