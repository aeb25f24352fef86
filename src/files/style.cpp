// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/style.h"

#include <algorithm>
#include <cstdio>

#include "files/textfiles.h"
#include "model/error.h"

namespace zelvo {

namespace {

// Keeps what parseStyle looks at: the first byte of line 1 and, of line 2,
// the values as splitStyleValues finds them, six bytes of each, up to the
// eighth value (one more than a style has: the file is refused).
class StyleLines final : public LineReader {
public:
    bool text(std::string_view piece) override {
        if (lines_ == 0) {
            if (header_.empty()) header_.push_back(piece.front());  // pieces are never empty
            return true;
        }
        for (const char c : piece) {
            if (!inValue_) {
                if (c == ' ') continue;
                inValue_ = true;
                ++values_;
            } else if (quote_ == 0 && c == ' ') {
                endValue();
                continue;
            }
            if (value_.size() < kKeep) {
                value_ += c;
            } else if (!cut_) {
                cut_ = true;
                cutInQuote_ = quote_;
            }
            if (quote_ != 0) {
                if (c == quote_) quote_ = 0;
            } else if (c == '"' || c == '\'') {
                quote_ = c;
            }
            if (values_ > kFaceColorCount) return false;
        }
        return true;
    }
    bool lineEnd() override {
        if (lines_ == 0) {
            kept = header_ + '\n';
            lines_ = 1;
            return true;
        }
        if (inValue_) endValue();
        kept += line_;
        kept += '\n';
        lines_ = 2;
        return false;
    }
    std::string kept;

private:
    static constexpr std::size_t kKeep = 6;  // what HexToInt reads

    void endValue() {
        if (!line_.empty()) line_ += ' ';
        line_ += value_;
        // A value cut inside a quote would run on into the next value.
        if (cut_ && cutInQuote_ != 0) line_ += cutInQuote_;
        value_.clear();
        inValue_ = cut_ = false;
        quote_ = cutInQuote_ = 0;
    }

    int lines_ = 0;
    std::string header_;
    std::string line_;  // line 2 as kept
    bool inValue_ = false;
    int values_ = 0;
    std::string value_;
    char quote_ = 0;  // the quote the value is inside, or 0
    bool cut_ = false;
    char cutInQuote_ = 0;
};

}  // namespace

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

std::string readStyleText(const std::filesystem::path& path) { return keptOfFile<StyleLines>(path); }

std::string boundedStyleText(std::string_view text, std::size_t chunk) { return keptOfText<StyleLines>(text, chunk); }

}  // namespace zelvo
