// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Nets for the tests, written out: the start layout after one step of each
// ring, worked out by hand from the ring order (never by the program's ring
// step), and a way to make the same move on any other net.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstddef>
#include <vector>

#include "model/net.h"

namespace testnets {

// A net written as eight lines of six numbers.
inline zelvo::Net netFromRows(const std::vector<const char*>& rows) {
    zelvo::Net net{};
    if (rows.size() != static_cast<std::size_t>(zelvo::kNetRows)) {
        qWarning("netFromRows: expected 8 rows");
        return net;
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QStringList cells = QString::fromLatin1(rows[r]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (cells.size() != zelvo::kNetCols) qWarning("netFromRows: row %d has %d cells", int(r), int(cells.size()));
        for (int c = 0; c < zelvo::kNetCols && c < cells.size(); ++c)
            net[r][static_cast<std::size_t>(c)] = cells[c].toInt();
    }
    return net;
}

// DefaultNet after one move of a ring: left and up are one step of it,
// right and down three.
inline const zelvo::Net kRow2Left = netFromRows({"0 0 11 21 0 0", "0 0 31 41 0 0", "13 23 14 24 46 36",
                                                 "32 42 33 43 34 44", "0 0 15 25 0 0", "0 0 35 45 0 0",
                                                 "0 0 16 26 0 0", "0 0 22 12 0 0"});
inline const zelvo::Net kRow2Right = netFromRows({"0 0 11 21 0 0", "0 0 31 41 0 0", "46 36 12 22 13 23",
                                                  "32 42 33 43 34 44", "0 0 15 25 0 0", "0 0 35 45 0 0",
                                                  "0 0 16 26 0 0", "0 0 24 14 0 0"});
inline const zelvo::Net kRow3Left = netFromRows({"0 0 11 21 0 0", "0 0 31 41 0 0", "12 22 13 23 14 24",
                                                 "33 43 34 44 26 16", "0 0 15 25 0 0", "0 0 35 45 0 0",
                                                 "0 0 42 32 0 0", "0 0 36 46 0 0"});
inline const zelvo::Net kRow3Right = netFromRows({"0 0 11 21 0 0", "0 0 31 41 0 0", "12 22 13 23 14 24",
                                                  "26 16 32 42 33 43", "0 0 15 25 0 0", "0 0 35 45 0 0",
                                                  "0 0 44 34 0 0", "0 0 36 46 0 0"});
inline const zelvo::Net kCol2Up = netFromRows({"0 0 13 21 0 0", "0 0 33 41 0 0", "12 22 15 23 14 24",
                                               "32 42 35 43 34 44", "0 0 16 25 0 0", "0 0 36 45 0 0",
                                               "0 0 11 26 0 0", "0 0 31 46 0 0"});
inline const zelvo::Net kCol2Down = netFromRows({"0 0 16 21 0 0", "0 0 36 41 0 0", "12 22 11 23 14 24",
                                                 "32 42 31 43 34 44", "0 0 13 25 0 0", "0 0 33 45 0 0",
                                                 "0 0 15 26 0 0", "0 0 35 46 0 0"});
inline const zelvo::Net kCol3Up = netFromRows({"0 0 11 23 0 0", "0 0 31 43 0 0", "12 22 13 25 14 24",
                                               "32 42 33 45 34 44", "0 0 15 26 0 0", "0 0 35 46 0 0",
                                               "0 0 16 21 0 0", "0 0 36 41 0 0"});
inline const zelvo::Net kCol3Down = netFromRows({"0 0 11 26 0 0", "0 0 31 46 0 0", "12 22 13 21 14 24",
                                                 "32 42 33 41 34 44", "0 0 15 23 0 0", "0 0 35 43 0 0",
                                                 "0 0 16 25 0 0", "0 0 36 45 0 0"});

// `net` moved as `turned` moves DefaultNet: each cell takes the sticker of
// the cell whose DefaultNet code `turned` shows there (the codes of
// DefaultNet all differ). movedLike(net, kRow2Left) is `net` after one left
// step of row ring 2.
inline zelvo::Net movedLike(const zelvo::Net& net, const zelvo::Net& turned) {
    zelvo::Net out = net;
    for (std::size_t r = 0; r < turned.size(); ++r)
        for (std::size_t c = 0; c < turned[r].size(); ++c)
            for (std::size_t sr = 0; sr < zelvo::DefaultNet.size(); ++sr)
                for (std::size_t sc = 0; sc < zelvo::DefaultNet[sr].size(); ++sc)
                    if (turned[r][c] != 0 && zelvo::DefaultNet[sr][sc] == turned[r][c]) out[r][c] = net[sr][sc];
    return out;
}

}  // namespace testnets
