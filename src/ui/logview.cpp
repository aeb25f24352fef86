// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/logview.h"

#include <QAccessible>
#include <QHeaderView>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include "ui/colors.h"
#include "ui/geometry.h"
#include "ui/sessionnotices.h"
#include "ui/theme.h"

namespace zelvo::ui {

namespace {

using geometry::kLogColumnWidths;
using geometry::kLogRowHeight;
using geometry::kLogTextOffset;

// Every cell, selected or not, is a white box with its whole text in black
// (Base and Text under a dark palette), 2 pixels in from its top-left corner
// and clipped to it: no elision, no highlight. With the keyboard focus, a
// dotted frame marks the current cell.
class LogDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool dark = isDarkPalette(option.palette);
        painter->save();
        painter->fillRect(option.rect, dark ? option.palette.color(QPalette::Base) : QColor(Qt::white));
        painter->setClipRect(option.rect);
        painter->setPen(dark ? option.palette.color(QPalette::Text) : QColor(Qt::black));
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(kLogTextOffset, kLogTextOffset, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data().toString());
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(focusFrameColor(option.palette), 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        }
        painter->restore();
    }
};

// The fixed row: button face with black lines (WindowText when dark) right
// of and below each cell.
void paintHeaderSection(QPainter* painter, const QRect& rect, const QPalette& palette, const QString& text) {
    painter->fillRect(rect, palette.color(QPalette::Button));
    painter->setPen(isDarkPalette(palette) ? palette.color(QPalette::WindowText) : QColor(Qt::black));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setPen(palette.color(QPalette::ButtonText));
    painter->drawText(rect.adjusted(kLogTextOffset, kLogTextOffset, -1, -1), Qt::AlignLeft | Qt::AlignTop, text);
}

// The log's look where it differs from the application style: silver grid
// lines, whatever the style would derive from the palette (Mid under a dark
// palette), and the header's sections. The view and its header both use it,
// so the header is the one the table view makes itself.
class LogStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Table_GridLineColor) {
            const QPalette palette = widget ? widget->palette() : option ? option->palette : QPalette();
            return static_cast<int>(isDarkPalette(palette) ? palette.color(QPalette::Mid).rgb() : kSilver.rgb());
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_Header) {
            if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
                paintHeaderSection(painter, header->rect, header->palette, header->text);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

LogModel::LogModel(const SessionNotices& notices, QObject* parent)
    : QAbstractTableModel(parent), session_(notices.session()) {
    connect(&notices, &SessionNotices::logRowsChanged, this, &LogModel::logRowsChanged);
    connect(&notices, &SessionNotices::logReset, this, &LogModel::logReset);
}

int LogModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kLogCapacity; }

int LogModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kLogCols; }

QVariant LogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row() + 1;
    // Assistive technology hears the first cell as "Entry 2", then the index
    // and the direction cells ("Entry 2. 4. DN."), or an empty row as
    // "Entry 3: empty".
    if (role == Qt::AccessibleTextRole && index.column() == 0)
        return session_.log().hasEntry(row) ? tr("Entry %1").arg(row) : tr("Entry %1: empty").arg(row);
    if (role != Qt::DisplayRole) return {};
    return QString::fromStdString(session_.log().row(row)[static_cast<std::size_t>(index.column())]);
}

QVariant LogModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kLogCols) return {};
    // The visible header row is empty; assistive technology hears the
    // columns' names.
    static const char* const kColumnNames[kLogCols] = {QT_TR_NOOP("Entry"), QT_TR_NOOP("Index"),
                                                       QT_TR_NOOP("Direction")};
    if (role == Qt::AccessibleTextRole) return tr(kColumnNames[section]);
    if (role != Qt::DisplayRole) return {};
    return QString::fromStdString(session_.log().row(0)[static_cast<std::size_t>(section)]);
}

Qt::ItemFlags LogModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void LogModel::logRowsChanged(int first, int last) {
    if (first == 0) emit headerDataChanged(Qt::Horizontal, 0, kLogCols - 1);
    first = std::max(first, 1);
    if (last >= first) emit dataChanged(index(first - 1, 0), index(last - 1, kLogCols - 1), {Qt::DisplayRole});
}

void LogModel::logReset() {
    logRowsChanged(0, kLogCapacity);
    emit restarted();
}

LogView::LogView(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new LogDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setTabKeyNavigation(false);  // Tab leaves the log for the next control
    setCornerButtonEnabled(false);
    // Sections include the one-pixel grid line below or right of each cell.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(kLogRowHeight + 1);
    verticalHeader()->setDefaultSectionSize(kLogRowHeight + 1);
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(4);
    header->setFixedHeight(kLogRowHeight + 1);
    auto* style = new LogStyle;
    style->setParent(this);
    setStyle(style);
    header->setStyle(style);
    if (!isDarkPalette(palette()) && palette().color(QPalette::Base) != Qt::white) {
        QPalette pal = palette();
        pal.setColor(QPalette::Base, Qt::white);
        setPalette(pal);
    }
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
}

void LogView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    for (int c = 0; c < kLogCols; ++c) setColumnWidth(c, kLogColumnWidths[static_cast<std::size_t>(c)] + 1);
    if (auto* log = qobject_cast<LogModel*>(model)) connect(log, &LogModel::restarted, this, &QTableView::scrollToTop);
}

}  // namespace zelvo::ui

namespace zelvo::ui {

void LogView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // Qt tells of the current cell before the focus event of the view that
    // follows this handler, so a screen reader would stop at the table.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!QAccessible::isActive() || !hasFocus() || !currentIndex().isValid()) return;
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
            QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
            QAccessibleInterface* cell = cells ? cells->cellAt(currentIndex().row(), currentIndex().column()) : nullptr;
            if (!cell) return;
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(table->indexOfChild(cell));
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

}  // namespace zelvo::ui
