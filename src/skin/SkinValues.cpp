/*
 * Converts skin description text into values. Number lists go through ParseNumberFields, style
 * words through substring tests, and enum words through lookup tables whose order matches the enum
 * order. SkinSectionReader binds an ini file to one section name and reads keys, substituting
 * fallback text when a key is absent and passing that text through the same parsers.
 */
#include "skin/SkinValues.h"

#include <array>
#include <cstdint>
#include <limits>


namespace skin {
namespace {

// Splits at commas and converts `count` fields; see ParseSkinRect.
template <size_t N>
std::array<int, N> ParseNumberFields(std::string_view text) {
    std::array<int, N> fields{};
    size_t pos = 0;
    for (size_t i = 0; i < N; ++i) {
        int64_t value = 0;
        bool anyDigit = false;
        bool tooLarge = false;
        std::string digits;
        // Non-digits inside a field are skipped: "-12x3,4" gives 123 for the first field.
        while (pos < text.size() && text[pos] != ',') {
            char c = text[pos++];
            if (c < '0' || c > '9') continue;
            anyDigit = true;
            digits += c;
            value = value * 10 + (c - '0');
            // Past the int32 maximum the field is marked and the value reset, so further digits
            // cannot overflow; the throw happens once the field ends.
            if (value > std::numeric_limits<int32_t>::max()) {
                tooLarge = true;
                value = 0;
            }
        }
        // Without a comma pos stays at the end, so later fields find no digits and throw; "1,2"
        // read as a rectangle fails on its third field.
        if (pos < text.size()) ++pos;  // the comma
        if (!anyDigit || tooLarge)
            throw SkinConvertError("'" + digits + "' ist kein gültiger Integerwert");
        fields[i] = static_cast<int>(value);
    }
    return fields;
}

}  // namespace

TRect ParseSkinRect(std::string_view text) {
    auto f = ParseNumberFields<4>(text);
    return {f[0], f[1], f[2], f[3]};
}

TPoint ParseSkinPoint(std::string_view text) {
    auto f = ParseNumberFields<2>(text);
    return {f[0], f[1]};
}

TFontStyles ParseFontStyles(std::string_view text) {
    TFontStyles s;
    // Each test is independent, so "fsbold fsitalic" sets both flags; letter case is not folded,
    // so "fsBold" sets nothing.
    s.bold = text.find("fsbold") != std::string_view::npos;
    s.italic = text.find("fsitalic") != std::string_view::npos;
    s.underline = text.find("fsunderline") != std::string_view::npos;
    s.strikeOut = text.find("fsstrikeout") != std::string_view::npos;
    return s;
}

TAlignment ParseAlignment(std::string_view text) {
    if (text == "tacenter") return taCenter;
    if (text == "taleftjustify") return taLeftJustify;
    // Every other text, the empty string included, gives right-justified.
    return taRightJustify;
}

TMorphKind ParseMorphKind(std::string_view text) {
    static constexpr std::string_view kWords[] = {"mkdefault",   "mkgradient",   "mkleftgradient",
                                                  "mkrightgradient", "mkleftslide", "mkrightslide",
                                                  "mkpush"};
    for (size_t i = 0; i < std::size(kWords); ++i)
        if (text == kWords[i]) return static_cast<TMorphKind>(i);
    return mkDefault;
}

TInactiveEffect ParseInactiveEffect(std::string_view text) {
    static constexpr std::string_view kWords[] = {"iebrightness", "iedarkness", "iegrayscale",
                                                  "ienoise",      "iesplitblur", "ieinvert"};
    for (size_t i = 0; i < std::size(kWords); ++i)
        if (text == kWords[i]) return static_cast<TInactiveEffect>(i);
    return ieBrightness;
}

TStdCommand ParseStdCommand(std::string_view text) {
    static constexpr std::string_view kWords[] = {"cmclose", "cmmaximize", "cmminimize",
                                                  "cmsysmenu", "cmdefault"};
    for (size_t i = 0; i < std::size(kWords); ++i)
        if (text == kWords[i]) return static_cast<TStdCommand>(i);
    // Every other word is the roll-up command ("cmminimizetotray" among them).
    return cmRollUp;
}

TRect SkinSectionReader::Rect(std::string_view key) const {
    const std::string* v = ini_.Find(section_, key);
    // A missing key parses as all zeros; a present value without digits still throws.
    return ParseSkinRect(v ? std::string_view(*v) : "0,0,0,0");
}

TPoint SkinSectionReader::Point(std::string_view key) const {
    const std::string* v = ini_.Find(section_, key);
    return ParseSkinPoint(v ? std::string_view(*v) : "0,0");
}

int SkinSectionReader::Integer(std::string_view key, int defaultValue) const {
    return ini_.ReadInteger(section_, key, defaultValue);
}

TFontStyles SkinSectionReader::FontStyle(std::string_view key) const {
    // A missing key reads as an empty string, which sets no style.
    return ParseFontStyles(ini_.ReadString(section_, key, ""));
}

TAlignment SkinSectionReader::Alignment(std::string_view key) const {
    // A missing key reads as "tacenter", so absent alignments are centred.
    return ParseAlignment(ini_.ReadString(section_, key, "tacenter"));
}

TMorphKind SkinSectionReader::MorphKind(std::string_view key) const {
    return ParseMorphKind(ini_.ReadString(section_, key, "mkdefault"));
}

std::string SkinSectionReader::String(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = ini_.Find(section_, key);
    // A value that is present but empty is returned as it is, not replaced by the default.
    return v ? *v : std::string(defaultValue);
}

}  // namespace skin
