// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files for the tests: bytes written to and read from a path, the entries
// of a (temporary) folder, and paths as the core takes them.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstddef>
#include <filesystem>
#include <source_location>

namespace testfiles {

// The bytes of a literal, NULs included.
template <std::size_t N>
QByteArray raw(const char (&text)[N]) {
    return QByteArray(text, qsizetype(N - 1));
}

// Replaces the file at `path` with `bytes`; false unless all of them were
// written.
[[nodiscard]] inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// writeBytes for helpers that return a value, where QVERIFY cannot: a failed
// write fails the running test as QVERIFY would, at the caller's line.
// Returns `path`.
inline QString writtenFile(const QString& path, const QByteArray& bytes,
                           std::source_location where = std::source_location::current()) {
    QTest::qVerify(writeBytes(path, bytes), "writeBytes(path, bytes)", qPrintable(path), where.file_name(),
                   int(where.line()));
    return path;
}

// The file's bytes; "<unreadable>" when it cannot be opened, which no
// expected content of these tests equals.
inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every name in `folder`, hidden ones included, sorted.
inline QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

inline std::filesystem::path fsPath(const QString& path) { return std::filesystem::path(path.toStdString()); }

}  // namespace testfiles
