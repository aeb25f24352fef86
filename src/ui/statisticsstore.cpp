// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statisticsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "model/error.h"

namespace zelvo::ui {
namespace {

// Keeps one copy of the statistics in memory, read from the file at most once, and writes it back
// whole through save() after each change.
std::filesystem::path nativePath(const QString& path) { return std::filesystem::path(path.toStdString()); }

}  // namespace

StatisticsStore::StatisticsStore(QString path) : path_(path.isEmpty() ? defaultPath() : std::move(path)) {}

QString StatisticsStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/statistics.txt");
}

const PlayStatistics& StatisticsStore::statistics() {
    if (!loaded_) {
        loaded_ = true;
        stats_ = readStatisticsFile(nativePath(path_));
    }
    return stats_;
}

void StatisticsStore::record(const Attempt& attempt) {
    // Loads the file's counts before adding; otherwise the save would replace them with this
    // attempt alone.
    statistics();
    stats_.add(attempt);
    save();
}

void StatisticsStore::clear() {
    // Marks the file as read, so that a later statistics() does not load over the emptied copy.
    loaded_ = true;
    stats_.clear();
    save();
}

void StatisticsStore::save() {
    // The data folder may not exist before the first save.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    try {
        saveStatisticsFile(nativePath(path_), stats_);
        saveError_.clear();
    } catch (const ZelvoError& error) {
        saveError_ = QString::fromStdString(error.what());
    }
}

}  // namespace zelvo::ui
