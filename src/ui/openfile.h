// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which open command a file goes to when it arrives without a menu command
// (the command line, a drop), which dropped files are taken, and file names
// that keep their bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>

class QMimeData;

namespace zelvo::ui {

// File names are bytes; most are UTF-8, but not all. A name travels through
// the window as a QString that keeps every byte: valid UTF-8 as its
// characters, each other byte b as the lone surrogate U+DC00 + b (as
// Python's "surrogateescape" does), which no decoded text contains.
QString fileNameFromNative(const QByteArray& bytes);
QByteArray nativeFileName(const QString& fileName);
std::filesystem::path nativePath(const QString& fileName);

// The command line's file as its bytes: the argument of `argv` (as left by
// QApplication, without the options it took) that decodes to `decoded`.
QString fileArgument(int argc, char** argv, const QString& decoded);

enum class FileKind { MoveData, Style };

// A style file starts with "z"; every other file, one that cannot be read
// included, goes to "Open Zelvo Data", which reports what is wrong with it.
// Only a regular file is read, so this never blocks.
FileKind fileKind(const QString& path);

// What a drop brings: the one local file named *.ZEL (any letter case) it
// carries, or why it is refused.
struct Drop {
    std::optional<QString> file;
    QString refusal;  // empty when taken or when it carries no files at all
};
Drop droppedZelvoFile(const QMimeData* data);

}  // namespace zelvo::ui
