#pragma once
// Names for the rows of a table of test cases: "a male born before" becomes
// "AMaleBornBefore", so every row keeps one readable name from build to build
// (GoogleTest would name a row of a struct by its raw bytes) and can be
// picked or followed by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace caseNames {

// A name of digits alone would be taken for the row's place, and ctest would
// name the row by its raw bytes instead.
inline std::string notANumber(std::string name)
{
    const bool digitsOnly = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    return digitsOnly ? "Number" + name : name;
}

// The words of a text joined, each begun in capitals; anything but letters
// and digits is dropped. A row whose text gives nothing is named by its place.
inline std::string fromText(std::string_view text, std::size_t index)
{
    std::string name;
    bool wordStart = true;
    for (const unsigned char c : text) {
        if (std::isalnum(c) == 0) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
        wordStart = false;
    }
    return name.empty() ? "Row" + std::to_string(index) : notANumber(name);
}

// A row named by a short text it reads (a typed number, a name): letters and
// digits as they stand, every other character spelled by name, so texts that
// differ only in their signs ("-3", "3", "3.") keep names of their own.
inline std::string spelledOut(std::string_view text, std::size_t index)
{
    static constexpr std::pair<char, const char*> names[] = {
        {' ', "Space"}, {'-', "Minus"}, {'+', "Plus"}, {'.', "Point"}, {',', "Comma"}, {'%', "Percent"},
        {'_', "Underscore"}, {'<', "Lt"}, {'>', "Gt"}, {'/', "Slash"}, {'\\', "Backslash"}, {'&', "Amp"},
        {'"', "Quote"}, {'\'', "Apostrophe"}, {'`', "Backtick"}, {':', "Colon"}, {';', "Semicolon"},
        {'!', "Bang"}, {'=', "Equals"}, {'(', "Open"}, {')', "Close"}, {'*', "Star"}, {'#', "Hash"},
        {'@', "At"}, {'?', "Question"}, {'|', "Bar"}, {'\t', "Tab"}, {'\n', "Newline"}, {'\r', "Return"}};
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string name;
    for (const unsigned char c : text) {
        if (std::isalnum(c) != 0) {
            name += static_cast<char>(c);
            continue;
        }
        const auto* known = std::find_if(std::begin(names), std::end(names),
                                         [c](const auto& entry) { return entry.first == static_cast<char>(c); });
        if (known != std::end(names)) {
            name += known->second;
        } else {
            name += 'X';
            name += hex[c >> 4];
            name += hex[c & 0xF];
        }
    }
    return name.empty() ? "Empty" + std::to_string(index) : notANumber(name);
}

// The name generator for a table whose rows carry their own description.
template <auto Field>
struct ByField {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return fromText(info.param.*Field, info.index);
    }
};

// The name generator for a table whose rows print themselves (PrintTo).
struct Printed {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return fromText(testing::PrintToString(info.param), info.index);
    }
};

// The name generator for a table of text sizes.
struct TextSize {
    std::string operator()(const testing::TestParamInfo<int>& info) const
    {
        return "TextSize" + std::to_string(info.param);
    }
};

} // namespace caseNames
