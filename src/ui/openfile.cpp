// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/openfile.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "files/style.h"

namespace zelvo::ui {

FileKind fileKind(const QString& path) {
    if (!QFileInfo(path).isFile()) return FileKind::MoveData;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return FileKind::MoveData;
    char first = 0;
    if (file.read(&first, 1) == 1 && first == kStyleHeader[0]) return FileKind::Style;
    return FileKind::MoveData;
}

std::optional<QString> droppedZelvoFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    const QString path = urls.front().toLocalFile();
    if (QFileInfo(path).suffix().compare(QStringLiteral("ZEL"), Qt::CaseInsensitive) != 0) return std::nullopt;
    return path;
}

}  // namespace zelvo::ui
