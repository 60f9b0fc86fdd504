/*
 * Parses the skin description's INI text into ordered sections of key/value entries and answers
 * lookups by a linear search that ignores ASCII letter case. SplitLines turns raw text into lines,
 * SetLines builds sections_ from them, and Find, ReadString, ReadInteger and NumberedValues read
 * from it, with ParseInteger converting integer text. Duplicate sections and keys are all stored,
 * and each search returns the first one in file order. Each Find adds one to lookups_, and
 * NumberedValues adds one per value it returns.
 */
#include "skin/SkinIniFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace skin {
namespace {

// Only A to Z are folded; bytes of 128 and above must match exactly. Unequal lengths fail before
// any byte is compared.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Letters map to 10 to 15 for any base and are then rejected when too large, so 'a' in base 10
// gives 10 and then -1.
int DigitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v < base ? v : -1;
}

}  // namespace

// "a\r\nb\n" gives "a" and "b"; "a\n\nb" gives "a", "" and "b".
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Skipping the LF of a CR LF pair keeps it from ending a second, empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

bool ParseInteger(std::string_view text, int& value) {
    // Leading blanks are allowed, trailing ones are not, as in the runtime's conversion.
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // Catches a bare sign, "$" or "0x" with no digits after it.
    if (text.empty()) return false;
    int64_t magnitude = 0;
    for (char c : text) {
        int d = DigitValue(c, base);
        if (d < 0) return false;
        magnitude = magnitude * base + d;
        // Checking after each digit stops the growth long before int64 could overflow, so an
        // overlong digit string fails at once.
        if (magnitude > int64_t(std::numeric_limits<uint32_t>::max())) return false;
    }
    // Hex values may name all 32 bits (colours such as $FF000005); decimal ones must
    // fit a signed integer.
    int64_t signedValue = negative ? -magnitude : magnitude;
    // "2147483648" fails here while "-2147483648" passes.
    if (base == 10 && (signedValue > std::numeric_limits<int32_t>::max() ||
                       signedValue < std::numeric_limits<int32_t>::min()))
        return false;
    // Positive hex above the signed range wraps: $FF000005 becomes a negative int with the same 32
    // bits.
    if (base == 16 && !negative) signedValue = static_cast<int32_t>(static_cast<uint32_t>(magnitude));
    // Negative hex is not wrapped, so "-$80000001" gives -2147483649 and fails here while
    // "-$80000000" passes.
    if (signedValue < std::numeric_limits<int32_t>::min()) return false;
    value = static_cast<int>(signedValue);
    return true;
}

// Clears earlier content, so a second call replaces the whole description.
void SkinIniFile::SetLines(const std::vector<std::string>& lines) {
    sections_.clear();
    Section* current = nullptr;
    for (const std::string& raw : lines) {
        std::string_view line = Trim(raw);
        // The line is trimmed first, so an indented ";" line is skipped too.
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[' && line.back() == ']') {
            // current is taken again from back() after each push_back, so reallocation of
            // sections_ never leaves it pointing at a moved section.
            sections_.push_back({std::string(Trim(line.substr(1, line.size() - 2))), {}});
            current = &sections_.back();
            continue;
        }
        // Key lines that come before the first section header are dropped.
        if (!current) continue;
        // The value keeps its blanks: only the untrimmed line is split.
        std::string_view whole = raw;
        size_t eq = whole.find('=');
        // A line with no "=" is ignored; "=x" gives an empty key.
        if (eq == std::string_view::npos) continue;
        current->entries.push_back(
            {std::string(Trim(whole.substr(0, eq))), std::string(whole.substr(eq + 1))});
    }
}

const SkinIniFile::Section* SkinIniFile::FindSection(std::string_view section) const {
    for (const Section& s : sections_)
        if (EqualNoCase(s.name, section)) return &s;
    return nullptr;
}

bool SkinIniFile::SectionExists(std::string_view section) const {
    return FindSection(section) != nullptr;
}

const std::string* SkinIniFile::Find(std::string_view section, std::string_view key) const {
    // Counted even when the section or key is absent.
    ++lookups_;
    const Section* s = FindSection(section);
    if (!s) return nullptr;
    for (const Entry& e : s->entries)
        if (EqualNoCase(e.key, key)) return &e.value;
    return nullptr;
}

std::vector<SkinIniFile::NumberedValue> SkinIniFile::NumberedValues(std::string_view section,
                                                                    int count) const {
    std::vector<NumberedValue> values;
    const Section* s = FindSection(section);
    if (!s || count <= 0) return values;
    for (const Entry& e : s->entries) {
        // Only the decimal spelling of a number, as std::to_string writes it, names it.
        const std::string& key = e.key;
        // Keys longer than 10 characters cannot hold a number below count, and a leading zero as
        // in "07" is rejected; "0" itself passes.
        if (key.empty() || key.size() > 10 || (key.size() > 1 && key[0] == '0')) continue;
        int64_t number = 0;
        bool digits = true;
        for (char c : key) {
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            number = number * 10 + (c - '0');
        }
        // number < count, with count an int, keeps the cast to int exact.
        if (digits && number < count) values.push_back({static_cast<int>(number), &e.value});
    }
    // The order of the file among keys of one number is kept, so the first one stays.
    std::stable_sort(values.begin(), values.end(),
                     [](const NumberedValue& a, const NumberedValue& b) { return a.number < b.number; });
    values.erase(std::unique(values.begin(), values.end(),
                             [](const NumberedValue& a, const NumberedValue& b) { return a.number == b.number; }),
                 values.end());
    lookups_ += values.size();
    return values;
}

std::string SkinIniFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
    const std::string* v = Find(section, key);
    return v ? *v : std::string(defaultValue);
}

int SkinIniFile::ReadInteger(std::string_view section, std::string_view key,
                             int defaultValue) const {
    const std::string* v = Find(section, key);
    int value = 0;
    // Text that ParseInteger rejects, such as "12 " with a trailing blank, gives the default too.
    if (!v || !ParseInteger(*v, value)) return defaultValue;
    return value;
}

}  // namespace skin
