// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/netaccessible.h"

#include <QCoreApplication>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>

#include "session/session.h"
#include "ui/geometry.h"
#include "ui/netview.h"

namespace zelvo::ui {

namespace {

// The table's child count, its id cache and the lists of names all use this size, so an index
// taken from one fits the others.
constexpr int kCellCount = kNetRows * kNetCols;

// Converts between a row-major child index and a cell, column first in the braces. With 6 columns,
// index 13 is column 1, row 2, and indexOfCell turns that back into 2 * 6 + 1 = 13.
GridCell cellOfIndex(int index) { return {index % kNetCols, index / kNetCols}; }
int indexOfCell(GridCell cell) { return cell.row * kNetCols + cell.col; }

class NetTableAccessible;

// One cell of the net: no QObject of its own, registered with Qt so that it
// keeps one id for as long as the table lives.
class NetCellAccessible : public QAccessibleInterface,
                          public QAccessibleTableCellInterface,
                          public QAccessibleActionInterface {
public:
    // A cell stores just the view and its position. Name, state and place are worked out from the
    // view on each call, so nothing here needs updating when the cube changes.
    NetCellAccessible(NetView* view, GridCell cell) : view_(view), cell_(cell) {}

    // Turns false once the view is destroyed, because the guarded pointer then reads as null.
    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        // Asks the top-level window for its handle, since a child widget usually has no native
        // window of its own.
        return view_ ? view_->window()->windowHandle() : nullptr;
    }
    // Looks the table up through Qt by the view object, so the cell keeps no pointer to the table.
    // table() gives the same answer.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!view_) return {};
        switch (t) {
            // The row and column are the table's to say.
            case QAccessible::Name: return cellAccessibleName(view_->session(), cell_, view_->showsNumbers());
            default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!view_) return {};
        const QRect r = NetView::cellRect(cell_);
        // The cell's rectangle is in view coordinates. Moving its corner to the screen is enough,
        // as the size stays the same.
        return {view_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!view_) return s;
        s.focusable = true;
        s.selectable = true;
        // Selection follows the current cell even without keyboard focus; focused and active also
        // need the view to have the focus.
        const bool current = view_->session().current() == cell_;
        s.selected = current;
        s.focused = current && view_->hasFocus();
        s.active = s.focused;
        if (!view_->isVisible()) s.invisible = true;
        return s;
    }

    // With several base classes, each interface sits at its own address within the object. The
    // cast must come before the conversion to void*, because the caller converts the result
    // straight back to the interface it asked for.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return view_ && view_->session().current() == cell_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell_.col; }
    int rowIndex() const override { return cell_.row; }
    QAccessibleInterface* table() const override { return parent(); }

    // QAccessibleActionInterface: focusing or pressing a cell makes it the
    // current cell, as a click does.
    QStringList actionNames() const override { return {setFocusAction(), pressAction()}; }
    // Both actions lead to the same choice of cell; a name that is neither of them is ignored.
    void doAction(const QString& name) override {
        if (view_ && (name == setFocusAction() || name == pressAction())) view_->chooseCell(cell_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<NetView> view_;
    GridCell cell_;
};

// The table makes its cells on demand in child(), and its other lookups all go through that
// method. It holds ids rather than pointers: Qt owns the registered cells, and the table tells Qt
// when to delete them.
class NetTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit NetTableAccessible(NetView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~NetTableAccessible() override {
        // Cells that were never asked for still have id 0 and are skipped. The others have no
        // QObject whose end would release them, so they are deleted here.
        for (QAccessible::Id id : cellIds_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Replaces the base class's count, which is of child widgets; the cells are not widgets.
    int childCount() const override { return kCellCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kCellCount) return nullptr;
        auto& id = cellIds_[static_cast<std::size_t>(index)];
        // Registers a cell at its first request and stores the id, so later requests return the
        // same interface instead of a new one.
        if (!id) id = QAccessible::registerAccessibleInterface(new NetCellAccessible(view(), cellOfIndex(index)));
        return QAccessible::accessibleInterface(id);
    }
    // The const_cast is needed because tableCellInterface() is not a const method. Comparing the
    // parents' objects turns away cells of another table, whose row and column would otherwise
    // give a plausible index here.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
            cell && child->parent() && child->parent()->object() == object())
            return cell->rowIndex() * kNetCols + cell->columnIndex();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point arrives in screen coordinates, while the view finds cells in its own. A point
        // on no cell gives null.
        const auto cell = NetView::cellAt(view()->mapFromGlobal(QPoint(x, y)));
        return cell ? child(indexOfCell(*cell)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return view()->hasFocus() ? child(indexOfCell(view()->session().current())) : nullptr;
    }

    // QAccessibleTableInterface: a fixed 8 x 6 grid whose only selected cell
    // is the current cell.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= kNetRows || column < 0 || column >= kNetCols) return nullptr;
        // The arguments come as row, column but GridCell takes the column first, so they are
        // swapped: row 2, column 1 becomes {1, 2}, child 13.
        return child(indexOfCell({column, row}));
    }
    // Must agree with selectedCells(), which returns the current cell alone.
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override {
        return {child(indexOfCell(view()->session().current()))};
    }
    // Indexes start at 0 and the spoken numbers at 1, so column 0 is heard as "Column 1".
    QString columnDescription(int column) const override { return QCoreApplication::translate("zelvo::ui::NetView", "Column %1").arg(column + 1); }
    QString rowDescription(int row) const override { return QCoreApplication::translate("zelvo::ui::NetView", "Row %1").arg(row + 1); }
    // One selected cell never fills a whole row or column, so the row and column queries report no
    // selection.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kNetCols; }
    int rowCount() const override { return kNetRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Whole rows and columns can't be selected. A cell is chosen through its own actions instead.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The grid never changes shape, so the cells keep their interfaces.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The cast holds because the constructor accepts nothing but a NetView.
    NetView* view() const { return static_cast<NetView*>(widget()); }

    // Mutable because child() is const yet fills it in as cells are requested. An id of 0 marks a
    // cell not yet registered.
    mutable std::array<QAccessible::Id, kCellCount> cellIds_{};
};

// The pages' stack inside a tab widget: Qt calls it a layered pane, which a
// screen reader says each time the focus enters a page. It is the shown
// page, named as its tab is.
class PageStackAccessible : public QAccessibleWidget {
public:
    explicit PageStackAccessible(QStackedWidget* stack) : QAccessibleWidget(stack, QAccessible::Client) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        auto* tabs = qobject_cast<QTabWidget*>(widget()->parentWidget());
        // The ampersand that marks a tab's shortcut letter is removed so it isn't read out:
        // "&Colors" becomes "Colors". With no current tab the name is empty.
        return tabs && tabs->currentIndex() >= 0 ? tabs->tabText(tabs->currentIndex()).remove(QLatin1Char('&'))
                                                 : QString();
    }
};

// Qt offers each object's class name to the installed factories, and null passes the object on.
// Checking the parent leaves stacked widgets outside a tab widget with Qt's usual interface.
QAccessibleInterface* pageStackFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QStackedWidget"))
        if (auto* stack = qobject_cast<QStackedWidget*>(object);
            stack && qobject_cast<QTabWidget*>(stack->parentWidget()))
            return new PageStackAccessible(stack);
    return nullptr;
}

QAccessibleInterface* netViewFactory(const QString& className, QObject* object) {
    // Takes the name from the meta-object, so it includes the namespace and stays right if the
    // class is renamed.
    if (className == QLatin1String(NetView::staticMetaObject.className()))
        if (auto* view = qobject_cast<NetView*>(object)) return new NetTableAccessible(view);
    return nullptr;
}

}  // namespace

QString colorName(ColorValue value) {
    struct Named {
        ColorValue value;
        const char* name;
    };
    // Holds the untranslated words, marked for the translation tools. The translation happens at
    // lookup, so it follows the language in use at that moment.
    static constexpr std::array<Named, 8> kNames{{
        {0x00FFFF, QT_TRANSLATE_NOOP("zelvo::ui::NetView", "yellow")},
        {0x0000FF, QT_TRANSLATE_NOOP("zelvo::ui::NetView", "red")},
        {0xFF0000, QT_TRANSLATE_NOOP("zelvo::ui::NetView", "blue")},
        {0x000080, QT_TRANSLATE_NOOP("zelvo::ui::NetView", "maroon")},
        {0x008000, QT_TRANSLATE_NOOP("zelvo::ui::NetView", "green")},
        {0xA0A0A0, QT_TRANSLATE_NOOP("zelvo::ui::NetView", "grey")},
        {0xFFFFFF, QT_TRANSLATE_NOOP("zelvo::ui::NetView", "white")},
        {0xC0C0C0, QT_TRANSLATE_NOOP("zelvo::ui::NetView", "silver")},  // the sixth swatches' first fill
    }};
    // Drops the top byte, so values that differ only there get the same name.
    const ColorValue rgb = value & 0xFFFFFF;
    for (const Named& n : kNames)
        if (n.value == rgb) return QCoreApplication::translate("zelvo::ui::NetView", n.name);
    // Red is the lowest byte, so the bytes are read from low to high: 0x0080FF gives FF, 80, 00
    // and so "#FF8000". Padding to two digits keeps the zero byte as "00".
    return QStringLiteral("#%1%2%3")
        .arg(rgb & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((rgb >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((rgb >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString cellAccessibleName(const Session& session, GridCell cell, bool showNumbers) {
    QString name;
    if (!isNetCell(cell)) {
        name = QCoreApplication::translate("zelvo::ui::NetView", "outside the net");
    } else {
        // The net is read only after the test above has accepted the cell. The one code supplies
        // both the colour index and the sticker number.
        const CellCode code = codeAt(session.net(), cell);
        name = colorName(session.faceColors()[static_cast<std::size_t>(colorIndexOf(code))]);
        if (const int n = stickerNumberOf(code); showNumbers && n != 0) name += QLatin1Char(' ') + QString::number(n);
    }
    // Applies to both branches, so a current cell off the cross is named "outside the net,
    // current".
    if (session.current() == cell) name += QCoreApplication::translate("zelvo::ui::NetView", ", current");
    return name;
}

void installNetAccessibility() {
    // A static local is initialised once per process, so the factories are installed once however
    // many views call this.
    static const bool installed = [] {
        QAccessible::installFactory(netViewFactory);
        QAccessible::installFactory(pageStackFactory);
        return true;
    }();
    (void)installed;
}

namespace {
// Builds the names in child-index order, so two lists can be compared entry by entry.
std::vector<QString> namesOf(const NetView& view) {
    std::vector<QString> names(kCellCount);
    for (int i = 0; i < kCellCount; ++i)
        names[static_cast<std::size_t>(i)] = cellAccessibleName(view.session(), cellOfIndex(i), view.showsNumbers());
    return names;
}
}  // namespace

// While accessibility is off the list is emptied, so the first comparison after it is turned on
// treats every cell as changed.
void NetAccessibilityNotifier::remember(const NetView& view) {
    if (QAccessible::isActive())
        names_ = namesOf(view);
    else
        names_.clear();
}

void NetAccessibilityNotifier::namesMayHaveChanged(NetView& view) {
    if (!QAccessible::isActive()) {
        names_.clear();
        return;
    }
    // A call already queued reads the names when it runs, so it covers this change too. Several
    // changes in one command thus end in one event.
    if (namesPending_) return;
    namesPending_ = true;
    // The view is the context object, so Qt drops the queued call if the view is destroyed first.
    // The captured notifier belongs to that view.
    QMetaObject::invokeMethod(
        &view,
        [this, &view] {
            // Cleared before sending, so that a change made in response to the event can queue a
            // new call.
            namesPending_ = false;
            sendNameChanges(view);
        },
        Qt::QueuedConnection);
}

void NetAccessibilityNotifier::sendNameChanges(NetView& view) {
    // Checked again because accessibility may have been turned off while the call waited.
    if (!QAccessible::isActive()) {
        names_.clear();
        return;
    }
    std::vector<QString> now = namesOf(view);
    // Nothing heard yet: every cell is news.
    const bool first = names_.size() != now.size();
    // Starts as an inside-out box, so the first changed cell sets all four edges. If bottom is
    // still -1 after the loop, nothing differed and no event is sent.
    int top = kNetRows, bottom = -1, left = kNetCols, right = -1;
    for (int i = 0; i < kCellCount; ++i) {
        if (!first && names_[static_cast<std::size_t>(i)] == now[static_cast<std::size_t>(i)]) continue;
        const GridCell c = cellOfIndex(i);
        // The box can take in unchanged cells: changes at index 7 (row 1, column 1) and index 20
        // (row 3, column 2) report rows 1 to 3 and columns 1 to 2.
        top = std::min(top, c.row);
        bottom = std::max(bottom, c.row);
        left = std::min(left, c.col);
        right = std::max(right, c.col);
    }
    // Stored before the event goes out, so anything that runs in response compares against the new
    // names.
    names_ = std::move(now);
    if (bottom < 0) return;
    QAccessibleTableModelChangeEvent change(&view, QAccessibleTableModelChangeEvent::DataChanged);
    change.setFirstRow(top);
    change.setLastRow(bottom);
    change.setFirstColumn(left);
    change.setLastColumn(right);
    QAccessible::updateAccessibility(&change);
}

void NetAccessibilityNotifier::focusCurrentCell(NetView& view) {
    // One pending call is enough, since the cell is looked up when the call runs. After several
    // quick moves, the last cell is the one reported.
    if (!QAccessible::isActive() || focusPending_) return;
    focusPending_ = true;
    QMetaObject::invokeMethod(
        &view,
        [this, &view] {
            focusPending_ = false;
            // Focus may have left the view, or accessibility may have been turned off, since the
            // call was queued.
            if (!QAccessible::isActive() || !view.hasFocus()) return;
            QAccessibleEvent event(&view, QAccessible::Focus);
            // The child number must use the same row-major order as the table's child(), or the
            // event would point to another cell.
            event.setChild(indexOfCell(view.session().current()));
            QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
}

}  // namespace zelvo::ui
