#pragma once
// A list view whose rows are all one height, in one column, none hidden. Where a row stands,
// which row a point hits, the scroll range and where the page keys go are worked out from the
// row's number: QListView itself lays out every row after each change of its model (a pass over
// all of them, each with an index and a look-up), which a list of 90,000 items pays on every
// change of fit system. It stays a QListView for everything else: its accessible interface
// (rows as cells), its keys and mouse, and its look (Fusion, rows scrolled by the item).

#include <QListView>

class FixedRowListView : public QListView {
 public:
  FixedRowListView(int rowHeight, QWidget* parent);

  QRect visualRect(const QModelIndex& index) const override;
  QModelIndex indexAt(const QPoint& point) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  void doItemsLayout() override;
  void reset() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;
  // Tell a screen reader of the current and the selected row by its number, as QListView does
  // (its own count of the row needs the layout that this view does not make).
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  int RowCount() const;
  QModelIndex Row(int row) const;
  // The row at a height in the contents, -1 above or below the rows.
  int RowAtContentsY(int y) const;
  // The rows that fit whole into the viewport, at least one.
  int RowsInPage() const;
  void SetHoverRow(int row);

  const int rowHeight_;
  int hoverRow_ = -1;
};
