/*
 * Checks the data grid and its model against a live dataset of generated employees. A test opens
 * the query on a ControlsDb, attaches a GridWindow or a bare model, then acts on one side and
 * checks the other. Record numbers start at 1 and model rows at 0, so record n is row n - 1
 * throughout. The database is declared before the window or model, so it is destroyed after them
 * and the data source outlives its users.
 */
#include "ControlsFixture.h"

#include "platform/db/Field.h"
#include "platform/dbcontrols/DBGrid.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace zdbctl;
using controlstest::ControlsDb;

namespace {

// Shared by the hook and the checks, so that model data and painted pixels can be compared with it
// exactly.
const QColor Band(237, 244, 252);

// Sums the differences of the three channels, from 0 for equal colours up to 765. It serves where
// the style may tint or frame a cell and an exact match cannot be expected.
int distance(const QColor &a, const QColor &b) {
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// The search lists' colouring: odd record numbers on the band colour with black text,
// inactive employees in red.
void searchListColours(const GridRow &row, const zdb::Field &, CellStyle &style) {
    // For an even record of an active employee neither condition holds and the style is left
    // untouched, which the tests rely on to see the grid's own colours.
    if (row.recNo() % 2 == 1) {
        style.foreground = Qt::black;
        style.background = Band;
    }
    // Comes after the band so that red replaces the black: record 7 is both odd and inactive and
    // ends up red on the band.
    if (row.value(QStringLiteral("STATUS")).toString() == u"I")
        style.foreground = QColor(255, 0, 0);
}

// The empty titles make the headers fall back to the fields' display labels.
QList<GridColumn> employeeColumns() {
    return {{QStringLiteral("CODFUNCIONARIO"), QString(), 78},
            {QStringLiteral("NOME"), QString(), 274}};
}

// A shown, active grid of fixed size, ready for key and mouse events. The source is held by
// pointer, so it must outlive this object.
struct GridWindow {
    DBGrid grid;
    explicit GridWindow(zdb::DataSource *source,
                        const QList<GridColumn> &columns = employeeColumns()) {
        grid.setColumns(columns);
        grid.setDataSource(source);
        grid.resize(400, 300);
        grid.show();
        grid.activateWindow();
        // Keyboard focus and the active highlight colour need an active window. The events still
        // queued are then handled before a test reads the grid.
        QVERIFY(QTest::qWaitForWindowActive(&grid));
        QCoreApplication::processEvents();
    }
    // Paints the viewport into an image and samples a point 3 pixels in from the cell's right edge
    // at mid height, clear of the border line. The cell must be scrolled into view, since
    // visualRect gives no usable rectangle otherwise.
    QColor pixel(int row, int column) const {
        const QRect r = grid.visualRect(grid.model()->index(row, column));
        const QImage image = grid.viewport()->grab().toImage();
        return image.pixelColor(r.right() - 3, r.center().y());
    }
};

} // namespace

class TstGrid : public QObject {
    Q_OBJECT
private slots:
    void modelPassesTheTester();
    void columnsAndCells();
    void fetchesOnlyWhatIsShown();
    void currentRowFollowsBothWays();
    void cellHookColours();
    void readOnlyAndKeys();
    void editableGridWritesTheField();
};

void TstGrid::modelPassesTheTester() {
    ControlsDb t(300);
    DataSetModel model;
    // The tester rechecks the model on its change signals and reports a breach as a test failure.
    // It is attached before the source is set, so that change is watched too; many of the steps
    // below matter for what it sees and not for a comparison.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setCellHook(searchListColours);
    model.setDataSource(&t.dsEmployees);
    zdb::Query &q = t.openEmployees();
    // Rows arrive in portions, so they are fetched until none are left; only then can the count
    // equal all 300 records.
    while (model.canFetchMore({}))
        model.fetchMore({});
    QCOMPARE(model.rowCount(), 300);
    // An insertion that is begun and given up must leave no row behind; otherwise the count after
    // the real insertion would not be 301.
    q.Append();
    q.Cancel();
    q.SetRecNo(10);
    // Inserts in the middle, at record 10, where a wrong row position would show, unlike at the
    // end.
    q.Insert();
    q.FieldByName(QStringLiteral("CODFUNCIONARIO"))->SetAsInteger(9999);
    q.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("NOVO"));
    q.Post();
    QCOMPARE(model.rowCount(), 301);
    // The new record's place is asked of the dataset and not assumed.
    QCOMPARE(model.index(q.RecNo() - 1, 1).data().toString(), QStringLiteral("NOVO"));
    q.Delete();
    QCOMPARE(model.rowCount(), 300);
    q.SetFilter(QStringLiteral("STATUS = 'I'"));
    q.SetFiltered(true);
    // Compared with the dataset's own count, so the test does not depend on how many employees are
    // inactive.
    QCOMPARE(model.rowCount(), q.RecordCount());
    q.SetFiltered(false);
    q.Close();
    QCOMPARE(model.rowCount(), 0);
    q.Open();
    // Changes the columns while the dataset is open and the tester still attached.
    model.setColumns(employeeColumns());
    QCOMPARE(model.columnCount(), 2);
}

void TstGrid::columnsAndCells() {
    ControlsDb t(5);
    zdb::Query &q = t.openEmployees();
    GridWindow w(&t.dsEmployees,
                 {{QStringLiteral("CODFUNCIONARIO"), QString(), 78},
                  {QStringLiteral("NOME"), QStringLiteral("Nome do funcionário"), 274},
                  {QStringLiteral("COMISSAO"), QString(), -1},
                  {QStringLiteral("DATAADMISSAO"), QString(), -1}});
    QAbstractItemModel *m = w.grid.model();
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Código")); // display label
    QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome do funcionário"));
    // This field has no title here and no separate display label, so its name is the header.
    QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("COMISSAO"));
    QCOMPARE(w.grid.columnWidth(0), 78);
    QCOMPARE(w.grid.columnWidth(1), 274);
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("FUNCIONARIO 000001"));
    // Cells show formatted text, with grouping, a decimal comma and a two-digit year, and not the
    // raw field value.
    QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("1.234,56"));
    QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("01/02/05"));
    // The role holds combined flags; the mask tests the right-hand bit and ignores any vertical
    // alignment.
    QVERIFY(m->index(0, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);

    // Closed, the grid is empty and its titles still are the fields' display labels.
    q.Close();
    QCOMPARE(m->rowCount(), 0);
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome do funcionário"));
}

void TstGrid::fetchesOnlyWhatIsShown() {
    // With 100000 records an unwanted full fetch breaks the limits below at once. The limits are
    // loose because the exact number of rows depends on the window height and the portion size.
    ControlsDb t(100000);
    zdb::Query &q = t.openEmployees();
    GridWindow w(&t.dsEmployees);
    const int shown = w.grid.model()->rowCount();
    QVERIFY(shown > 0);
    QVERIFY2(shown < 1000, qPrintable(QString::number(shown)));
    QVERIFY(q.RecordCount() < 1000);
    QVERIFY(!q.AllFetched());

    // Scrolling to the end of what is there brings the next rows, not all of them.
    QScrollBar *bar = w.grid.verticalScrollBar();
    // The scroll range is set during layout and more rows arrive through events, so both checks
    // wait.
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QTRY_VERIFY(w.grid.model()->rowCount() > shown);
    QVERIFY(w.grid.model()->rowCount() < 2000);
    // Model and dataset must agree on how far the fetching has gone.
    QCOMPARE(w.grid.model()->rowCount(), q.RecordCount());

    // Ctrl+End goes to the dataset's last row, fetching the rest; the grid follows.
    w.grid.setFocus();
    QTest::keyClick(&w.grid, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(q.AllFetched());
    QCOMPARE(q.RecNo(), 100000);
    QCOMPARE(w.grid.model()->rowCount(), 100000);
    QCOMPARE(w.grid.currentIndex().row(), 99999);
    QCOMPARE(w.grid.model()->index(99999, 1).data().toString(),
             QStringLiteral("FUNCIONARIO 100000"));
    QTest::keyClick(&w.grid, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(q.RecNo(), 1);
    QCOMPARE(w.grid.currentIndex().row(), 0);
}

void TstGrid::currentRowFollowsBothWays() {
    ControlsDb t(50);
    zdb::Query &q = t.openEmployees();
    GridWindow w(&t.dsEmployees);
    QCOMPARE(w.grid.currentIndex().row(), 0);

    w.grid.setFocus();
    // Two steps down from record 1 lead to record 3.
    QTest::keyClick(&w.grid, Qt::Key_Down);
    QTest::keyClick(&w.grid, Qt::Key_Down);
    QCOMPARE(q.RecNo(), 3);
    QCOMPARE(q.FieldByName(QStringLiteral("CODFUNCIONARIO"))->AsInteger(), 3);

    // Rectangles from visualRect are in viewport coordinates, so the click goes to the viewport
    // and not to the grid.
    const QRect fifth = w.grid.visualRect(w.grid.model()->index(4, 1));
    QTest::mouseClick(w.grid.viewport(), Qt::LeftButton, {}, fifth.center());
    QCOMPARE(q.RecNo(), 5);

    q.SetRecNo(9);
    QCOMPARE(w.grid.currentIndex().row(), 8);
    q.First();
    QCOMPARE(w.grid.currentIndex().row(), 0);

    // Reopened, the grid starts again at the dataset's first row.
    q.Next();
    q.Close();
    q.Open();
    QCOMPARE(w.grid.currentIndex().row(), q.RecNo() - 1);
}

void TstGrid::cellHookColours() {
    ControlsDb t(10);
    zdb::Query &q = t.openEmployees();
    GridWindow w(&t.dsEmployees);
    w.grid.setCellHook(searchListColours);
    QAbstractItemModel *m = w.grid.model();

    // Record 1 is odd: band colour; record 2 even: the grid's own; record 7 inactive: red.
    QCOMPARE(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), Band);
    // A style the hook left alone must give an invalid value, which lets the view use its palette.
    QVERIFY(!m->index(1, 1).data(Qt::BackgroundRole).isValid());
    QCOMPARE(m->index(6, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(m->index(6, 1).data(Qt::BackgroundRole).value<QColor>(), Band);
    QVERIFY(!m->index(3, 1).data(Qt::ForegroundRole).isValid()); // record 4: even, active

    // What is painted: odd rows on the band, even rows on the grid's base colour; the
    // current cell of an odd row shows the band instead of the highlight.
    w.grid.setFocus();
    // Row 2 is record 3 and row 1 is record 2; neither is current, so their colours can be
    // compared exactly.
    QCOMPARE(w.pixel(2, 1), Band);
    QCOMPARE(w.pixel(1, 1), w.grid.palette().color(QPalette::Base));
    QCOMPARE(w.grid.currentIndex(), m->index(0, 0));
    const QColor highlight = w.grid.palette().color(QPalette::Highlight);
    QVERIFY2(distance(w.pixel(0, 0), Band) <
                 distance(w.pixel(0, 0), highlight), // focus frame over the band
             qPrintable(w.pixel(0, 0).name()));
    q.Next();
    QVERIFY(distance(w.pixel(1, 0), highlight) < 10); // an even row keeps the highlight

    // A change of the value that the hook reads repaints the row at once.
    q.SetRecNo(2);
    q.Edit();
    q.FieldByName(QStringLiteral("STATUS"))->SetAsString(QStringLiteral("I"));
    // The record is still being edited and not posted, so the hook must see the pending value.
    QCOMPARE(m->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
}

void TstGrid::readOnlyAndKeys() {
    ControlsDb t(5);
    zdb::Query &q = t.openEmployees();
    GridWindow w(&t.dsEmployees);
    w.grid.setReadOnly(true);
    QSignalSpy enter(&w.grid, &DBGrid::returnPressed);
    QSignalSpy dbl(&w.grid, &DBGrid::dblClick);
    w.grid.setFocus();

    // In a Qt item view, letters may open an editor or jump to a matching row. Focus, state and
    // record number together rule out both.
    QTest::keyClicks(&w.grid, QStringLiteral("FX"));
    QCOMPARE(QApplication::focusWidget(), &w.grid); // no cell editor opened
    QCOMPARE(q.State(), zdb::DatasetState::Browse);
    QCOMPARE(q.RecNo(), 1);
    QTest::keyClick(&w.grid, Qt::Key_F2);
    QCOMPARE(QApplication::focusWidget(), &w.grid); // no cell editor opened
    QVERIFY(!(w.grid.model()->flags(w.grid.model()->index(0, 1)) & Qt::ItemIsEditable));

    QTest::keyClick(&w.grid, Qt::Key_Return);
    QCOMPARE(enter.size(), 1);
    QTest::mouseDClick(w.grid.viewport(), Qt::LeftButton, {},
                       w.grid.visualRect(w.grid.model()->index(1, 1)).center());
    QCOMPARE(dbl.size(), 1);
    // The double click also makes the clicked row current, without starting an edit.
    QCOMPARE(q.RecNo(), 2);
    QCOMPARE(q.State(), zdb::DatasetState::Browse);
    // Tab leaves the grid instead of walking its cells.
    QCOMPARE(w.grid.tabKeyNavigation(), false);
}

void TstGrid::editableGridWritesTheField() {
    ControlsDb t(3);
    zdb::Query &q = t.openEmployees();
    GridWindow w(&t.dsEmployees);
    w.grid.setFocus();
    // Making row 1 current moves the dataset to record 2, which is where the text must land.
    w.grid.setCurrentIndex(w.grid.model()->index(1, 1));
    QTest::keyClick(&w.grid, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget(); // the cell editor
    QVERIFY(editor && editor != &w.grid);
    // Selects the old name so that the typed text replaces it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("MARIA"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(q.State(), zdb::DatasetState::Edit); // the editor hands its text over queued
    QCOMPARE(q.RecNo(), 2);
    QCOMPARE(q.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("MARIA"));
    // The dataset is still in its edit state: finishing the cell writes the field but does not
    // post the record.
    QCOMPARE(w.grid.model()->index(1, 1).data().toString(), QStringLiteral("MARIA"));
}

// Creates a full QApplication, which widgets need.
QTEST_MAIN(TstGrid)
#include "tst_grid.moc"
