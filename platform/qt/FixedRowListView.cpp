#include "platform/qt/FixedRowListView.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace {

void TellScreenReaders(QAbstractItemView* view, QAccessible::Event type, const QModelIndex& row) {
  if (!QAccessible::isActive() || !row.isValid()) return;
  QAccessibleEvent event(view, type);
  event.setChild(row.row());
  QAccessible::updateAccessibility(&event);
}

}  // namespace

FixedRowListView::FixedRowListView(int rowHeight, QWidget* parent)
    : QListView(parent), rowHeight_(std::max(1, rowHeight)) {
  setUniformItemSizes(true);
  // What Fusion gives an item view, and what the arithmetic here takes: the scroll bar's value
  // is the number of the top row.
  setVerticalScrollMode(ScrollPerItem);
}

int FixedRowListView::RowCount() const {
  return model() ? model()->rowCount(rootIndex()) : 0;
}

QModelIndex FixedRowListView::Row(int row) const {
  return model()->index(row, modelColumn(), rootIndex());
}

int FixedRowListView::RowAtContentsY(int y) const {
  if (y < 0) return -1;
  const int row = y / rowHeight_;
  return row < RowCount() ? row : -1;
}

int FixedRowListView::RowsInPage() const {
  return std::max(1, viewport()->height() / rowHeight_);
}

// Every row is as wide as the viewport, the rows stand one under the other from the top.
QRect FixedRowListView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn())
    return {};
  return {0, index.row() * rowHeight_ - verticalOffset(), viewport()->width(), rowHeight_};
}

QModelIndex FixedRowListView::indexAt(const QPoint& point) const {
  const int row = RowAtContentsY(point.y() + verticalOffset());
  if (row < 0 || point.x() < 0 || point.x() >= viewport()->width()) return {};
  return Row(row);
}

// A row out of sight comes in at the top when it lies above, at the bottom when below.
void FixedRowListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  executeDelayedItemsLayout();  // the scroll range of the rows that the model has now
  const QRect rect = visualRect(index);
  if (!rect.isValid()) return;
  if (hint == EnsureVisible) {
    if (viewport()->rect().contains(rect)) {
      viewport()->update(rect);
      return;
    }
    hint = rect.top() < 0 ? PositionAtTop : PositionAtBottom;
  }
  const int row = index.row();
  const int rowsUpToIt = std::min(row + 1, RowsInPage());
  int top = row;
  if (hint == PositionAtBottom) top = row - rowsUpToIt + 1;
  if (hint == PositionAtCenter) top = row - rowsUpToIt / 2;
  verticalScrollBar()->setValue(top);
}

// Nothing to lay out: the scroll bars are set and the rows painted again.
void FixedRowListView::doItemsLayout() {
  QAbstractItemView::doItemsLayout();
}

void FixedRowListView::reset() {
  hoverRow_ = -1;
  QListView::reset();
}

// The rows in the part to paint, each as QListView paints it.
void FixedRowListView::paintEvent(QPaintEvent* event) {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QStyle::State viewState = option.state;
  const bool enabled = viewState.testFlag(QStyle::State_Enabled);
  const QModelIndex current = currentIndex();
  const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
  QPainter painter(viewport());

  const QRect dirty = event->rect().translated(0, verticalOffset());
  const int first = std::max(0, dirty.top() / rowHeight_);
  const int last = std::min(RowCount() - 1, dirty.bottom() / rowHeight_);
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = Row(row);
    QAbstractItemDelegate* delegate = itemDelegateForIndex(index);
    if (!delegate) continue;
    option.rect = visualRect(index);
    option.state = viewState;
    if (selectionModel() && selectionModel()->isSelected(index))
      option.state |= QStyle::State_Selected;
    if (enabled) {
      const bool rowEnabled = model()->flags(index).testFlag(Qt::ItemIsEnabled);
      option.state.setFlag(QStyle::State_Enabled, rowEnabled);
      option.palette.setCurrentColorGroup(rowEnabled ? QPalette::Normal : QPalette::Disabled);
    }
    if (focus && index == current) {
      option.state |= QStyle::State_HasFocus;
      if (state() == EditingState) option.state |= QStyle::State_Editing;
    }
    option.state.setFlag(QStyle::State_MouseOver, row == hoverRow_);
    delegate->paint(&painter, option, index);
  }
}

// The row under the mouse, which the view's own hover keeps to itself.
bool FixedRowListView::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
      SetHoverRow(indexAt(static_cast<QHoverEvent*>(event)->position().toPoint()).row());
      break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
      SetHoverRow(-1);
      break;
    default:
      break;
  }
  return QListView::viewportEvent(event);
}

void FixedRowListView::SetHoverRow(int row) {
  if (row == hoverRow_) return;
  viewport()->update(visualRect(Row(hoverRow_)));
  hoverRow_ = row;
  viewport()->update(visualRect(Row(hoverRow_)));
}

int FixedRowListView::horizontalOffset() const {
  return 0;  // the rows are as wide as the view
}

// After a change of the model the scroll bar holds the old list's value until the layout that
// the view has put off: it is done first, as QListView does before it places a row.
int FixedRowListView::verticalOffset() const {
  const_cast<FixedRowListView*>(this)->executeDelayedItemsLayout();
  return verticalScrollBar()->value() * rowHeight_;
}

// A page moves by the rows in sight less one, as in QListView.
QModelIndex FixedRowListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int count = RowCount();
  if (count == 0) return {};
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return Row(0);
  const int row = current.row();
  const int page = std::max(1, RowsInPage() - 1);
  switch (action) {
    case MoveUp:
    case MovePrevious:
      return Row(std::max(0, row - 1));
    case MoveDown:
    case MoveNext:
      return Row(std::min(count - 1, row + 1));
    case MovePageUp:
      return Row(std::max(0, row - page));
    case MovePageDown:
      return Row(std::min(count - 1, row + page));
    case MoveHome:
      return Row(0);
    case MoveEnd:
      return Row(count - 1);
    default:
      return current;  // left and right: there is one column
  }
}

// The rows from the one at the rectangle's top left to the one at its bottom right (a click is a
// rectangle within one row).
void FixedRowListView::setSelection(const QRect& rect,
                                    QItemSelectionModel::SelectionFlags command) {
  if (!selectionModel()) return;
  const int offset = verticalOffset();
  const int first = rect.left() >= 0 ? RowAtContentsY(rect.top() + offset) : -1;
  const int last = rect.right() >= 0 ? RowAtContentsY(rect.bottom() + offset) : -1;
  QItemSelection selection;
  const auto enabled = [this](int row) {
    return model()->flags(Row(row)).testFlag(Qt::ItemIsEnabled);
  };
  if (first >= 0 && last >= 0 && enabled(first) && enabled(last))
    selection.select(Row(std::min(first, last)), Row(std::max(first, last)));
  selectionModel()->select(selection, command);
}

QRegion FixedRowListView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  for (const QItemSelectionRange& range : selection) {
    if (!range.isValid() || range.parent() != rootIndex()) continue;
    const QRect rows(visualRect(Row(range.top())).topLeft(),
                     visualRect(Row(range.bottom())).bottomRight());
    if (viewport()->rect().intersects(rows)) region += rows;
  }
  return region;
}

// The vertical scroll bar counts the rows above the page; the rows are as wide as the view, so
// nothing scrolls sideways.
void FixedRowListView::updateGeometries() {
  const int count = RowCount();
  horizontalScrollBar()->setRange(0, 0);
  if (geometry().isEmpty() || count * rowHeight_ <= viewport()->height()) {
    verticalScrollBar()->setRange(0, 0);
  } else {
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(RowsInPage());
    verticalScrollBar()->setRange(0, count - RowsInPage());
  }
  QAbstractItemView::updateGeometries();
  // The scroll bar shows or hides now rather than when the event loop comes round to it, as in
  // QListView: the rows take the viewport's width.
  QEvent layoutRequest(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(this, &layoutRequest);
}

void FixedRowListView::scrollContentsBy(int dx, int dy) {
  viewport()->scroll(dx, dy * rowHeight_);
}

void FixedRowListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QAbstractItemView::currentChanged(current, previous);
  if (hasFocus()) TellScreenReaders(this, QAccessible::Focus, current);
}

void FixedRowListView::selectionChanged(const QItemSelection& selected,
                                        const QItemSelection& deselected) {
  TellScreenReaders(this, QAccessible::SelectionAdd, selected.indexes().value(0));
  TellScreenReaders(this, QAccessible::SelectionRemove, deselected.indexes().value(0));
  QAbstractItemView::selectionChanged(selected, deselected);
}
