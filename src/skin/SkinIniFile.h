#pragma once
// The in-memory INI reader the skin description is read through.
//
// A line "[name]" opens a section; a line "key=value" adds a key to the current
// section; the value is everything after the first "=", untrimmed. Section and key
// names are trimmed and compared without regard to ASCII letter case, and the first
// section or key of a name wins, as with the profile functions. Lines end with CR LF,
// LF or CR; a last line without a line end counts too.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace skin {

// Splits text into lines at CR LF, LF or CR. A trailing line end adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

class SkinIniFile {
public:
    SkinIniFile() = default;
    explicit SkinIniFile(const std::vector<std::string>& lines) { SetLines(lines); }

    void SetLines(const std::vector<std::string>& lines);

    bool SectionExists(std::string_view section) const;
    // The value of the key, or nullptr when the section or key is absent.
    const std::string* Find(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // The value read as an integer (decimal, or hex after "$" or "0x"; leading blanks
    // allowed); anything else gives the default.
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;

    // The values of the keys "0" to count-1 that the section has, in number order, as
    // Find would give them (the first key of a number wins; "07" or "+7" is no number's
    // key). The work is bounded by the section's keys, whatever `count` says.
    struct NumberedValue {
        int number;
        const std::string* value;
    };
    std::vector<NumberedValue> NumberedValues(std::string_view section, int count) const;

    // How many key values have been asked for so far, found or not: the reading work a
    // description costs, which the tests bound.
    size_t Lookups() const { return lookups_; }

private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    const Section* FindSection(std::string_view section) const;

    std::vector<Section> sections_;
    mutable size_t lookups_ = 0;
};

// The integer conversion of the description: true and the value when the whole text
// (leading blanks aside) is an integer, false otherwise so callers pick their default.
bool ParseInteger(std::string_view text, int& value);

}  // namespace skin
