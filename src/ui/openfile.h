// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which open command a file goes to when it arrives without a menu command
// (the command line, a drop), and which dropped files are taken.
#pragma once

#include <QString>
#include <optional>

class QMimeData;

namespace zelvo::ui {

enum class FileKind { MoveData, Style };

// A style file starts with "z"; every other file, one that cannot be read
// included, goes to "Open Zelvo Data", which reports what is wrong with it.
// Only a regular file is read (one byte), so this never blocks.
FileKind fileKind(const QString& path);

// The local file a drop carries when it carries exactly one, named *.ZEL
// (any letter case); nothing otherwise.
std::optional<QString> droppedZelvoFile(const QMimeData* data);

}  // namespace zelvo::ui
