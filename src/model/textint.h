// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Integer from text with a default.
#pragma once

#include <string_view>

namespace zelvo {

// The value of `text` when the whole text is a valid decimal integer (an
// optional sign, then digits only, within the signed 32-bit range), else `def`.
int intFromText(std::string_view text, int def);

}  // namespace zelvo
