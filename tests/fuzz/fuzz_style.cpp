// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-style reader on any bytes.
//
// The model starts with colours that differ from the defaults. A refused file
// (an error or "Invalid file") changes no colour; an accepted one sets the
// first k colours from its k <= 7 values and keeps the others.
#include <cstdint>
#include <optional>
#include <string>

#include "files/movedata.h"
#include "files/style.h"
#include "files/textfiles.h"
#include "fuzzcheck.h"
#include "model/error.h"
#include "session/session.h"
#include "sessionaccess.h"

using namespace zelvo;
using fuzzcheck::require;

namespace {
constexpr FaceColorTable kStart = {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112, 0x131415};
}

namespace {
// The parse of `t` as text (parsed() adds the error when it throws).
std::string parsedOnce(std::string_view t) {
    const auto colors = parseStyle(t, kStart);
    if (!colors) return "none";
    std::string out;
    for (const ColorValue c : *colors) out += std::to_string(c) + ' ';
    return out;
}
std::string parsed(std::string_view t) { return fuzzcheck::describedOrError(parsedOnce, t); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzcheck::asText(data, size);
    fuzzcheck::requireBoundedReadParsesAsWhole(
        text, parsed, [](std::string_view t, auto... chunk) { return boundedStyleText(t, chunk...); });

    Session model;
    testsession::setFaceColors(model, kStart);
    Message message;
    std::optional<std::string> error;
    try {
        message = testsession::loadStyleText(model, text);
    } catch (const ZelvoError& e) {
        error = e.what();
    }

    if (error || message) {
        require(model.faceColors() == kStart, "a refused style file changed a colour");
        if (message) require(*message == kMsgInvalidFile, "unexpected message \"" + *message + "\"");
    }

    const std::vector<std::string> lines = splitTextLines(text);
    if (lines.empty()) {
        require(error == std::string("List index out of bounds (0)"), "an empty text must give list index error 0");
        return 0;
    }
    if (lines[0].empty() || lines[0][0] != 'z') {
        require(!error && message == std::string(kMsgInvalidFile), "a file without the style header must be refused");
        return 0;
    }
    if (lines.size() < 2) {
        require(error == std::string("List index out of bounds (1)"), "a header-only style must give list index error 1");
        return 0;
    }

    const std::vector<std::string> values = splitStyleValues(lines[1]);
    for (const std::string& v : values)
        require(!v.empty() && v.front() != ' ', "splitStyleValues gave an empty value or one starting with a space");
    if (values.size() > static_cast<std::size_t>(kFaceColorCount)) {
        require(error == std::string(kRangeCheckError), "more than seven values must give a range check error");
        return 0;
    }
    require(!error && !message, "a style with at most seven values must load");
    for (std::size_t i = 0; i < kStart.size(); ++i) {
        const ColorValue expected = i < values.size() ? static_cast<ColorValue>(HexToInt(values[i])) : kStart[i];
        require(model.faceColors()[i] == expected, "colour " + std::to_string(i) + " is not the file's value");
    }
    return 0;
}
