// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/palette.h"

#include "model/error.h"

namespace zelvo {

ColorValue Palette::color(int index) const {
    // Checked before the cast, which would turn -1 into a huge index that operator[] does not
    // check.
    if (index < 0 || index >= kFaceColorCount) throw ZelvoError(kRangeCheckError);
    return colors_[static_cast<std::size_t>(index)];
}

void Palette::setColor(int index, ColorValue value) {
    // Throwing before the write leaves the table unchanged.
    if (index < 0 || index >= kFaceColorCount) throw ZelvoError(kRangeCheckError);
    colors_[static_cast<std::size_t>(index)] = value;
}

}  // namespace zelvo
