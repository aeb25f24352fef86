#include "files/style.h"

#include <algorithm>
#include <cstdio>

#include "files/textfiles.h"
#include "model/error.h"

namespace zelvo {

std::int32_t HexToInt(std::string_view text) {
    const std::size_t len = std::min<std::size_t>(text.size(), 6);
    std::int64_t result = 0;
    for (std::size_t i = 0; i < len; ++i) {
        const int code = static_cast<unsigned char>(text[i]);
        int digit = 0;
        if (code >= 'a' && code <= 'f')
            digit = code - 87;  // lower-case hex digits read as what they are
        else if (code > '9')
            digit = code - 55;
        else
            digit = code - 48;
        result = result * 16 + digit;
    }
    return static_cast<std::int32_t>(result);
}

std::vector<std::string> splitStyleValues(std::string_view line) {
    std::vector<std::string> values;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i == line.size()) break;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ') {
            const char c = line[i];
            if (c == '"' || c == '\'') {
                const std::size_t close = line.find(c, i + 1);
                i = close == std::string_view::npos ? line.size() : close + 1;
            } else {
                ++i;
            }
        }
        values.emplace_back(line.substr(start, i - start));
    }
    return values;
}

std::string styleText(const FaceColorTable& colors) {
    std::string line;
    for (const ColorValue value : colors) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%06X ", static_cast<unsigned>(value));
        line += buffer;
    }
    return joinTextLines({kStyleHeader, line});
}

std::optional<FaceColorTable> parseStyle(std::string_view text, const FaceColorTable& current) {
    const std::vector<std::string> lines = splitTextLines(text);
    if (lines.empty()) throw ZelvoError(listIndexError(0));
    if (lines[0].empty() || lines[0][0] != 'z') return std::nullopt;
    if (lines.size() < 2) throw ZelvoError(listIndexError(1));
    const std::vector<std::string> values = splitStyleValues(lines[1]);
    // More values than colours: refuse the whole file rather than keep half.
    if (values.size() > static_cast<std::size_t>(kFaceColorCount)) throw ZelvoError(kRangeCheckError);
    FaceColorTable colors = current;
    for (std::size_t i = 0; i < values.size(); ++i) colors[i] = static_cast<ColorValue>(HexToInt(values[i]));
    return colors;
}

}  // namespace zelvo
