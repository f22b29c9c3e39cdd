// The gradient button as the user sees it: painted pixels of the face, the glyph and the
// caption in each state, the property rules, and the keyboard roles on a window.

#include "shared/BtnMetal.h"

#include "platform/forms/Form.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// White and Pale are the two ends of the gradient that DialogLook sets. Olive is the background of
// the test glyphs; it also fills their bottom-left pixel, which makes it the transparent colour by
// default.
const QColor White(255, 255, 255);
const QColor Pale(237, 244, 252);
const QColor Olive(128, 128, 0);
const QColor Red(255, 0, 0);

// QColor equality compares the colour model as well as the channels, so the pixel is brought to
// RGB before it is compared.
QColor At(const QImage &Image, int x, int y) { return Image.pixelColor(x, y).toRgb(); }

// Leaves out alpha and gives the channels as decimal text, so an expected colour can be written as
// "254,255,255" and a mismatch shows which channel is off.
QString Rgb(const QColor &C) {
    return QStringLiteral("%1,%2,%3").arg(C.red()).arg(C.green()).arg(C.blue());
}

// A colour of the button's palette as it is painted, 8 bits a channel.
QColor PaletteRgb(const QWidget *W, QPalette::ColorRole Role) {
    // The Normal group is read whatever the state of the widget, so the tests of disabled buttons
    // also compare with the colours of the active palette. Going through rgb() drops alpha and any
    // finer precision, which an exact match with a pixel needs.
    return QColor(W->palette().color(QPalette::Normal, Role).rgb());
}

// A square glyph of the given size: olive background, a red square of half its side in the
// middle (so the red pixels show where the glyph stands).
QImage RedGlyph(int Side = 8, const QColor &Fill = Red) {
    QImage Image(Side, Side, QImage::Format_RGB32);
    Image.fill(Olive);
    QPainter P(&Image);
    // With the default side of 8 the square covers 2..5 both ways. A glyph painted at 44,10
    // therefore shows red at 46..49 x 12..15, which is the QRect(46, 12, 4, 4) many tests expect.
    P.fillRect(Side / 4, Side / 4, Side / 2, Side / 2, Fill);
    return Image;
}

// Bounding box of the pixels of one exact colour inside the 1-pixel border.
QRect Find(const QImage &Image, const QColor &Colour) {
    // The box starts null and grows by the union with each matching pixel, so it stays empty when
    // the colour is absent. It spans the outermost matches: holes or a missing corner do not make
    // it smaller.
    QRect Box;
    for (int y = 1; y < Image.height() - 1; ++y)
        for (int x = 1; x < Image.width() - 1; ++x)
            if (Image.pixel(x, y) == Colour.rgb())
                Box |= QRect(x, y, 1, 1);
    return Box;
}

// A window holding a line edit and the button, shown and active, so focus moves as for a user.
struct TWindow {
    // Window owns the edit and the button as their parent, so both pointers are valid as long as
    // the TWindow lives and nothing deletes them separately.
    QWidget Window;
    QLineEdit *Edit;
    TBtnMetal *Button;

    explicit TWindow(const QSize &Size = QSize(95, 28)) {
        Window.resize(200, 100);
        Edit = new QLineEdit(&Window);
        Edit->setGeometry(0, 60, 100, 24);
        Button = new TBtnMetal(&Window);
        Button->setGeometry(QRect(QPoint(10, 10), Size));
        QFont Font = Button->font();
        // Smoothed text would blend the caption with the gradient. Without antialiasing its pixels
        // have the exact text colour, which Find depends on.
        Font.setStyleStrategy(QFont::NoAntialias);
        Button->setFont(Font);
        Window.show();
        Window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window));
        // The edit takes the focus, so each test starts with a button that is neither focused nor
        // active and has to ask for either state itself.
        Edit->setFocus();
        QCoreApplication::processEvents();
    }

    // Paints the button afresh, so changes made just before are seen without running the event
    // loop. The paint can also lower Cores, which is why some tests call this only for that
    // effect. RGB32 gives pixels that can be compared exactly.
    QImage Face() const { return Button->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The settings the program's dialogs use.
void DialogLook(TBtnMetal *B) {
    B->setPrimeiraCor(White);
    B->setUltimaCor(Pale);
    B->setDirecao(TBtnMetal::DiTopoBaixo);
    B->setLarguraDaBorda(1);
    B->setCorMouseOver(QColor(0, 128, 255));
    B->setFocoPontilhado(true);
    B->setSpacing(3);
    // 25 bands are fewer than the 28 rows of the default button, so painting leaves the number as
    // it is and the expected colours can be worked out with 24 steps.
    B->setCores(25);
}

// Counts the paints of a widget.
class TPaintCounter : public QObject {
public:
    // The filter stays installed as long as the counter lives. Paints asked for earlier but still
    // pending would be counted too, so the tests call Settle before they create one.
    explicit TPaintCounter(QWidget *W) { W->installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *E) override {
        if (E->type() == QEvent::Paint)
            ++Paints;
        // Returning false lets the event go on to the widget, so counting does not stop the paint.
        return false;
    }
};

void Settle() {
    // Handling one event can post another, such as a paint, so the queue is run several times
    // before the tests look at a counter.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TstBtnMetal : public QObject {
    Q_OBJECT

private slots:
    void initialValues();
    void exampleGradient();
    void exampleGradientPressed();
    void bandCount_data();
    void bandCount();
    void horizontalGradient();
    void borderByFocus_data();
    void borderByFocus();
    void activeDefaultButton();
    void dottedFocusRectangle_data();
    void dottedFocusRectangle();
    void pressedShiftsContent();
    void mouseOverCaption();
    void disabledLook();
    void disabledFromStrip();
    void glyphImagesFollowGlyphAndPalette();
    void layout_data();
    void layout();
    void properties_data();
    void properties();
    void glyphStrip_data();
    void glyphStrip();
    void fixedTransparentColour();
    void imageList();
    void keyboardRoles_data();
    void keyboardRoles();
    void modalResultOnDialog();
    void doubleClick();
    void enterExit();
    void screenshot();
};

void TstBtnMetal::initialValues() {
    // The button is never shown or painted here, so Cores still has its initial 50; a paint at a
    // height of 28 would lower it.
    TBtnMetal B;
    QCOMPARE(B.PrimeiraCor(), White);
    QCOMPARE(B.UltimaCor(), QColor(128, 128, 128));
    QCOMPARE(B.Cores(), 50);
    QCOMPARE(B.Direcao(), TBtnMetal::DiTopoBaixo);
    QCOMPARE(B.LarguraDaBorda(), 2);
    QCOMPARE(B.CorFocado(), QColor(0, 0, 128));
    QCOMPARE(B.CorDesFocado(), QColor(0, 0, 0));
    QCOMPARE(B.CorMouseOver(), QColor(0, 0, 255));
    QCOMPARE(B.FocoPontilhado(), false);
    QCOMPARE(B.NumGlyphs(), 1);
    QCOMPARE(B.Layout(), TBtnMetal::blGlyphLeft);
    QCOMPARE(B.Margin(), -1);
    QCOMPARE(B.Spacing(), 4);
    QCOMPARE(B.ImageIndex(), 0);
    QVERIFY(B.ImageList() == nullptr);
    QVERIFY(B.Glyph().isNull());
}

// 95 x 28, neither active nor focused, 25 bands from white to 237,244,252.
void TstBtnMetal::exampleGradient() {
    TWindow W;
    DialogLook(W.Button);
    const QImage Face = W.Face();
    QCOMPARE(W.Button->Cores(), 25);
    const int X = 47;
    QCOMPARE(Rgb(At(Face, X, 1)), QString("254,255,255"));
    // Half steps round away from zero. At row 12 the changes are -9, -5.5 and -1.5, which become
    // -9, -6 and -2, so 255 turns into 246, 249 and 253.
    QCOMPARE(Rgb(At(Face, X, 12)), QString("246,249,253"));
    QCOMPARE(Rgb(At(Face, X, 24)), QString("237,244,252"));
    // The 25 bands are one row each and end at row 24. The rows left over before the border take
    // the last colour.
    for (int Row = 25; Row <= 26; ++Row)
        QCOMPARE(Rgb(At(Face, X, Row)), QString("237,244,252"));
    // Row i is 255 + MulDiv(i, d, 24) per channel; the bands span the whole width inside the
    // border.
    const auto MulDiv = [](int a, int b, int c) { return int(std::lround(double(a) * b / c)); };
    // Row 0 would hold band 0, pure white, but the border covers it, so the check starts at row 1:
    // -18/24 rounds to -1 and the other two channels to 0, giving 254,255,255.
    for (int Row = 1; Row <= 24; ++Row) {
        const QColor Expected(255 + MulDiv(Row, -18, 24), 255 + MulDiv(Row, -11, 24),
                              255 + MulDiv(Row, -3, 24));
        // Columns 1 and 93 are the first and last inside a 1-pixel border on a button 95 wide.
        QCOMPARE(Rgb(At(Face, 1, Row)), Rgb(Expected));
        QCOMPARE(Rgb(At(Face, 93, Row)), Rgb(Expected));
    }
    // Row 0 and row 27 are the border.
    QCOMPARE(At(Face, X, 0), QColor(Qt::black));
    QCOMPARE(At(Face, X, 27), QColor(Qt::black));

    W.Button->setCores(50);
    // The setter keeps 50; it is the paint that lowers the number to the 28 rows of the face, so
    // the button has to be painted before Cores is read.
    W.Face();
    QCOMPARE(W.Button->Cores(), 28);
}

void TstBtnMetal::exampleGradientPressed() {
    TWindow W;
    DialogLook(W.Button);
    // Down swaps the two ends, so the face runs from 237,244,252 to white. At row 12 the rounding
    // now goes upwards: 244 + 5.5 gives 250, where the unpressed face has 249.
    W.Button->setDown(true);
    QImage Face = W.Face();
    QCOMPARE(Rgb(At(Face, 47, 1)), QString("238,244,252"));
    QCOMPARE(Rgb(At(Face, 47, 12)), QString("246,250,254"));
    QCOMPARE(Rgb(At(Face, 47, 24)), QString("255,255,255"));
    QCOMPARE(Rgb(At(Face, 47, 26)), QString("255,255,255"));
    W.Button->setDown(false);
    Face = W.Face();
    // The swap is made while painting and leaves nothing behind: once the button is up, row 1 has
    // its former colour again.
    QCOMPARE(Rgb(At(Face, 47, 1)), QString("254,255,255"));
}

void TstBtnMetal::bandCount_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("coresAfter");
    QTest::addColumn<int>("row");       // a row inside the face
    QTest::addColumn<QColor>("colour"); // its colour (white to 0,100,200)

    // The first colour stays the initial white. The three channels fall by different amounts, 255,
    // 155 and 55, so a mix-up of channels would show.
    const QColor Last(0, 100, 200);
    // Two bands of 14 rows: the first is white, the second the last colour.
    QTest::newRow("0 bands → 2") << 28 << false << 0 << 2 << 13 << White;
    // Fewer than two bands are raised to two. The 28 rows split at 14, so row 13 in the case above
    // is still white and row 14 here already has the last colour.
    QTest::newRow("1 band → 2") << 28 << false << 1 << 2 << 14 << Last;
    // 200 bands are cut to 28, which makes 27 steps. Row 26 is band 26: 255 - 246, 255 - 149 and
    // 255 - 53 give 9,106,202.
    QTest::newRow("more than the height") << 28 << false << 200 << 28 << 26 << QColor(9, 106, 202);
    // Focused: the face shrinks to 26 rows.
    QTest::newRow("focused face") << 28 << true << 50 << 26 << 26 << Last;
    // 1 row of face (3 high, focused): filled with the last colour.
    QTest::newRow("1-pixel face") << 3 << true << 25 << 2 << 1 << Last;
    // No face at all (2 high, focused): only the border.
    QTest::newRow("no face") << 2 << true << 25 << 2 << 1 << QColor(0, 0, 128);
}

void TstBtnMetal::bandCount() {
    QFETCH(int, height);
    QFETCH(bool, focused);
    QFETCH(int, cores);
    QFETCH(int, coresAfter);
    QFETCH(int, row);
    QFETCH(QColor, colour);
    TWindow W(QSize(60, height));
    W.Button->setUltimaCor(QColor(0, 100, 200));
    // With a border of 1 the rows next to the edge stay visible; the initial width of 2 would
    // cover some of the rows in the table.
    W.Button->setLarguraDaBorda(1);
    W.Button->setCores(cores);
    if (focused)
        W.Button->setFocus();
    const QImage Face = W.Face();
    // Cores is read after Face because the limits are applied while painting.
    QCOMPARE(W.Button->Cores(), coresAfter);
    QCOMPARE(Rgb(At(Face, 30, row)), Rgb(colour));
}

void TstBtnMetal::horizontalGradient() {
    TWindow W;
    // The first paint (vertical) kept Cores at the height; ask for 50 bands again.
    QCOMPARE(W.Button->Cores(), 28);
    // In this direction the number of bands is held against the width of 95 and not the height, so
    // 50 survives the paint.
    W.Button->setDirecao(TBtnMetal::DiEsquerdaDireita);
    W.Button->setLarguraDaBorda(1);
    W.Button->setCores(50);
    const QImage Face = W.Face();
    // 50 one-pixel bands from grey at the left, then 45 pixels of white to the right edge.
    QCOMPARE(W.Button->Cores(), 50);
    // The left edge starts from UltimaCor, grey 128. Column 1 is band 1 of 0..49: 128 + 127/49
    // rounds to 131. Band 49 is white.
    QCOMPARE(Rgb(At(Face, 1, 14)), QString("131,131,131"));
    QCOMPARE(Rgb(At(Face, 49, 14)), QString("255,255,255"));
    QCOMPARE(Rgb(At(Face, 93, 14)), QString("255,255,255"));
    // Pressed swaps the colours: white at the left.
    W.Button->setDown(true);
    // Pressed runs from white down to grey, so column 1 is 255 - 127/49, rounded to 252.
    QCOMPARE(Rgb(At(W.Face(), 1, 14)), QString("252,252,252"));
}

void TstBtnMetal::borderByFocus_data() {
    QTest::addColumn<int>("largura");
    QTest::addColumn<bool>("focused");
    QTest::newRow("1, unfocused") << 1 << false;
    QTest::newRow("1, focused") << 1 << true;
    QTest::newRow("0 draws 1, focused") << 0 << true;
    QTest::newRow("2, unfocused") << 2 << false;
    QTest::newRow("2, focused") << 2 << true;
}

void TstBtnMetal::borderByFocus() {
    QFETCH(int, largura);
    QFETCH(bool, focused);
    TWindow W;
    // Neither colour can occur in the grey gradient, so a match comes from the border alone, and a
    // mix-up of the two states shows.
    W.Button->setCorFocado(QColor(10, 20, 30));
    W.Button->setCorDesFocado(QColor(200, 0, 0));
    W.Button->setLarguraDaBorda(largura);
    if (focused)
        W.Button->setFocus();
    const QImage Face = W.Face();
    const QColor Expected = focused ? QColor(10, 20, 30) : QColor(200, 0, 0);
    // The points are the four corners and a point on each side, on the outermost ring of a 95 x 28
    // button.
    for (const QPoint &P : {QPoint(0, 0), QPoint(47, 0), QPoint(94, 0), QPoint(94, 14),
                            QPoint(94, 27), QPoint(47, 27), QPoint(0, 27), QPoint(0, 14)})
        QCOMPARE(Rgb(At(Face, P.x(), P.y())), Rgb(Expected));
    // A 1-pixel border leaves the next ring to the gradient.
    if (largura <= 1)
        for (const QPoint &P : {QPoint(1, 1), QPoint(47, 1), QPoint(93, 26), QPoint(1, 14)})
            QVERIFY2(At(Face, P.x(), P.y()) != Expected, qPrintable(Rgb(At(Face, P.x(), P.y()))));
    // Column 93 is the second from the right edge, so this shows that a width of 2 really covers
    // two pixels there.
    if (largura == 2)
        QCOMPARE(Rgb(At(Face, 93, 14)), Rgb(Expected));
}

// A default button is active while a non-button control has the focus: its face shrinks by
// 1 pixel, but its border stays the unfocused colour.
void TstBtnMetal::activeDefaultButton() {
    TWindow W;
    DialogLook(W.Button);
    QImage Face = W.Face();
    QVERIFY(!W.Button->Active());
    // While the button is inactive the face starts at row 0, so row 1 shows band 1. The same pixel
    // turns pure white below once the face starts one row lower.
    QCOMPARE(Rgb(At(Face, 47, 1)), QString("254,255,255"));

    W.Button->setDefault(true);
    // The edit already has the focus, and asking for it again would cause no focus change. Passing
    // the focus through the button makes the edit gain it anew.
    W.Button->setFocus();
    W.Edit->setFocus();
    QVERIFY(W.Button->Active());
    QVERIFY(!W.Button->hasFocus());
    Face = W.Face();
    QCOMPARE(Rgb(At(Face, 47, 1)), QString("255,255,255")); // band 0 now starts at row 1
    QCOMPARE(At(Face, 0, 0), QColor(Qt::black));
    QCOMPARE(At(Face, 47, 27), QColor(Qt::black));

    // Focus on another button makes that one active.
    auto *Other = new TBtnMetal(&W.Window);
    // A widget added to a window that is already visible stays hidden until show is called, and a
    // hidden widget cannot take the focus.
    Other->setGeometry(120, 10, 60, 28);
    Other->show();
    Other->setFocus();
    QVERIFY(Other->Active());
    // The first button is still the default one here; being active moves to whichever button has
    // the focus.
    QVERIFY(!W.Button->Active());
}

void TstBtnMetal::dottedFocusRectangle_data() {
    QTest::addColumn<bool>("pontilhado");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("dotted");
    QTest::newRow("on, focused") << true << true << true;
    QTest::newRow("on, default but not focused") << true << false << false;
    QTest::newRow("off, focused") << false << true << false;
}

void TstBtnMetal::dottedFocusRectangle() {
    QFETCH(bool, pontilhado);
    QFETCH(bool, focused);
    QFETCH(bool, dotted);
    TWindow W;
    DialogLook(W.Button);
    W.Button->setFocoPontilhado(pontilhado);
    // As the default button it stays active when the focus goes back to the edit. The face is then
    // the same in every case of the table, and only the dots can differ.
    W.Button->setDefault(true);
    W.Button->setFocus();
    if (!focused)
        W.Edit->setFocus();
    QVERIFY(W.Button->Active());
    const QImage Face = W.Face();
    // The face is active: row y has band y - 1. The dots invert every other pixel of the
    // rectangle 4 pixels inside the edge.
    const QColor Row4 = At(Face, 2, 4);
    // Column 2 lies between the border and the dotted rectangle. A row of the vertical gradient
    // has one colour, so this pixel tells what the row looks like without dots.
    const QColor Inverted(255 - Row4.red(), 255 - Row4.green(), 255 - Row4.blue());
    // The dots checked here fall where x + y is even: 4,4 and 6,4 on the top edge, 89,23 on the
    // bottom and 4,12 on the left. Column 5 of row 4 lies between two dots.
    QCOMPARE(At(Face, 4, 4) == Inverted, dotted);
    QCOMPARE(At(Face, 6, 4) == Inverted, dotted);
    QCOMPARE(At(Face, 5, 4), Row4);
    QCOMPARE(At(Face, 3, 4), Row4);
    const QColor Row23 = At(Face, 2, 23);
    QCOMPARE(At(Face, 89, 23) == QColor(255 - Row23.red(), 255 - Row23.green(), 255 - Row23.blue()),
             dotted);
    // The rectangle ends at column 90, which is 94 - 4. Column 91 would be due a dot by its
    // position but is already outside.
    QCOMPARE(At(Face, 91, 23), Row23);
    QCOMPARE(At(Face, 4, 12) != At(Face, 2, 12), dotted);
}

void TstBtnMetal::pressedShiftsContent() {
    TWindow W;
    DialogLook(W.Button);
    W.Button->setGlyph(RedGlyph());
    // 8 x 8 glyph, no caption: no spacing, centred: x = (95 - 8 + 1) div 2, y = (28 - 8 + 1) div 2.
    QCOMPARE(Find(W.Face(), Red), QRect(44 + 2, 10 + 2, 4, 4));
    W.Button->setDown(true);
    const QImage Pressed = W.Face();
    // The glyph moves 1 pixel right and down from 44,10 to 45,11; the added 2 is the inset of the
    // red square within the glyph.
    QCOMPARE(Find(Pressed, Red), QRect(45 + 2, 11 + 2, 4, 4));
    // The gradient itself does not move with the content; its colours are swapped, as row 1 shows.
    QCOMPARE(Rgb(At(Pressed, 2, 1)), QString("238,244,252"));
    W.Button->setDown(false);
    QCOMPARE(Find(W.Face(), Red), QRect(44 + 2, 10 + 2, 4, 4));
}

void TstBtnMetal::mouseOverCaption() {
    TWindow W;
    DialogLook(W.Button);
    W.Button->setText("Gravar");
    // This is the colour DialogLook gives to CorMouseOver. It is absent from the white to pale
    // gradient, so finding it means the caption was painted in it.
    const QColor Over(0, 128, 255);
    const QColor Normal = PaletteRgb(W.Button, QPalette::ButtonText);
    QVERIFY(!Find(W.Face(), Normal).isEmpty());
    QVERIFY(Find(W.Face(), Over).isEmpty());

    // The event is sent directly to the button, so the test does not depend on where the real
    // pointer is.
    QEnterEvent Enter(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
    QApplication::sendEvent(W.Button, &Enter);
    const QRect Caption = Find(W.Face(), Over);
    QVERIFY(!Caption.isEmpty());
    QVERIFY(Find(W.Face(), Normal).isEmpty());

    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(W.Button, &Leave);
    QVERIFY(Find(W.Face(), Over).isEmpty());
    // An equal box in both colours shows that hovering recolours the caption without moving it.
    QCOMPARE(Find(W.Face(), Normal), Caption);
}

// Disabled: gradient and border stay; a single glyph turns into an engraved silhouette and the
// caption is drawn twice, in the highlight colour 1 pixel right and down, then in the shadow
// colour.
void TstBtnMetal::disabledLook() {
    TWindow W;
    DialogLook(W.Button);
    W.Button->setGlyph(RedGlyph());
    const QImage Enabled = W.Face();
    W.Button->setEnabled(false);
    const QImage Disabled = W.Face();
    const QColor Light = PaletteRgb(W.Button, QPalette::Light);
    const QColor Dark = PaletteRgb(W.Button, QPalette::Dark);

    QCOMPARE(At(Disabled, 0, 0), QColor(Qt::black));
    // Column 2 and row 5 lie outside the glyph at 44..51 x 10..17, so both pixels show the bare
    // gradient.
    QCOMPARE(At(Disabled, 2, 12), At(Enabled, 2, 12));
    QCOMPARE(At(Disabled, 47, 5), At(Enabled, 47, 5));
    QVERIFY(Find(Disabled, Red).isEmpty());
    // Red square at 46..49 x 12..15: shadow in place, highlight shows on its lower right.
    QCOMPARE(Find(Disabled, Dark), QRect(46, 12, 4, 4));
    // The highlight copy covers 47..50 x 13..16 and the shadow is painted over it at 46..49 x
    // 12..15. What stays visible is the last column and the last row, where 50,16 and 50,13 lie.
    QCOMPARE(At(Disabled, 50, 16), Light);
    QCOMPARE(At(Disabled, 50, 13), Light);
    // The olive background of the glyph stays transparent.
    QCOMPARE(At(Disabled, 44, 10), At(Enabled, 44, 10));

    // A null image takes the glyph away, so every dark or light pixel found from here on belongs
    // to the caption.
    W.Button->setGlyph(QImage());
    W.Button->setText("Sair");
    QImage Text = W.Face();
    const QRect Shadow = Find(Text, Dark);
    QVERIFY(!Shadow.isEmpty());
    QVERIFY(Find(Text, PaletteRgb(W.Button, QPalette::ButtonText)).isEmpty());
    // The two boxes are compared at their bottom-right corner, because that is where the copy
    // underneath sticks out from under the shadow.
    QCOMPARE(Find(Text, Light).bottomRight(), Shadow.bottomRight() + QPoint(1, 1));

    W.Button->setEnabled(true);
    QVERIFY(Find(W.Face(), Dark).isEmpty());
}

void TstBtnMetal::disabledFromStrip() {
    TWindow W;
    DialogLook(W.Button);
    // Two images: up is red; disabled has a white and a grey square on olive.
    QImage Strip(16, 8, QImage::Format_RGB32);
    Strip.fill(Olive);
    QPainter P(&Strip);
    P.fillRect(2, 2, 4, 4, Red);
    // The offset of 8 selects the second image. Within it white covers 1..3 and grey 4..6 in both
    // directions, so the squares touch only at a corner and can be told apart.
    P.fillRect(8 + 1, 1, 3, 3, White);
    P.fillRect(8 + 4, 4, 3, 3, QColor(128, 128, 128));
    // Painting ends here, so that the strip is no longer in use as a paint device when it is
    // handed to the button.
    P.end();
    W.Button->setGlyph(Strip);
    // The number follows from the shape of the strip: 16 wide by 8 high makes two square images.
    QCOMPARE(W.Button->NumGlyphs(), 2);
    QCOMPARE(Find(W.Face(), Red), QRect(46, 12, 4, 4));

    W.Button->setEnabled(false);
    const QImage Disabled = W.Face();
    const QColor Light = PaletteRgb(W.Button, QPalette::Light);
    const QColor Dark = PaletteRgb(W.Button, QPalette::Dark);
    QVERIFY(Find(Disabled, Red).isEmpty());
    // Grey is painted as the palette's shadow colour and white as its highlight colour. With the
    // glyph at 44,10 the grey square starts at 48,14 and the white one at 45,11.
    QCOMPARE(Find(Disabled, Dark), QRect(44 + 4, 10 + 4, 3, 3));
    QCOMPARE(At(Disabled, 45, 11), Light);
    // Olive became the face colour, then transparent: the gradient shows.
    QCOMPARE(Rgb(At(Disabled, 44, 17)), Rgb(At(Disabled, 2, 17)));
}

// The images a button makes of its glyph are its own, and are made again when the glyph or the
// palette they are made of changes.
void TstBtnMetal::glyphImagesFollowGlyphAndPalette() {
    TWindow W;
    DialogLook(W.Button);
    W.Button->setGlyph(RedGlyph());
    auto *Other = new TBtnMetal(&W.Window);
    // The second button has the same size as the first, so its glyph falls on the same
    // coordinates. An image shared between the two by mistake would show up as the wrong colour
    // there.
    Other->setGeometry(105, 10, 95, 28);
    DialogLook(Other);
    Other->setGlyph(RedGlyph(8, Qt::blue));
    Other->show();
    QCOMPARE(Find(W.Face(), Red), QRect(46, 12, 4, 4));
    const QImage OtherFace = Other->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Find(OtherFace, Qt::blue), QRect(46, 12, 4, 4));
    QVERIFY(Find(OtherFace, Red).isEmpty());

    // The first glyph has already been painted, so an image kept from it would still show red
    // after this change.
    W.Button->setGlyph(RedGlyph(8, Qt::magenta));
    QCOMPARE(Find(W.Face(), Qt::magenta), QRect(46, 12, 4, 4));
    QVERIFY(Find(W.Face(), Red).isEmpty());

    W.Button->setEnabled(false);
    QCOMPARE(Find(W.Face(), PaletteRgb(W.Button, QPalette::Dark)), QRect(46, 12, 4, 4));
    QPalette Colours = W.Button->palette();
    Colours.setColor(QPalette::Dark, QColor(0, 100, 0));
    // The silhouette has just been painted in the old shadow colour. After the palette change it
    // has to appear in the new one with the glyph left untouched.
    W.Button->setPalette(Colours);
    QCOMPARE(Find(W.Face(), QColor(0, 100, 0)), QRect(46, 12, 4, 4));
}

void TstBtnMetal::layout_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QString>("caption");
    // Expected glyph and caption positions from the caption size (tw, th) on a 95 x 28 face
    // with an 8 x 8 glyph (no glyph when glyphAt is empty).
    QTest::addColumn<std::function<QPoint(int, int)>>("glyphAt");
    // The positions are functions because the caption size depends on the font of the machine;
    // layout() measures the caption and then calls them.
    QTest::addColumn<std::function<QPoint(int, int)>>("textAt");

    using P = std::function<QPoint(int, int)>;
    // The block of glyph, spacing and caption is centred as a whole. A caption 30 wide makes it 41
    // wide, so the glyph stands at (95 - 41 + 1) / 2 = 27 and the caption 11 further on, at 38.
    QTest::newRow("left, centred")
        << int(TBtnMetal::blGlyphLeft) << -1 << 3 << "Gravar"
        << P([](int tw, int) { return QPoint((95 - (8 + 3 + tw) + 1) / 2, 10); })
        << P([](int tw, int th) {
               return QPoint((95 - (8 + 3 + tw) + 1) / 2 + 8 + 3, (28 - th + 1) / 2);
           });
    // The margin is counted from the right edge here: the glyph stands at 95 - 5 - 8 = 82 and the
    // caption ends 4 pixels before it.
    QTest::newRow("right, margin 5")
        << int(TBtnMetal::blGlyphRight) << 5 << 4 << "Sair"
        << P([](int, int) { return QPoint(95 - 5 - 8, 10); })
        << P([](int tw, int th) { return QPoint(95 - 5 - 8 - 4 - tw, (28 - th + 1) / 2); });
    QTest::newRow("left, spread") << int(TBtnMetal::blGlyphLeft) << -1 << -1 << "Ok"
                                  << P([](int tw, int) { return QPoint((95 - (8 + tw)) / 3, 10); })
                                  << P([](int tw, int th) {
                                         // With margin and spacing both -1 the free width is split
                                         // into three equal gaps. A caption 12 wide leaves 75, so
                                         // the glyph stands at 25 and the caption at 2 * 25 + 8 =
                                         // 58.
                                         return QPoint(2 * ((95 - (8 + tw)) / 3) + 8,
                                                       (28 - th + 1) / 2);
                                     });
    QTest::newRow("left, margin 2, spread")
        << int(TBtnMetal::blGlyphLeft) << 2 << -1 << "Ok"
        << P([](int, int) { return QPoint(2, 10); }) << P([](int tw, int th) {
               // The margin is fixed and only the spacing is free, so the caption is centred in
               // what remains to the right of the glyph. A width of 12 gives 10 + (85 - 12) / 2 =
               // 46.
               return QPoint(2 + 8 + (95 - (2 + 8) - tw) / 2, (28 - th + 1) / 2);
           });
    QTest::newRow("top") << int(TBtnMetal::blGlyphTop) << -1 << 1 << "Ok" << P([](int, int th) {
        // Each part is centred across the width on its own, and the stack is centred over the
        // height. A caption 15 high makes a stack of 24, so the glyph is at row 2 and the caption
        // at row 11.
        return QPoint(44, (28 - (8 + 1 + th) + 1) / 2);
    }) << P([](int tw, int th) {
        return QPoint((95 - tw + 1) / 2, (28 - (8 + 1 + th) + 1) / 2 + 8 + 1);
    });
    // The margin is measured from the lower edge, which puts the glyph at row 19. With a spacing
    // of 0 the caption ends right above it.
    QTest::newRow("bottom, margin 1")
        << int(TBtnMetal::blGlyphBottom) << 1 << 0 << "Ok"
        << P([](int, int) { return QPoint(44, 28 - 1 - 8); })
        << P([](int tw, int th) { return QPoint((95 - tw + 1) / 2, 28 - 1 - 8 - th); });
    QTest::newRow("no caption: centred, no spacing")
        << int(TBtnMetal::blGlyphLeft) << -1 << 20 << ""
        << P([](int, int) { return QPoint(44, 10); }) << P([](int, int) { return QPoint(); });
    // An empty function stands for "no glyph": layout() tests it before setting the glyph and
    // again before looking for it.
    QTest::newRow("no glyph: spacing ignored")
        << int(TBtnMetal::blGlyphLeft) << -1 << 20 << "Gravar" << P() // no glyph
        << P([](int tw, int th) { return QPoint((95 - tw + 1) / 2, (28 - th + 1) / 2); });
}

void TstBtnMetal::layout() {
    QFETCH(int, layout);
    QFETCH(int, margin);
    QFETCH(int, spacing);
    QFETCH(QString, caption);
    QFETCH(std::function<QPoint(int, int)>, glyphAt);
    QFETCH(std::function<QPoint(int, int)>, textAt);
    TWindow W;
    DialogLook(W.Button);
    W.Button->setLayout(TBtnMetal::TButtonLayout(layout));
    W.Button->setMargin(margin);
    W.Button->setSpacing(spacing);
    W.Button->setText(caption);
    if (glyphAt)
        W.Button->setGlyph(RedGlyph());
    // TextShowMnemonic measures the caption as a button shows it, with an & taken as the mnemonic
    // mark and not as a character.
    const QSize Text = caption.isEmpty()
                           ? QSize()
                           : QFontMetrics(W.Button->font()).size(Qt::TextShowMnemonic, caption);
    const QImage Face = W.Face();
    if (glyphAt)
        QCOMPARE(Find(Face, Red).topLeft() - QPoint(2, 2), glyphAt(Text.width(), Text.height()));
    const QRect Ink = Find(Face, PaletteRgb(W.Button, QPalette::ButtonText));
    if (caption.isEmpty()) {
        QVERIFY(Ink.isEmpty());
        return;
    }
    // The measured size includes room the letters do not fill, so the painted pixels have to lie
    // inside the rectangle and need not match its edges.
    const QRect Expected(textAt(Text.width(), Text.height()), Text);
    QVERIFY2(Expected.contains(Ink), qPrintable(QString("ink %1,%2 %3x%4 outside %5,%6 %7x%8")
                                                    .arg(Ink.x())
                                                    .arg(Ink.y())
                                                    .arg(Ink.width())
                                                    .arg(Ink.height())
                                                    .arg(Expected.x())
                                                    .arg(Expected.y())
                                                    .arg(Expected.width())
                                                    .arg(Expected.height())));
    // Centred in its rectangle: the ink's centre lies within 2 pixels of the rectangle's.
    QVERIFY(std::abs(Ink.center().x() - Expected.center().x()) <= 2);
}

void TstBtnMetal::properties_data() {
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("after");
    QTest::addColumn<bool>("repaints");

    // Each row sets "before", lets the window settle, then sets "value" and expects "after". The
    // last column tells whether that second step alone causes a paint.
    QTest::newRow("PrimeiraCor changed")
        << QByteArray("PrimeiraCor") << QVariant(White) << QVariant(Red) << QVariant(Red) << true;
    QTest::newRow("PrimeiraCor same")
        << QByteArray("PrimeiraCor") << QVariant(Red) << QVariant(Red) << QVariant(Red) << false;
    QTest::newRow("UltimaCor") << QByteArray("UltimaCor") << QVariant(White) << QVariant(Pale)
                               << QVariant(Pale) << true;
    // Both values stay between 2 and the 28 rows of the button. Painting would change a number
    // outside that range, and "after" would no longer match.
    QTest::newRow("Cores changed")
        << QByteArray("Cores") << QVariant(25) << QVariant(10) << QVariant(10) << true;
    QTest::newRow("Cores same") << QByteArray("Cores") << QVariant(10) << QVariant(10)
                                << QVariant(10) << false;
    // Enumerations are wrapped with fromValue so that the variant keeps the enum type of the
    // property and compares equal to what is read back.
    QTest::newRow("Direcao") << QByteArray("Direcao") << QVariant::fromValue(TBtnMetal::DiTopoBaixo)
                             << QVariant::fromValue(TBtnMetal::DiEsquerdaDireita)
                             << QVariant::fromValue(TBtnMetal::DiEsquerdaDireita) << true;
    QTest::newRow("LarguraDaBorda")
        << QByteArray("LarguraDaBorda") << QVariant(2) << QVariant(1) << QVariant(1) << true;
    QTest::newRow("CorFocado") << QByteArray("CorFocado") << QVariant(White) << QVariant(Red)
                               << QVariant(Red) << true;
    QTest::newRow("CorDesFocado") << QByteArray("CorDesFocado") << QVariant(White) << QVariant(Red)
                                  << QVariant(Red) << true;
    // The new colour is stored but no paint is asked for; the pointer is not over the button here,
    // so its look does not depend on this colour.
    QTest::newRow("CorMouseOver without repaint")
        << QByteArray("CorMouseOver") << QVariant(White) << QVariant(Red) << QVariant(Red) << false;
    QTest::newRow("FocoPontilhado without repaint")
        << QByteArray("FocoPontilhado") << QVariant(false) << QVariant(true) << QVariant(true)
        << false;
    QTest::newRow("Layout") << QByteArray("Layout") << QVariant::fromValue(TBtnMetal::blGlyphLeft)
                            << QVariant::fromValue(TBtnMetal::blGlyphTop)
                            << QVariant::fromValue(TBtnMetal::blGlyphTop) << true;
    QTest::newRow("Margin 0") << QByteArray("Margin") << QVariant(-1) << QVariant(0) << QVariant(0)
                              << true;
    QTest::newRow("Margin -1") << QByteArray("Margin") << QVariant(3) << QVariant(-1)
                               << QVariant(-1) << true;
    // -1 is the lowest value accepted. Anything below it in this table leaves the old margin and
    // causes no paint.
    QTest::newRow("Margin -2 ignored")
        << QByteArray("Margin") << QVariant(3) << QVariant(-2) << QVariant(3) << false;
    QTest::newRow("Spacing -1") << QByteArray("Spacing") << QVariant(4) << QVariant(-1)
                                << QVariant(-1) << true;
    // A number above 4 is lowered to 4, whereas 0 in the next case is not raised to 1 but ignored.
    QTest::newRow("NumGlyphs 7 → 4")
        << QByteArray("NumGlyphs") << QVariant(1) << QVariant(7) << QVariant(4) << true;
    QTest::newRow("NumGlyphs 0 ignored")
        << QByteArray("NumGlyphs") << QVariant(2) << QVariant(0) << QVariant(2) << false;
    QTest::newRow("NumGlyphs same")
        << QByteArray("NumGlyphs") << QVariant(3) << QVariant(3) << QVariant(3) << false;
    // Unlike the other setters tried with an equal value, this one repaints even when nothing
    // changes.
    QTest::newRow("ImageIndex same repaints")
        << QByteArray("ImageIndex") << QVariant(0) << QVariant(0) << QVariant(0) << true;
    QTest::newRow("ImageIndex") << QByteArray("ImageIndex") << QVariant(0) << QVariant(2)
                                << QVariant(2) << true;
}

void TstBtnMetal::properties() {
    QFETCH(QByteArray, property);
    QFETCH(QVariant, before);
    QFETCH(QVariant, value);
    QFETCH(QVariant, after);
    QFETCH(bool, repaints);
    TWindow W;
    // setProperty returns false for a name the class does not declare, so this also catches a
    // misspelt property in the table.
    QVERIFY(W.Button->setProperty(property, before));
    // The paint caused by "before" has to be over before the counter is installed, or every row
    // would seem to repaint.
    Settle();
    TPaintCounter Counter(W.Button);
    W.Button->setProperty(property, value);
    Settle();
    QCOMPARE(W.Button->property(property), after);
    QCOMPARE(Counter.Paints > 0, repaints);
}

void TstBtnMetal::glyphStrip_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("numGlyphs");
    // The number is width / height when that is whole and at most 4. 80 x 16 would make 5 and
    // falls back to 1; 40 x 16 does not divide evenly and keeps the 3 set by the test.
    QTest::newRow("64 x 16 → 4") << QSize(64, 16) << 4;
    QTest::newRow("80 x 16 → 1") << QSize(80, 16) << 1;
    QTest::newRow("40 x 16 unchanged") << QSize(40, 16) << 3;
    QTest::newRow("32 x 16 → 2") << QSize(32, 16) << 2;
    QTest::newRow("16 x 16 → 1") << QSize(16, 16) << 1;
}

void TstBtnMetal::glyphStrip() {
    QFETCH(QSize, size);
    QFETCH(int, numGlyphs);
    TWindow W;
    // No other case in the table expects 3, so finding it afterwards means that setting the glyph
    // left the number alone.
    W.Button->setNumGlyphs(3);
    Settle();
    TPaintCounter Counter(W.Button);
    QImage Strip(size, QImage::Format_RGB32);
    Strip.fill(Olive);
    W.Button->setGlyph(Strip);
    Settle();
    QCOMPARE(W.Button->NumGlyphs(), numGlyphs);
    QVERIFY(Counter.Paints > 0);
    // Through the property, as a form file sets it.
    W.Button->setNumGlyphs(3);
    // The number is put back to 3 first, so the result shows that the property applies the same
    // rule as the direct call.
    QVERIFY(W.Button->setProperty("Glyph", QPixmap::fromImage(Strip)));
    QCOMPARE(W.Button->NumGlyphs(), numGlyphs);
    // Glyph returns the whole strip and not only the image in use.
    QCOMPARE(W.Button->Glyph().size(), size);
}

// The transparent colour is the glyph's bottom-left pixel unless the glyph fixes one.
void TstBtnMetal::fixedTransparentColour() {
    TWindow W;
    DialogLook(W.Button);
    QImage Glyph = RedGlyph();
    // Blue in the bottom-left corner makes blue the transparent colour, so the olive background is
    // painted. Its box is still the full 8 x 8, since the other pixels reach all four sides.
    Glyph.setPixelColor(0, 7, Qt::blue);
    W.Button->setGlyph(Glyph);
    QImage Face = W.Face();
    QCOMPARE(Find(Face, Olive), QRect(44, 10, 8, 8));
    QVERIFY(Find(Face, Qt::blue).isEmpty());

    // With the colour given explicitly the corner pixel is ordinary content: it shows at 44, 10 +
    // 7.
    W.Button->setGlyph(Glyph, Olive);
    Face = W.Face();
    QVERIFY(Find(Face, Olive).isEmpty());
    QCOMPARE(Find(Face, Qt::blue), QRect(44, 17, 1, 1));
    QCOMPARE(Find(Face, Red), QRect(46, 12, 4, 4));
}

void TstBtnMetal::imageList() {
    TWindow W;
    DialogLook(W.Button);
    // The list is held by a pointer of its own so that it can be destroyed below while the button
    // still refers to it.
    auto List = std::make_unique<TImageList>(8, 8);
    List->Add(RedGlyph());
    List->Add(RedGlyph(8, Qt::blue));
    // The button gets a glyph as well as a list; green missing from the face shows that the list
    // takes precedence.
    W.Button->setGlyph(RedGlyph(8, Qt::green));
    W.Button->setImageList(List.get());
    // ImageIndex has not been set yet, so its initial 0 selects the first image.
    QCOMPARE(Find(W.Face(), Red), QRect(46, 12, 4, 4));
    QVERIFY(Find(W.Face(), Qt::green).isEmpty());

    W.Button->setImageIndex(1);
    QCOMPARE(Find(W.Face(), Qt::blue), QRect(46, 12, 4, 4));
    QVERIFY(Find(W.Face(), Red).isEmpty());

    // A change inside the list repaints and is shown at once.
    Settle();
    TPaintCounter Counter(W.Button);
    // The button is not told of this directly: the paint counted afterwards can only come from the
    // list announcing its change.
    List->Replace(1, RedGlyph(8, Qt::magenta));
    Settle();
    QVERIFY(Counter.Paints > 0);
    QCOMPARE(Find(W.Face(), Qt::magenta), QRect(46, 12, 4, 4));

    // An index outside the list shows nothing; a destroyed list is forgotten.
    W.Button->setImageIndex(5);
    QVERIFY(Find(W.Face(), Qt::magenta).isEmpty());
    List.reset();
    QVERIFY(W.Button->ImageList() == nullptr);
    // One more paint with the index still at 5 and the list gone, to show that painting no longer
    // needs the list.
    W.Face();
}

void TstBtnMetal::keyboardRoles_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("gravarEnabled");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("clicks");

    const int None = Qt::NoModifier;
    QTest::newRow("Enter in the edit: default button")
        << "EdNome" << int(Qt::Key_Return) << None << true << int(zforms::mrOk)
        << QStringList{"Gravar"};
    QTest::newRow("keypad Enter in the edit")
        << "EdNome" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << int(zforms::mrOk)
        << QStringList{"Gravar"};
    QTest::newRow("Esc in the edit: cancel button")
        << "EdNome" << int(Qt::Key_Escape) << None << true << int(zforms::mrCancel)
        << QStringList{"Cancelar"};
    QTest::newRow("Enter on the focused cancel button")
        << "BtnCancelar" << int(Qt::Key_Return) << None << true << int(zforms::mrCancel)
        << QStringList{"Cancelar"};
    QTest::newRow("Esc on the focused default button")
        << "BtnGravar" << int(Qt::Key_Escape) << None << true << int(zforms::mrCancel)
        << QStringList{"Cancelar"};
    QTest::newRow("Space on the focused button")
        << "BtnGravar" << int(Qt::Key_Space) << None << true << int(zforms::mrOk)
        << QStringList{"Gravar"};
    QTest::newRow("mnemonic") << "EdNome" << int(Qt::Key_G) << int(Qt::AltModifier) << true
                              << int(zforms::mrOk) << QStringList{"Gravar"};
    // -1 is not the result of a button. The timer in keyboardRoles sets it when the window is
    // still open, so it stands for a key that clicked nothing.
    QTest::newRow("Shift+Enter does nothing")
        << "EdNome" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true << -1 << QStringList{};
    // The default button is not replaced by another one when it is disabled, so Enter does not
    // fall through to Cancelar.
    QTest::newRow("Enter, default button disabled")
        << "EdNome" << int(Qt::Key_Return) << None << false << -1 << QStringList{};
}

// Enter clicks the active button (the default one while the line edit has the focus, the
// focused one otherwise); Esc clicks the cancel button; the window closes with the clicked
// button's modal result once the click's handler has run.
void TstBtnMetal::keyboardRoles() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, gravarEnabled);
    QFETCH(int, result);
    QFETCH(QStringList, clicks);

    zforms::Form Window;
    Window.resize(300, 100);
    auto *Edit = new QLineEdit(&Window);
    Edit->setObjectName("EdNome");
    Edit->setGeometry(5, 5, 100, 24);
    auto *BtnGravar = new TBtnMetal("&Gravar", &Window);
    BtnGravar->setObjectName("BtnGravar");
    BtnGravar->setGeometry(5, 40, 95, 28);
    BtnGravar->setDefault(true);
    BtnGravar->setModalResult(zforms::mrOk);
    BtnGravar->setEnabled(gravarEnabled);
    auto *BtnCancelar = new TBtnMetal("Cancelar", &Window);
    BtnCancelar->setObjectName("BtnCancelar");
    BtnCancelar->setGeometry(110, 40, 95, 28);
    BtnCancelar->setCancel(true);
    BtnCancelar->setModalResult(zforms::mrCancel);

    QStringList Clicks;
    bool VisibleInHandler = false;
    connect(BtnGravar, &QPushButton::clicked, &Window, [&] {
        Clicks << "Gravar";
        // Recording the visibility inside the handler shows the order: the click is handled first
        // and the window closes afterwards.
        VisibleInHandler = Window.isVisible();
    });
    connect(BtnCancelar, &QPushButton::clicked, &Window, [&] {
        Clicks << "Cancelar";
        VisibleInHandler = Window.isVisible();
    });

    // ShowModal does not return until the window closes, so the steps are queued beforehand and
    // run inside its event loop.
    QTimer::singleShot(0, &Window, [&] {
        Window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window));
        auto *Target = Window.findChild<QWidget *>(focus);
        QVERIFY(Target);
        Target->setFocus();
        // Gravar counts as active for focus on the edit or on itself, even in the case where it is
        // disabled. Only focus on the other button takes that away.
        QCOMPARE(BtnGravar->Active(), focus != "BtnCancelar");
        QCOMPARE(BtnCancelar->Active(), focus == "BtnCancelar");
        QTest::keyClick(Target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Still open after the key (and a mnemonic's short press animation): leave with -1.
        QTimer::singleShot(300, &Window, [&] {
            // A key that worked has already closed the window, and its result must not be
            // overwritten. Having Window as context drops the timer if the window is destroyed
            // first.
            if (Window.isVisible())
                Window.SetModalResult(-1);
        });
    });
    QCOMPARE(Window.ShowModal(), result);
    // The whole list is compared, so a second click from the same key would fail as well as a
    // wrong button.
    QCOMPARE(Clicks, clicks);
    if (!clicks.isEmpty())
        QVERIFY(VisibleInHandler);
}

void TstBtnMetal::modalResultOnDialog() {
    QDialog Dialog;
    auto *Ok = new TBtnMetal("Ok", &Dialog);
    Ok->setModalResult(QDialog::Accepted);
    // A plain QDialog is used to show that the modal result does not need the program's own form
    // class. The click is queued because exec blocks until the dialog closes.
    QTimer::singleShot(0, Ok, [Ok] { QTest::mouseClick(Ok, Qt::LeftButton); });
    QCOMPARE(Dialog.exec(), int(QDialog::Accepted));

    // Without a modal result the click leaves the window open.
    TWindow W;
    QTest::mouseClick(W.Button, Qt::LeftButton);
    QVERIFY(W.Window.isVisible());
}

void TstBtnMetal::doubleClick() {
    TWindow W;
    QSignalSpy Clicked(W.Button, &QPushButton::clicked);
    // The second press of a double click may arrive only as the double-click event.
    QTest::mouseClick(W.Button, Qt::LeftButton);
    const QPoint Centre = W.Button->rect().center();
    // This event stands in for the second press. Together with the release that follows it must
    // make a full click, so two are counted in all.
    QMouseEvent Double(QEvent::MouseButtonDblClick, Centre, W.Button->mapToGlobal(Centre),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(W.Button, &Double);
    QTest::mouseRelease(W.Button, Qt::LeftButton);
    QCOMPARE(Clicked.count(), 2);
}

// Enter and Exit follow the focus inside the window; switching to another window is neither.
void TstBtnMetal::enterExit() {
    TWindow W;
    QSignalSpy Entered(W.Button, &TBtnMetal::Enter);
    QSignalSpy Exited(W.Button, &TBtnMetal::Exit);
    W.Button->setFocus();
    QCOMPARE(Entered.count(), 1);
    QCOMPARE(Exited.count(), 0);

    // Other is a window of its own, not a child. Activating it really takes the focus from the
    // button, yet neither signal may be sent.
    QWidget Other;
    Other.resize(50, 50);
    Other.show();
    Other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Other));
    QVERIFY(!W.Button->hasFocus());
    W.Window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&W.Window));
    // The focus may come back a little after the window turns active, so this check is repeated
    // until it holds or times out.
    QTRY_VERIFY(W.Button->hasFocus());
    QCOMPARE(Entered.count(), 1);
    QCOMPARE(Exited.count(), 0);

    W.Edit->setFocus();
    // Only now does the focus move to another control of the same window, which is what counts as
    // leaving the button.
    QCOMPARE(Exited.count(), 1);
    W.Button->setFocus();
    QCOMPARE(Entered.count(), 2);
}

// A sheet of buttons as the dialogs show them, saved to ZELVORA_SCREENSHOT_DIR when set.
void TstBtnMetal::screenshot() {
    const QString Dir = qEnvironmentVariable("ZELVORA_SCREENSHOT_DIR");
    if (Dir.isEmpty())
        QSKIP("ZELVORA_SCREENSHOT_DIR not set");
    QWidget Sheet;
    Sheet.resize(440, 210);
    // Inside this function White is a palette and hides the colour constant of the same name.
    QPalette White = Sheet.palette();
    White.setColor(QPalette::Window, Qt::white);
    Sheet.setPalette(White);
    Sheet.setAutoFillBackground(true);
    // Four square images of 16 pixels in a row, so the button finds the number of glyphs by
    // itself. The fourth is left as bare background.
    QImage Check(64, 16, QImage::Format_RGB32); // up, disabled, down, exclusive
    Check.fill(Olive);
    {
        // The inner block ends the painter before the image is copied into the list of buttons.
        QPainter P(&Check);
        P.setPen(QPen(QColor(0, 128, 0), 2));
        P.drawLine(3, 8, 6, 12);
        P.drawLine(6, 12, 13, 3);
        P.setPen(QPen(QColor(128, 128, 128), 2));
        P.drawLine(16 + 3, 8, 16 + 6, 12);
        P.drawLine(16 + 6, 12, 16 + 13, 3);
        P.setPen(QPen(QColor(0, 90, 0), 2));
        P.drawLine(32 + 3, 8, 32 + 6, 12);
        P.drawLine(32 + 6, 12, 32 + 13, 3);
    }
    QImage Cross(16, 16, QImage::Format_RGB32);
    Cross.fill(Olive);
    {
        QPainter P(&Cross);
        P.setPen(QPen(QColor(200, 0, 0), 2));
        P.drawLine(4, 4, 11, 11);
        P.drawLine(11, 4, 4, 11);
    }
    struct Spec {
        QString Caption;
        TBtnMetal::TButtonLayout Layout;
        int Height;
        QImage Glyph;
    };
    // The order matters: the code below picks buttons by their position in this list to put them
    // into the state their caption names.
    const QList<Spec> Specs{
        {"&Gravar", TBtnMetal::blGlyphLeft, 28, Check},
        {"Normal", TBtnMetal::blGlyphLeft, 28, Cross},
        {"Focado", TBtnMetal::blGlyphLeft, 28, Check},
        {"Pressionado", TBtnMetal::blGlyphLeft, 28, Check},
        {"Desabilitado", TBtnMetal::blGlyphLeft, 28, Cross},
        {"Desab. tira", TBtnMetal::blGlyphLeft, 28, Check},
        {"Direita", TBtnMetal::blGlyphRight, 28, Check},
        {"Acima", TBtnMetal::blGlyphTop, 44, Check},
        {"Abaixo", TBtnMetal::blGlyphBottom, 44, Cross},
        {"", TBtnMetal::blGlyphLeft, 28, Cross},
        {"Padrão (mouse)", TBtnMetal::blGlyphLeft, 28, QImage()},
        {"Cinza", TBtnMetal::blGlyphLeft, 28, QImage()},
    };
    QList<TBtnMetal *> Buttons;
    for (int i = 0; i < Specs.size(); ++i) {
        auto *B = new TBtnMetal(Specs[i].Caption, &Sheet);
        DialogLook(B);
        // Four buttons to a row, 105 apart across and 60 down. Number 11 lands at 325,130, and the
        // rows leave room for the buttons that are 44 high.
        B->setGeometry(10 + (i % 4) * 105, 10 + (i / 4) * 60, 95, Specs[i].Height);
        B->setLayout(Specs[i].Layout);
        if (!Specs[i].Glyph.isNull())
            B->setGlyph(Specs[i].Glyph);
        Buttons << B;
    }
    // Button 11 goes back to the initial gradient, band count and border width, to show them
    // beside the dialog look.
    Buttons[11]->setUltimaCor(QColor(128, 128, 128));
    Buttons[11]->setCores(50);
    Buttons[11]->setLarguraDaBorda(2);
    Buttons[10]->setDefault(true);
    Sheet.show();
    Sheet.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Sheet));
    // The window has to be active first, or the focused look would not appear in the picture.
    Buttons[2]->setFocus();
    Buttons[3]->setDown(true);
    Buttons[4]->setEnabled(false);
    Buttons[5]->setEnabled(false);
    QEnterEvent Enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(Buttons[10], &Enter);
    const QImage Shot = Sheet.grab().toImage();
    const QString Path = QDir(Dir).filePath("btnmetal.png");
    QVERIFY(Shot.save(Path));
    qInfo("screenshot: %s", qPrintable(Path));
}

// Widgets need a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TstBtnMetal)
#include "tst_btnmetal.moc"
