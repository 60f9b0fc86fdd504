#pragma once
// Records of [SKINOBJECTS]: the parts of the window frame (caption, frame buttons) and
// the menu items. Each record reads its parent's keys first, then its own, from the
// section named after it; fields are named after their keys.

#include <memory>
#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/Geometry.h"
#include "skin/SkinIniFile.h"
#include "skin/SkinValues.h"

namespace skin {

class TDataSkinObject {
public:
    explicit TDataSkinObject(std::string sectionName) : SectionName(std::move(sectionName)) {}
    virtual ~TDataSkinObject() = default;
    // Reads the record's keys from its section of the description.
    virtual void ReadFrom(const SkinIniFile& ini);

    std::string SectionName;
    std::string hint;
    int activepictureindex = -1;
    bool skinrectinapicture = false;
    TRect skinrect;
    TRect activeskinrect;
    bool morphing = false;
    TMorphKind morphkind = mkDefault;
};

// "userobject": a rectangle of the frame picture; reads "skinrect" only.
class TDataUserObject : public TDataSkinObject {
public:
    using TDataSkinObject::TDataSkinObject;
    void ReadFrom(const SkinIniFile& ini) override;
};

class TDataSkinButton : public TDataSkinObject {
public:
    using TDataSkinObject::TDataSkinObject;
    void ReadFrom(const SkinIniFile& ini) override;

    TRect downrect;
    TRect disableskinrsect;  // the key is spelled so
};

class TDataSkinStdButton : public TDataSkinButton {
public:
    using TDataSkinButton::TDataSkinButton;
    void ReadFrom(const SkinIniFile& ini) override;

    TStdCommand command = cmDefault;
    TRect restorerect, restoreactiverect, restoredownrect, restoreinactiverect;
};

class TDataSkinMainMenuBarButton : public TDataSkinStdButton {
public:
    using TDataSkinStdButton::TDataSkinStdButton;
};

class TDataSkinMenuItem : public TDataSkinObject {
public:
    using TDataSkinObject::TDataSkinObject;
    void ReadFrom(const SkinIniFile& ini) override;

    int itemleftoffset = 0;
    int itemrightoffset = 0;
    TRect dividerrect;
    int dividerleftoffset = 0;
    int dividerrightoffset = 0;
    TRect textrect;
    std::string fontname = "Arial";
    int fontheight = 14;
    TFontStyles fontstyle;
    TColor fontcolor = 0;
    TColor activefontcolor = 0;
    TColor unenabledfontcolor = 0;
};

class TDataSkinMainMenuItem : public TDataSkinObject {
public:
    using TDataSkinObject::TDataSkinObject;
    void ReadFrom(const SkinIniFile& ini) override;

    int itemleftoffset = 0;
    int itemrightoffset = 0;
    TRect downrect;
    TRect textrect;
    std::string fontname = "Arial";
    int fontheight = 14;
    TFontStyles fontstyle;
    TColor fontcolor = 0;
    TColor activefontcolor = 0;
    TColor downfontcolor = 0;
    TColor unenabledfontcolor = 0;  // key "unenabledfontColor"
};

class TDataSkinMainMenuBarItem : public TDataSkinMainMenuItem {
public:
    using TDataSkinMainMenuItem::TDataSkinMainMenuItem;
};

class TDataSkinCaption : public TDataSkinObject {
public:
    using TDataSkinObject::TDataSkinObject;
    void ReadFrom(const SkinIniFile& ini) override;

    TRect textrect;
    std::string fontname = "Arial";
    int fontheight = 14;
    TFontStyles fontstyle;
    TColor fontcolor = 0;
    TColor activefontcolor = 0;
    TAlignment alignment = taCenter;
    bool shadow = false;
    TColor shadowcolor = 0;
    TColor activeshadowcolor = 0;
    TRect framerect;
    TRect activeframerect;
    TRect frametextrect;
    int frameleftoffset = 0;
    int framerightoffset = 0;
};

// The record of an object kind ("menuitem", "button", ...), or nullptr for a kind the
// vocabulary does not know.
std::unique_ptr<TDataSkinObject> CreateObjectRecord(std::string_view kind,
                                                      std::string name);

}  // namespace skin
