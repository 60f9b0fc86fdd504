/*
 * Turns a skin record's font group, or the default font when the skin font is not wanted, into a
 * drawable gfx::Font.
 */
#include "skin/controls/SkinControlTypes.h"

namespace skin {

gfx::Font SkinFont(const TSkinFontGroup& group, bool useSkinFont, const vcl::TFont& defaultFont) {
    // When the skin font is off, the group's name, height and style are ignored entirely.
    if (!useSkinFont) return PlainFont(defaultFont);
    gfx::FontSpec fontSpec;
    fontSpec.name = group.fontname;
    fontSpec.height = group.fontheight;
    fontSpec.bold = group.fontstyle.bold;
    fontSpec.italic = group.fontstyle.italic;
    fontSpec.underline = group.fontstyle.underline;
    fontSpec.strikeOut = group.fontstyle.strikeOut;
    return gfx::Font(fontSpec);
}

gfx::Font PlainFont(const vcl::TFont& font) { return font.Resolved(); }

}  // namespace skin
