// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the practice statistics are kept: statistics.txt in the application's
// data folder (QStandardPaths::AppDataLocation), read when first needed and
// saved after every change.
#pragma once

#include <QString>

#include "session/playstats.h"

namespace zelvo::ui {

class StatisticsStore {
public:
    // `path` defaults to defaultPath().
    explicit StatisticsStore(QString path = QString());

    // statistics.txt in the application's data folder.
    static QString defaultPath();
    QString path() const { return path_; }

    // The statistics, read from the file on first use (a file that cannot be
    // read or is damaged gives what could be read, perhaps nothing).
    const PlayStatistics& statistics();
    // Counts an attempt and saves.
    void record(const Attempt& attempt);
    // Empties the statistics and saves.
    void clear();

    // The error text of the last save that failed, empty after a good one.
    // A failed save keeps the statistics in memory for the next save.
    QString saveError() const { return saveError_; }

private:
    void save();

    QString path_;
    bool loaded_ = false;
    PlayStatistics stats_;
    QString saveError_;
};

}  // namespace zelvo::ui
