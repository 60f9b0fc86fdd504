/*
 * Fills the window-frame record and the popup and hint window records from their sections, one
 * SkinSectionReader call per field in a fixed order. Picture indexes are read with a default of
 * -1, and the hint font with Arial and 14, the same values as the field initializers. Only
 * TFormInfo::ReadFrom post-processes its values: it ends by calling AdjustCornerPoints, so the
 * corner points it stores are already clamped against clientrect. The popup and hint readers store
 * their corner points as read.
 */
#include "skin/SkinFormRecords.h"

#include <algorithm>

namespace skin {

void TFormInfo::ReadFrom(const SkinIniFile& ini) {
    SkinSectionReader r(ini, "FORMINFO");
    lefttoppoint = r.Point("lefttoppoint");
    righttoppoint = r.Point("righttoppoint");
    leftbottompoint = r.Point("leftbottompoint");
    rightbottompoint = r.Point("rightbottompoint");
    clientrect = r.Rect("clientrect");
    bgpictureindex = r.Integer("bgpictureindex", -1);
    leftstretch = r.Boolean("leftstretch");
    rightstretch = r.Boolean("rightstretch");
    topstretch = r.Boolean("topstretch");
    bottomstretch = r.Boolean("bottomstretch");
    maskrectarea = r.Rect("maskrectarea");
    hittestlefttoppoint = r.Point("hittestlefttoppoint");
    hittestrighttoppoint = r.Point("hittestrighttoppoint");
    hittestleftbottompoint = r.Point("hittestleftbottompoint");
    hittestrightbottompoint = r.Point("hittestrightbottompoint");
    buttonsrect = r.Rect("buttonsrect");
    captionrect = r.Rect("captionrect");
    buttonsoffset = r.Integer("buttonsoffset");
    buttonsinleft = r.Boolean("buttonsinleft");
    mainmenupopupup = r.Boolean("mainmenupopupup");
    borderwidth = r.Integer("borderwidth");
    autorenderinginactiveimage = r.Boolean("autorenderinginactiveimage");
    // Read as raw text through the file itself, with an empty default, and handed to
    // ParseInactiveEffect.
    inactiveeffect = ParseInactiveEffect(ini.ReadString("FORMINFO", "inactiveeffect", ""));
    // Must come after clientrect and the four corners are read, since the clamping uses all five.
    AdjustCornerPoints(*this);
}

void AdjustCornerPoints(TFormInfo& info) {
    // When right-bottom shares an x or a y with left-top, e.g. (10,5) and (10,40), all four points
    // are left exactly as read.
    if (info.rightbottompoint.X == info.lefttoppoint.X ||
        info.rightbottompoint.Y == info.lefttoppoint.Y)
        return;
    const TRect& c = info.clientrect;
    // With clientrect Left 8, Top 20, Right 100, Bottom 90, a left-top of (4,30) gets X 8, and a
    // right-top of (120,10) gets X 100 here and Y 20 two lines down.
    for (TPoint* p : {&info.lefttoppoint, &info.leftbottompoint}) p->X = std::max(p->X, c.Left);
    for (TPoint* p : {&info.righttoppoint, &info.rightbottompoint}) p->X = std::min(p->X, c.Right);
    // Top points are pushed down to c.Top at least, bottom points pulled up to c.Bottom at most; a
    // point already inside keeps its value.
    for (TPoint* p : {&info.lefttoppoint, &info.righttoppoint}) p->Y = std::max(p->Y, c.Top);
    for (TPoint* p : {&info.leftbottompoint, &info.rightbottompoint})
        p->Y = std::min(p->Y, c.Bottom);
}

void TDataSkinPopupWindow::ReadFrom(const SkinIniFile& ini) {
    SkinSectionReader r(ini, "POPUPWINDOW");
    // No clamping follows for this record, unlike FORMINFO.
    windowpictureindex = r.Integer("windowpictureindex", -1);
    maskpictureindex = r.Integer("maskpictureindex", -1);
    lefttoppoint = r.Point("lefttoppoint");
    righttoppoint = r.Point("righttoppoint");
    leftbottompoint = r.Point("leftbottompoint");
    rightbottompoint = r.Point("rightbottompoint");
    itemsrect = r.Rect("itemsrect");
    scrollmarkercolor = r.Color("scrollmarkercolor");
    scrollmarkeractivecolor = r.Color("scrollmarkeractivecolor");
}

void TDataSkinHintWindow::ReadFrom(const SkinIniFile& ini) {
    SkinSectionReader r(ini, "HINTWINDOW");
    windowpictureindex = r.Integer("windowpictureindex", -1);
    maskpictureindex = r.Integer("maskpictureindex", -1);
    lefttoppoint = r.Point("lefttoppoint");
    righttoppoint = r.Point("righttoppoint");
    leftbottompoint = r.Point("leftbottompoint");
    rightbottompoint = r.Point("rightbottompoint");
    clientrect = r.Rect("clientrect");
    fontname = r.String("fontname", "Arial");
    fontheight = r.Integer("fontheight", 14);
    fontstyle = r.FontStyle("fontstyle");
    fontcolor = r.Color("fontcolor");
}

}  // namespace skin
