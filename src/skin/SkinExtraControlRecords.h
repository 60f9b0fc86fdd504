/*
 * Declares record types that hold skin-description values for further control kinds. Each type
 * derives from TDataSkinCustomControl or TDataSkinControl, inherits its constructors through a
 * using-declaration, and, where it has keys, overrides the virtual ReadFrom that takes a
 * SkinIniFile. Fields start from their in-class initializers before any ReadFrom runs. The
 * splitter and the three text-view kinds add no override, so the ReadFrom of their parent fills
 * them. The up-down and spin-edit records share the same six button-rectangle fields in the same
 * order.
 */
#pragma once
// Records of the control kinds that no window of Velmora shows (gauges, track bars,
// grids, tabs ...). They are read all the same, so every skin's description loads
// whole and a later control finds its record.

#include "skin/SkinControlRecords.h"

namespace skin {

// Its fields keep their initializers, such as vertical false and both offsets 0, until an override
// of ReadFrom assigns them.
class TDataSkinGaugeControl : public TDataSkinCustomControl {
public:
    using TDataSkinCustomControl::TDataSkinCustomControl;
    // The override is virtual, so a call through a reference or pointer to the base record reaches
    // this reader.
    void ReadFrom(const SkinIniFile& ini) override;

    TRect progressarea, progressrect;
    int beginoffset = 0, endoffset = 0;
    bool vertical = false;
    TSkinFontGroup font;
};

// No keys of its own.
class TDataSkinSplitterControl : public TDataSkinCustomControl {
public:
    using TDataSkinCustomControl::TDataSkinCustomControl;
};

// Both the track area and the two button rectangles live here; vertical starts false.
class TDataSkinTrackBarControl : public TDataSkinCustomControl {
public:
    using TDataSkinCustomControl::TDataSkinCustomControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TRect trackarea, buttonrect, activebuttonrect;
    bool vertical = false;
};

class TDataSkinLabelControl : public TDataSkinCustomControl {
public:
    using TDataSkinCustomControl::TDataSkinCustomControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TSkinFontGroup font;
};

// Unlike the label record above, this one derives from TDataSkinControl, so it gets that base's
// members instead of TDataSkinCustomControl's.
class TDataSkinStdLabelControl : public TDataSkinControl {
public:
    using TDataSkinControl::TDataSkinControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TSkinFontGroup font;
    // 16711680 is $FF0000 in the hex spelling ParseInteger accepts.
    TColor activefontcolor = 16711680;  // blue
};

class TDataSkinUpDownControl : public TDataSkinCustomControl {
public:
    using TDataSkinCustomControl::TDataSkinCustomControl;
    // Reads the buttons, then drops the corner points and client rectangle: an up-down
    // control is always drawn from its button pictures alone.
    void ReadFrom(const SkinIniFile& ini) override;

    // The same six rectangles, in the same order, appear in TDataSkinSpinEditControl.
    TRect upbuttonrect, activeupbuttonrect, downupbuttonrect, downbuttonrect,
        activedownbuttonrect, downdownbuttonrect;
};

// Grid cells have two font descriptions: the font group for ordinary cells and the fixedfont
// fields for fixed cells, whose defaults Arial and 14 match those of the menu and hint records.
class TDataSkinGridControl : public TDataSkinControl {
public:
    using TDataSkinControl::TDataSkinControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TRect fixedcellrect, selectcellrect, focuscellrect;
    int fixedcellleftoffset = 0, fixedcellrightoffset = 0;
    TRect fixedcelltextrect;
    int cellleftoffset = 0, cellrightoffset = 0;
    TRect celltextrect;
    TColor linescolor = 0, bgcolor = 0;
    TSkinFontGroup font;
    TColor selectfontcolor = 0, focusfontcolor = 0;
    std::string fixedfontname = "Arial";
    int fixedfontheight = 14;
    TFontStyles fixedfontstyle;
    TColor fixedfontcolor = 0;
};

// Tabs carry four corner points and a client rectangle like the window frame, plus colours for the
// active, focused and hovered tab.
class TDataSkinTabControl : public TDataSkinControl {
public:
    using TDataSkinControl::TDataSkinControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TRect tabrect, activetabrect, focustabrect, mouseintabrect, clientrect;
    // -1 is the same default the other records pass to SkinSectionReader::Integer for picture
    // indexes.
    int bgpictureindex = -1;
    TPoint lefttoppoint, righttoppoint, leftbottompoint, rightbottompoint;
    int tableftoffset = 0, tabrightoffset = 0;
    TRect tabsbgrect;
    TSkinFontGroup font;
    TColor activefontcolor = 0, focusfontcolor = 0, mouseinfontcolor = 0;
    // Kept as text; nothing in this record turns it into a value of another type.
    std::string updown;
};

class TDataSkinControlBar : public TDataSkinCustomControl {
public:
    using TDataSkinCustomControl::TDataSkinCustomControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TRect itemrect;
    int bgpictureindex = -1;
};

class TDataSkinSpinEditControl : public TDataSkinCustomControl {
public:
    using TDataSkinCustomControl::TDataSkinCustomControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TSkinFontGroup font;
    TRect upbuttonrect, activeupbuttonrect, downupbuttonrect, downbuttonrect,
        activedownbuttonrect, downdownbuttonrect;
};

// Tree views, list views and rich edits share one layout: a font and a background.
class TDataSkinTextViewControl : public TDataSkinControl {
public:
    using TDataSkinControl::TDataSkinControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TSkinFontGroup font;
    TColor bgcolor = 0;
};

// Adds no members or override; the tree view record is read and stored exactly like its parent.
class TDataSkinTreeView : public TDataSkinTextViewControl {
public:
    using TDataSkinTextViewControl::TDataSkinTextViewControl;
};

class TDataSkinListView : public TDataSkinTextViewControl {
public:
    using TDataSkinTextViewControl::TDataSkinTextViewControl;
};

class TDataSkinRichEdit : public TDataSkinTextViewControl {
public:
    using TDataSkinTextViewControl::TDataSkinTextViewControl;
};

class TDataSkinBevel : public TDataSkinControl {
public:
    using TDataSkinControl::TDataSkinControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TColor lightcolor = 0, darkcolor = 0;
};

// Horizontal and vertical ruler and thumb rectangles are both held, so one record serves either
// orientation.
class TDataSkinSlider : public TDataSkinControl {
public:
    using TDataSkinControl::TDataSkinControl;
    void ReadFrom(const SkinIniFile& ini) override;

    TColor bgcolor = 0;
    TRect hrulerrect, hthumbrect, vrulerrect, vthumbrect;
    int edgesize = 0;
    TColor pointscolor = 0;
};

}  // namespace skin
