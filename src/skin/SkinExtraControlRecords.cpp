/*
 * Fills the records of the control kinds that no window shows, in the same way as the other
 * records: the base's ReadFrom first, then the record's own keys from SectionName through a
 * SkinSectionReader. Several records here call TDataSkinControl::ReadFrom rather than the
 * custom-control version, so they skip the shared corner and client keys. The tab record reads
 * those keys itself.
 */
#include "skin/SkinExtraControlRecords.h"

namespace skin {

void TDataSkinGaugeControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinCustomControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    progressarea = r.Rect("progressarea");
    progressrect = r.Rect("progressrect");
    beginoffset = r.Integer("beginoffset");
    endoffset = r.Integer("endoffset");
    vertical = r.Boolean("vertical");
    font.ReadFrom(r);
}

void TDataSkinTrackBarControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinCustomControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    trackarea = r.Rect("trackarea");
    buttonrect = r.Rect("buttonrect");
    activebuttonrect = r.Rect("activebuttonrect");
    vertical = r.Boolean("vertical");
}

void TDataSkinLabelControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinCustomControl::ReadFrom(ini);
    // A label reads only the font group, through a temporary reader, on top of the custom-control
    // keys.
    font.ReadFrom(SkinSectionReader(ini, SectionName));
}

void TDataSkinStdLabelControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    font.ReadFrom(r);
    // Unlike every other colour key in these records, activefontcolor has an explicit fallback
    // here.
    activefontcolor = r.Color("activefontcolor", 16711680);
}

void TDataSkinUpDownControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinCustomControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    upbuttonrect = r.Rect("upbuttonrect");
    activeupbuttonrect = r.Rect("activeupbuttonrect");
    downupbuttonrect = r.Rect("downupbuttonrect");
    downbuttonrect = r.Rect("downbuttonrect");
    activedownbuttonrect = r.Rect("activedownbuttonrect");
    downdownbuttonrect = r.Rect("downdownbuttonrect");
    // The custom-control keys were just read by the base and are zeroed here, so any corner points
    // or client rect in the section are discarded.
    lefttoppoint = righttoppoint = leftbottompoint = rightbottompoint = TPoint{};
    clientrect = TRect{};
}

// Only the base keys are read first, so a grid gets no corner points from
// TDataSkinControl::ReadFrom.
void TDataSkinGridControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    fixedcellrect = r.Rect("fixedcellrect");
    selectcellrect = r.Rect("selectcellrect");
    focuscellrect = r.Rect("focuscellrect");
    fixedcellleftoffset = r.Integer("fixedcellleftoffset");
    fixedcellrightoffset = r.Integer("fixedcellrightoffset");
    fixedcelltextrect = r.Rect("fixedcelltextrect");
    cellleftoffset = r.Integer("cellleftoffset");
    cellrightoffset = r.Integer("cellrightoffset");
    celltextrect = r.Rect("celltextrect");
    linescolor = r.Color("linescolor");
    bgcolor = r.Color("bgcolor");
    font.ReadFrom(r);
    selectfontcolor = r.Color("selectfontcolor");
    focusfontcolor = r.Color("focusfontcolor");
    // The fixed-cell font is read key by key because of its "fixed" prefix, with the same Arial
    // and 14 fallbacks as the group.
    fixedfontname = r.String("fixedfontname", "Arial");
    fixedfontheight = r.Integer("fixedfontheight", 14);
    fixedfontstyle = r.FontStyle("fixedfontstyle");
    fixedfontcolor = r.Color("fixedfontcolor");
}

// The tab record reads clientrect and the four corner points itself, because only
// TDataSkinControl::ReadFrom runs before it.
void TDataSkinTabControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    tabrect = r.Rect("tabrect");
    activetabrect = r.Rect("activetabrect");
    focustabrect = r.Rect("focustabrect");
    mouseintabrect = r.Rect("mouseintabrect");
    clientrect = r.Rect("clientrect");
    bgpictureindex = r.Integer("bgpictureindex", -1);
    lefttoppoint = r.Point("lefttoppoint");
    righttoppoint = r.Point("righttoppoint");
    leftbottompoint = r.Point("leftbottompoint");
    rightbottompoint = r.Point("rightbottompoint");
    tableftoffset = r.Integer("tableftoffset");
    tabrightoffset = r.Integer("tabrightoffset");
    tabsbgrect = r.Rect("tabsbgrect");
    font.ReadFrom(r);
    activefontcolor = r.Color("activefontcolor");
    focusfontcolor = r.Color("focusfontcolor");
    mouseinfontcolor = r.Color("mouseinfontcolor");
    updown = r.String("updown");
}

// The control bar adds itemrect and a background picture index with a -1 fallback.
void TDataSkinControlBar::ReadFrom(const SkinIniFile& ini) {
    TDataSkinCustomControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    itemrect = r.Rect("itemrect");
    bgpictureindex = r.Integer("bgpictureindex", -1);
}

// A spin edit reads the font group before its six up and down button rects.
void TDataSkinSpinEditControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinCustomControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    font.ReadFrom(r);
    upbuttonrect = r.Rect("upbuttonrect");
    activeupbuttonrect = r.Rect("activeupbuttonrect");
    downupbuttonrect = r.Rect("downupbuttonrect");
    downbuttonrect = r.Rect("downbuttonrect");
    activedownbuttonrect = r.Rect("activedownbuttonrect");
    downdownbuttonrect = r.Rect("downdownbuttonrect");
}

// The text view record adds the font group and one background colour to the base keys.
void TDataSkinTextViewControl::ReadFrom(const SkinIniFile& ini) {
    TDataSkinControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    font.ReadFrom(r);
    bgcolor = r.Color("bgcolor");
}

void TDataSkinBevel::ReadFrom(const SkinIniFile& ini) {
    TDataSkinControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    lightcolor = r.Color("lightcolor");
    darkcolor = r.Color("darkcolor");
}

// The horizontal and vertical ruler and thumb rects are read side by side, followed by edgesize
// and the points colour.
void TDataSkinSlider::ReadFrom(const SkinIniFile& ini) {
    TDataSkinControl::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    bgcolor = r.Color("bgcolor");
    hrulerrect = r.Rect("hrulerrect");
    hthumbrect = r.Rect("hthumbrect");
    vrulerrect = r.Rect("vrulerrect");
    vthumbrect = r.Rect("vthumbrect");
    edgesize = r.Integer("edgesize");
    pointscolor = r.Color("pointscolor");
}

}  // namespace skin
