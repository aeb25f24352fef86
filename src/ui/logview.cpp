#include "ui/logview.h"

#include <QHeaderView>
#include <QPainter>
#include <QProxyStyle>


namespace {

constexpr int kRowHeight = 15;
constexpr int kColumnWidths[] = {18, 23, 25};

// Lets the grid draw the cell as usual, then hands it to the view's
// draw-cell handler.
class LogDelegate : public QStyledItemDelegate {
public:
    explicit LogDelegate(LogView* view) : QStyledItemDelegate(view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem plain(option);
        // Selected cells are redrawn by the handler; no highlight under them.
        plain.state &= ~QStyle::State_Selected;
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
        if (const auto& draw = view_->drawCell()) {
            painter->save();
            draw(*painter, index.column(), index.row() + 1, option.rect,
                 (option.state & QStyle::State_Selected) != 0);
            painter->restore();
        }
        // With the keyboard focus, the focus frame goes around the current
        // cell after the handler has drawn it.
        if (option.state & QStyle::State_HasFocus) {
            painter->save();
            painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
            painter->restore();
        }
    }

private:
    LogView* view_;
};

// The fixed row: button face with black lines right of and below each cell.
class LogHeader : public QHeaderView {
public:
    explicit LogHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        painter->fillRect(rect, palette().color(QPalette::Button));
        painter->setPen(Qt::black);
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        const QString text = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
        painter->setPen(palette().color(QPalette::ButtonText));
        painter->drawText(rect.adjusted(2, 2, -1, -1), Qt::AlignLeft | Qt::AlignTop, text);
    }
};

// Silver grid lines, whatever the style would derive from the palette.
class LogStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Table_GridLineColor) return static_cast<int>(qRgb(0xC0, 0xC0, 0xC0));
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

LogModel::LogModel(const zelvo::Zelvo& model, QObject* parent)
    : QAbstractTableModel(parent), model_(model), shown_(model.log()) {}

int LogModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : zelvo::kLogCapacity; }

int LogModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : zelvo::kLogCols; }

QVariant LogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return QString::fromStdString(model_.logCell(index.row() + 1, index.column()));
}

QVariant LogModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= zelvo::kLogCols)
        return {};
    return QString::fromStdString(model_.logCell(0, section));
}

Qt::ItemFlags LogModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void LogModel::refresh() {
    const zelvo::MoveLog& log = model_.log();
    if (log[0] != shown_[0]) {
        shown_[0] = log[0];
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
    for (int r = 1; r < zelvo::kLogRows; ++r) {
        auto& shown = shown_[static_cast<std::size_t>(r)];
        const auto& now = log[static_cast<std::size_t>(r)];
        if (shown == now) continue;
        shown = now;
        emit dataChanged(index(r - 1, 0), index(r - 1, columnCount() - 1), {Qt::DisplayRole});
    }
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
    setTabKeyNavigation(false);  // Tab leaves the log for the next control
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setHorizontalHeader(new LogHeader(this));
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(4);
    header->setFixedHeight(kRowHeight + 1);
    // Silver lines between the cells on a white ground; the header draws
    // the black lines of the fixed row.
    auto* style = new LogStyle;
    style->setParent(this);
    setStyle(style);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
}

void LogView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    for (int c = 0; c < zelvo::kLogCols; ++c) setColumnWidth(c, kColumnWidths[c]);
}
