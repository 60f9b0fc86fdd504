/*
 * Reads skin object records, each from the section named by its SectionName. A derived record
 * first calls its parent's ReadFrom and then opens its own SkinSectionReader on the same section,
 * so a standard button reads the base object keys, then the button keys, then its own.
 * CreateObjectRecord turns a kind string into a fresh record whose section name is the given name;
 * the kinds with no override here read through their parent's ReadFrom.
 */
#include "skin/SkinObjectRecords.h"

namespace skin {

void TDataUserObject::ReadFrom(const SkinIniFile& ini) {
    // Does not call TDataSkinObject::ReadFrom, so hint, the picture index, morphing and the other
    // base fields keep their initializers.
    skinrect = SkinSectionReader(ini, SectionName).Rect("skinrect");
}

void TDataSkinObject::ReadFrom(const SkinIniFile& ini) {
    SkinSectionReader r(ini, SectionName);
    hint = r.String("hint");
    activepictureindex = r.Integer("activepictureindex", -1);
    skinrectinapicture = r.Boolean("skinrectinapicture");
    skinrect = r.Rect("skinrect");
    activeskinrect = r.Rect("activeskinrect");
    morphing = r.Boolean("morphing");
    morphkind = r.MorphKind("morphkind");
}

void TDataSkinButton::ReadFrom(const SkinIniFile& ini) {
    TDataSkinObject::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    downrect = r.Rect("downrect");
    disableskinrsect = r.Rect("disableskinrsect");
}

void TDataSkinStdButton::ReadFrom(const SkinIniFile& ini) {
    // This chains through TDataSkinButton::ReadFrom, which itself calls TDataSkinObject::ReadFrom,
    // so three levels of keys are read from one section.
    TDataSkinButton::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    // The text default "cmdefault" is handed to ParseStdCommand like any value read from the file.
    command = ParseStdCommand(r.String("command", "cmdefault"));
    restorerect = r.Rect("restorerect");
    restoreactiverect = r.Rect("restoreactiverect");
    restoredownrect = r.Rect("restoredownrect");
    restoreinactiverect = r.Rect("restoreinactiverect");
}

void TDataSkinMenuItem::ReadFrom(const SkinIniFile& ini) {
    TDataSkinObject::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    itemleftoffset = r.Integer("itemleftoffset");
    itemrightoffset = r.Integer("itemrightoffset");
    dividerrect = r.Rect("dividerrect");
    dividerleftoffset = r.Integer("dividerleftoffset");
    dividerrightoffset = r.Integer("dividerrightoffset");
    textrect = r.Rect("textrect");
    fontname = r.String("fontname", "Arial");
    fontheight = r.Integer("fontheight", 14);
    fontstyle = r.FontStyle("fontstyle");
    fontcolor = r.Color("fontcolor");
    activefontcolor = r.Color("activefontcolor");
    unenabledfontcolor = r.Color("unenabledfontcolor");
}

void TDataSkinMainMenuItem::ReadFrom(const SkinIniFile& ini) {
    // TDataSkinMainMenuBarItem has no override, so the "mainmenubaritem" kind is read here.
    TDataSkinObject::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    itemleftoffset = r.Integer("itemleftoffset");
    itemrightoffset = r.Integer("itemrightoffset");
    downrect = r.Rect("downrect");
    textrect = r.Rect("textrect");
    fontname = r.String("fontname", "Arial");
    fontheight = r.Integer("fontheight", 14);
    fontstyle = r.FontStyle("fontstyle");
    fontcolor = r.Color("fontcolor");
    activefontcolor = r.Color("activefontcolor");
    downfontcolor = r.Color("downfontcolor");
    unenabledfontcolor = r.Color("unenabledfontColor");
}

void TDataSkinCaption::ReadFrom(const SkinIniFile& ini) {
    TDataSkinObject::ReadFrom(ini);
    SkinSectionReader r(ini, SectionName);
    textrect = r.Rect("textrect");
    fontname = r.String("fontname", "Arial");
    fontheight = r.Integer("fontheight", 14);
    fontstyle = r.FontStyle("fontstyle");
    fontcolor = r.Color("fontcolor");
    activefontcolor = r.Color("activefontcolor");
    alignment = r.Alignment("alignment");
    shadow = r.Boolean("shadow");
    shadowcolor = r.Color("shadowcolor");
    activeshadowcolor = r.Color("activeshadowcolor");
    framerect = r.Rect("framerect");
    activeframerect = r.Rect("activeframerect");
    frametextrect = r.Rect("frametextrect");
    frameleftoffset = r.Integer("frameleftoffset");
    framerightoffset = r.Integer("framerightoffset");
}

// Each comparison is exact and case-sensitive, so "MenuItem" gives nullptr; since no two kinds are
// equal, the order of the tests does not change the result.
std::unique_ptr<TDataSkinObject> CreateObjectRecord(std::string_view kind,
                                                      std::string name) {
    if (kind == "menuitem") return std::make_unique<TDataSkinMenuItem>(std::move(name));
    if (kind == "mainmenubaritem")
        return std::make_unique<TDataSkinMainMenuBarItem>(std::move(name));
    if (kind == "stdbutton") return std::make_unique<TDataSkinStdButton>(std::move(name));
    if (kind == "mainmenubarbutton")
        return std::make_unique<TDataSkinMainMenuBarButton>(std::move(name));
    if (kind == "button") return std::make_unique<TDataSkinButton>(std::move(name));
    if (kind == "caption") return std::make_unique<TDataSkinCaption>(std::move(name));
    if (kind == "userobject") return std::make_unique<TDataUserObject>(std::move(name));
    // The moved-in name is simply destroyed when no kind matches.
    return nullptr;
}

}  // namespace skin
