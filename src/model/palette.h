// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The seven colour values that cell codes refer to: index 0 for the cells
// outside the net, 1..6 for the faces.
#pragma once

#include "model/net.h"

namespace zelvo {

class Palette {
public:
    const FaceColorTable& colors() const { return colors_; }
    // Both throw ZelvoError(kRangeCheckError) outside 0..6.
    ColorValue color(int index) const;
    void setColor(int index, ColorValue value);
    void setColors(const FaceColorTable& colors) { colors_ = colors; }
    void reset() { colors_ = DefaultFaceColors; }

private:
    FaceColorTable colors_ = DefaultFaceColors;
};

}  // namespace zelvo
