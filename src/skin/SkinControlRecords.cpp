/*
 * Fills each control record from its own section of the skin ini. Every ReadFrom first calls its
 * base class's ReadFrom, so shared keys such as the picture indices, skinrect and the corner
 * points are set before the derived keys. It then opens a SkinSectionReader on SectionName and
 * reads its own keys by name with the defaults given here. Each field named is assigned on every
 * call, so calling ReadFrom again refreshes the whole record.
 */
#include "skin/SkinControlRecords.h"

namespace skin {

// The Arial and 14 fallbacks equal the field initializers, so a section without font keys leaves
// the group as it was built; fontstyle and fontcolor use the reader's own defaults.
void TSkinFontGroup::ReadFrom(const SkinSectionReader& r) {
    fontname = r.String("fontname", "Arial");
    fontheight = r.Integer("fontheight", 14);
    fontstyle = r.FontStyle("fontstyle");
    fontcolor = r.Color("fontcolor");
}

// The -1 fallbacks match the header initializers, so a missing key reads the same as a record that
// was never read.
void TDataSkinControl::ReadFrom(const SkinIniFile& ini) {
    // Each override builds its own reader on the same section, and the reader lives only for that
    // call.
    SkinSectionReader r(ini, SectionName);
    pictureindex = r.Integer("pictureindex", -1);
    maskpictureindex = r.Integer("maskpictureindex", -1);
    skinrect = r.Rect("skinrect");
}

// The base keys come first, so every custom control also gets pictureindex, maskpictureindex and
// skinrect.
void TDataSkinCustomControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    lefttoppoint = r.Point("lefttoppoint");
    righttoppoint = r.Point("righttoppoint");
    leftbottompoint = r.Point("leftbottompoint");
    rightbottompoint = r.Point("rightbottompoint");
    clientrect = r.Rect("clientrect");
}

// The four font keys come through the shared group reader; the state colours and rects for active,
// down and disabled follow, and then the morph settings.
void TDataSkinButtonControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinCustomControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    font.ReadFrom(r);
    activefontcolor = r.Color("activefontcolor");
    downfontcolor = r.Color("downfontcolor");
    disabledfontcolor = r.Color("disabledfontcolor");
    activeskinrect = r.Rect("activeskinrect");
    downskinrect = r.Rect("downskinrect");
    disabledskinrect = r.Rect("disabledskinrect");
    morphing = r.Boolean("morphing");
    morphkind = r.MorphKind("morphkind");
}

// A menu button reads every button key and then only trackbuttonrect, through a temporary reader.
void TDataSkinMenuButtonControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinButtonControl::ReadFrom(ini);
    trackbuttonrect = SkinSectionReader(ini, SectionName).Rect("trackbuttonrect");
}

// bgpictureindex falls back to -1 like the other picture indices; the alignment key is read
// through the reader's Alignment.
void TDataSkinPanelControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinCustomControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    bgpictureindex = r.Integer("bgpictureindex", -1);
    captionrect = r.Rect("captionrect");
    rollupmarkerrect = r.Rect("rollupmarkerrect");
    restoremarkerrect = r.Rect("restoremarkerrect");
    alignment = r.Alignment("alignment");
    font.ReadFrom(r);
    checkimagerect = r.Rect("checkimagerect");
    uncheckimagerect = r.Rect("uncheckimagerect");
}

// Keys are looked up by name, so the order of the lines in the ini does not matter; captionrect
// and the font are read after all the button rects.
void TDataSkinExPanelControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinCustomControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    rollhskinrect = r.Rect("rollhskinrect");
    rollvskinrect = r.Rect("rollvskinrect");
    rollleftoffset = r.Integer("rollleftoffset");
    rollrightoffset = r.Integer("rollrightoffset");
    rolltopoffset = r.Integer("rolltopoffset");
    rollbottomoffset = r.Integer("rollbottomoffset");
    rollvcaptionrect = r.Rect("rollvcaptionrect");
    rollhcaptionrect = r.Rect("rollhcaptionrect");
    closebuttonrect = r.Rect("closebuttonrect");
    closebuttonactiverect = r.Rect("closebuttonactiverect");
    closebuttondownrect = r.Rect("closebuttondownrect");
    hrollbuttonrect = r.Rect("hrollbuttonrect");
    hrollbuttonactiverect = r.Rect("hrollbuttonactiverect");
    hrollbuttondownrect = r.Rect("hrollbuttondownrect");
    hrestorebuttonrect = r.Rect("hrestorebuttonrect");
    hrestorebuttonactiverect = r.Rect("hrestorebuttonactiverect");
    hrestorebuttondownrect = r.Rect("hrestorebuttondownrect");
    vrollbuttonrect = r.Rect("vrollbuttonrect");
    vrollbuttonactiverect = r.Rect("vrollbuttonactiverect");
    vrollbuttondownrect = r.Rect("vrollbuttondownrect");
    vrestorebuttonrect = r.Rect("vrestorebuttonrect");
    vrestorebuttonactiverect = r.Rect("vrestorebuttonactiverect");
    vrestorebuttondownrect = r.Rect("vrestorebuttondownrect");
    captionrect = r.Rect("captionrect");
    font.ReadFrom(r);
}

// The "unenabled" key names are used exactly as spelled, and the fields keep the same spelling.
void TDataSkinCheckRadioControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinCustomControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    font.ReadFrom(r);
    activefontcolor = r.Color("activefontcolor");
    unenabledfontcolor = r.Color("unenabledfontcolor");
    framefontcolor = r.Color("framefontcolor");
    activeskinrect = r.Rect("activeskinrect");
    checkimagearea = r.Rect("checkimagearea");
    textarea = r.Rect("textarea");
    checkimagerect = r.Rect("checkimagerect");
    uncheckimagerect = r.Rect("uncheckimagerect");
    activecheckimagerect = r.Rect("activecheckimagerect");
    activeuncheckimagerect = r.Rect("activeuncheckimagerect");
    unenabledcheckimagerect = r.Rect("unenabledcheckimagerect");
    unenableduncheckimagerect = r.Rect("unenableduncheckimagerect");
    morphing = r.Boolean("morphing");
    morphkind = r.MorphKind("morphkind");
}

// listboxname has no fallback argument here, unlike the list box's scrollbar names.
void TDataSkinComboBox::ReadFrom(const SkinIniFile& ini) {
    TDataSkinCustomControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    itemrect = r.Rect("itemrect");
    focusitemrect = r.Rect("focusitemrect");
    itemleftoffset = r.Integer("itemleftoffset");
    itemrightoffset = r.Integer("itemrightoffset");
    itemtextrect = r.Rect("itemtextrect");
    font.ReadFrom(r);
    focusfontcolor = r.Color("focusfontcolor");
    listboxname = r.String("listboxname");
    buttonrect = r.Rect("buttonrect");
    activebuttonrect = r.Rect("activebuttonrect");
    downbuttonrect = r.Rect("downbuttonrect");
    unenabledbuttonrect = r.Rect("unenabledbuttonrect");
}

// The caption font is read key by key because its keys carry a "caption" prefix that
// TSkinFontGroup does not read. The Arial and 14 fallbacks mirror the group, and the scrollbar
// names fall back to the same strings as their initializers.
void TDataSkinListBox::ReadFrom(const SkinIniFile& ini) {
    TDataSkinCustomControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    itemrect = r.Rect("itemrect");
    activeitemrect = r.Rect("activeitemrect");
    focusitemrect = r.Rect("focusitemrect");
    itemleftoffset = r.Integer("itemleftoffset");
    itemrightoffset = r.Integer("itemrightoffset");
    itemtextrect = r.Rect("itemtextrect");
    font.ReadFrom(r);
    activefontcolor = r.Color("activefontcolor");
    focusfontcolor = r.Color("focusfontcolor");
    captionrect = r.Rect("captionrect");
    captionfontname = r.String("captionfontname", "Arial");
    captionfontheight = r.Integer("captionfontheight", 14);
    captionfontstyle = r.FontStyle("captionfontstyle");
    captionfontcolor = r.Color("captionfontcolor");
    upbuttonrect = r.Rect("upbuttonrect");
    activeupbuttonrect = r.Rect("activeupbuttonrect");
    downupbuttonrect = r.Rect("downupbuttonrect");
    downbuttonrect = r.Rect("downbuttonrect");
    activedownbuttonrect = r.Rect("activedownbuttonrect");
    downdownbuttonrect = r.Rect("downdownbuttonrect");
    checkbuttonrect = r.Rect("checkbuttonrect");
    activecheckbuttonrect = r.Rect("activecheckbuttonrect");
    downcheckbuttonrect = r.Rect("downcheckbuttonrect");
    vscrollbarname = r.String("vscrollbarname", "vscrollbar");
    hscrollbarname = r.String("hscrollbarname", "hscrollbar");
    bothhscrollbarname = r.String("bothhscrollbarname", "bothhscrollbar");
}

// A check list box gets every list box key first, then its three check rects.
void TDataSkinCheckListBox::ReadFrom(const SkinIniFile& ini) {
    TDataSkinListBox::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    itemcheckrect = r.Rect("itemcheckrect");
    checkimagerect = r.Rect("checkimagerect");
    uncheckimagerect = r.Rect("uncheckimagerect");
}

// The thumb offsets fall back to the reader's integer default, as the other offsets do.
void TDataSkinScrollBarControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinCustomControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    trackarea = r.Rect("trackarea");
    upbuttonrect = r.Rect("upbuttonrect");
    activeupbuttonrect = r.Rect("activeupbuttonrect");
    downupbuttonrect = r.Rect("downupbuttonrect");
    downbuttonrect = r.Rect("downbuttonrect");
    activedownbuttonrect = r.Rect("activedownbuttonrect");
    downdownbuttonrect = r.Rect("downdownbuttonrect");
    thumbrect = r.Rect("thumbrect");
    activethumbrect = r.Rect("activethumbrect");
    downthumbrect = r.Rect("downthumbrect");
    thumboffset1 = r.Integer("thumboffset1");
    thumboffset2 = r.Integer("thumboffset2");
    glyphrect = r.Rect("glyphrect");
    activeglyphrect = r.Rect("activeglyphrect");
    downglyphrect = r.Rect("downglyphrect");
}

// A scroll box adds only bgpictureindex to the custom-control keys.
void TDataSkinScrollBoxControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinCustomControl::ReadFrom(ini);
    bgpictureindex = SkinSectionReader(ini, SectionName).Integer("bgpictureindex", -1);
}

// The edit's button rects are read here, so the memo below inherits them too.
void TDataSkinEditControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinCustomControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    activeskinrect = r.Rect("activeskinrect");
    font.ReadFrom(r);
    disabledfontcolor = r.Color("disabledfontcolor");
    activefontcolor = r.Color("activefontcolor");
    buttonrect = r.Rect("buttonrect");
    activebuttonrect = r.Rect("activebuttonrect");
    downbuttonrect = r.Rect("downbuttonrect");
    unenabledbuttonrect = r.Rect("unenabledbuttonrect");
}

// A memo reads the whole edit record first, then the two background colours.
void TDataSkinMemoControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinEditControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    bgcolor = r.Color("bgcolor");
    activebgcolor = r.Color("activebgcolor");
}

// This record derives from TDataSkinControl directly, so no corner points or client rect are read;
// the button fields hold strings from the section, not rects.
void TDataSkinMainMenuBar::ReadFrom(const SkinIniFile& ini) {
    TDataSkinControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    itemsrect = r.Rect("itemsrect");
    menubaritem = r.String("menubaritem");
    closebutton = r.String("closebutton");
    minbutton = r.String("minbutton");
    maxbutton = r.String("maxbutton");
    sysmenubutton = r.String("sysmenubutton");
    trackmarkcolor = r.Color("trackmarkcolor");
    trackmarkactivecolor = r.Color("trackmarkactivecolor");
}

}  // namespace skin
