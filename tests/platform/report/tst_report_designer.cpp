// The designer driven offscreen: drop a field onto a band, move it, save, load it back.

#include "platform/report/DesignCanvas.h"
#include "platform/report/Designer.h"
#include "platform/report/Generator.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/report/TemplateFile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

using namespace zrep;

// Qt Test runs each private slot as a test of its own, in the order declared. The tests build
// their own reports and windows, act on them as a user would, with mouse, keys, drops and widget
// values, and then look at the template or at a file read back. Widgets and actions are mostly
// reached by object name, so renaming one in the designer leaves a null pointer here.
class TestReportDesigner : public QObject {
    Q_OBJECT
private slots:
    void dropMoveSaveReload();
    void unknownFieldsAreMarked();
    void addResizeAlignDeleteAndProperties();
    void propertyPanelFollowsTheComponent();
    void fieldListFollowsThePipeline();
    void pageSetupOffersPaperChoices();
    void previewNavigatesAndFinds();
    void bandPageRulesStoredInTheFile();
};

// The result is an index into the canvas's entries, the form in which select, pointFor and
// componentRect take a band. The first detail band wins, and -1 means there is none; the callers
// set up a detail band beforehand.
static int detailEntry(const DesignCanvas &canvas) {
    for (size_t i = 0; i < canvas.entries().size(); ++i)
        if (canvas.entries()[i].band->kind == BandKind::Detail)
            return int(i);
    return -1;
}

// One component is followed through its whole life: dropped, dragged, undone, nudged and saved.
// The numbers build on each other, so the file must hold left 10.5 (10 from the drop plus a nudge
// of 0.5) and top 3, the drag having been undone.
void TestReportDesigner::dropMoveSaveReload() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Folha.rtm"));
    Template t;
    t.mainPipeline = QStringLiteral("FUNCIONARIO");
    t.ensureBand(BandKind::PageHeader).height = 10;
    t.ensureBand(BandKind::Detail).height = 20;
    saveTemplate(t, file);

    // The report is given the pipeline's address, so the pipeline is declared first: locals are
    // destroyed in reverse order, and it outlives both the report and the designer.
    MemoryPipeline emp(QStringLiteral("FUNCIONARIO"),
                       {QStringLiteral("NOME"), QStringLiteral("SALARIO")});
    Report report;
    report.addPipeline(&emp);
    // loadFromFile takes no path, so the file name has to be set before it is called.
    report.setTemplateFileName(file);
    report.loadFromFile();

    Designer designer(report);
    designer.show();
    QCOMPARE(designer.windowTitle(), QStringLiteral("Editor de Relatórios"));
    QVERIFY(designer.windowState() & Qt::WindowMaximized);
    auto *canvas = designer.findChild<DesignCanvas *>(QStringLiteral("CanvasRelatorio"));
    QVERIFY(canvas);
    const int entry = detailEntry(*canvas);
    QVERIFY(entry >= 0);

    // drop NOME at 10 mm x 3 mm of the detail band
    QMimeData mime;
    // The payload is the pipeline's name, a line feed and the field's name, the form in which the
    // canvas expects a dragged field.
    mime.setData(QString::fromLatin1(DesignCanvas::FieldMime), "FUNCIONARIO\nNOME");
    const QPoint at = canvas->pointFor(entry, 10, 3);
    // sendEvent delivers the event before it returns, so isAccepted can be read right after it.
    // The enter event has to be accepted first, as in a real drag, where a widget that refuses it
    // gets no drop.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &drop);
    QVERIFY(drop.isAccepted());
    const Band *detail = designer.templ().band(BandKind::Detail);
    QCOMPARE(detail->components.size(), size_t(1));
    QCOMPARE(detail->components[0].kind, ComponentKind::DataText);
    QCOMPARE(detail->components[0].field, QStringLiteral("NOME"));
    QCOMPARE(detail->components[0].left, 10.0);
    QCOMPARE(detail->components[0].top, 3.0);

    // drag it 10 mm right and 5 mm down
    const QPoint from = canvas->componentRect(entry, 0).center();
    // The distance in millimetres becomes pixels through the canvas's scale, and int() cuts the
    // fraction. The 20.0 and 8.0 expected below therefore also need the drag to end on round
    // millimetres.
    const QPoint to = from + QPoint(int(10 * canvas->scale()), int(5 * canvas->scale()));
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    // A stop halfway shows that movement is measured from where the drag began. Adding up the
    // distance from the press on both moves would give 10 + 5 + 10 = 25, not 20.
    QTest::mouseMove(canvas, (from + to) / 2);
    QTest::mouseMove(canvas, to);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    // The band is looked up again after the gesture, so the check doesn't depend on the earlier
    // pointer outliving the edit.
    detail = designer.templ().band(BandKind::Detail);
    QCOMPARE(detail->components[0].left, 20.0);
    QCOMPARE(detail->components[0].top, 8.0);

    // undo brings it back, a nudge with the arrow key moves it again
    designer.undo();
    QCOMPARE(designer.templ().band(BandKind::Detail)->components[0].left, 10.0);
    // The arrow key acts on the selected component, so the selection is set afresh after the undo.
    // One press moves it by half a millimetre.
    canvas->select(entry, 0);
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_Right);
    QCOMPARE(designer.templ().band(BandKind::Detail)->components[0].left, 10.5);

    // save with the toolbar action and load the file again
    auto *save = designer.findChild<QAction *>(QStringLiteral("AcSalvar"));
    QVERIFY(save);
    save->trigger();
    QVERIFY(designer.saved());
    QVERIFY(!designer.modified());
    // The file is read again by loadTemplate, apart from the designer, so the values compared come
    // from the disk and not from the window's memory. The last comparison covers the whole
    // template, not just the dropped field.
    const Template back = loadTemplate(file);
    const Band *savedDetail = back.band(BandKind::Detail);
    QVERIFY(savedDetail);
    QCOMPARE(savedDetail->components.size(), size_t(1));
    QCOMPARE(savedDetail->components[0].pipeline, QStringLiteral("FUNCIONARIO"));
    QCOMPARE(savedDetail->components[0].field, QStringLiteral("NOME"));
    QCOMPARE(savedDetail->components[0].left, 10.5);
    QCOMPARE(savedDetail->components[0].top, 3.0);
    QVERIFY(back == designer.templ());

    // the window's settings land in the engine's own settings file
    designer.accept();
    QVERIFY(QFile::exists(engineSettingsFile()));
}

void TestReportDesigner::unknownFieldsAreMarked() {
    MemoryPipeline emp(QStringLiteral("FUNCIONARIO"), {QStringLiteral("NOME")});
    Report report;
    report.addPipeline(&emp);
    Designer designer(report);
    // The four lookups cover an exact match, a match in other letter case, an unknown field of a
    // known pipeline and an unknown pipeline. Only the first two may succeed.
    QVERIFY(designer.offers(QStringLiteral("FUNCIONARIO"), QStringLiteral("NOME")));
    QVERIFY(designer.offers(QStringLiteral("funcionario"), QStringLiteral("nome")));
    QVERIFY(!designer.offers(QStringLiteral("FUNCIONARIO"), QStringLiteral("SALARIO")));
    QVERIFY(!designer.offers(QStringLiteral("MOVIMENTACAO"), QStringLiteral("VALOR")));
}

void TestReportDesigner::addResizeAlignDeleteAndProperties() {
    Report report;
    report.templ().ensureBand(BandKind::Detail).height = 30;
    Designer designer(report);
    designer.show();
    auto *canvas = designer.findChild<DesignCanvas *>(QStringLiteral("CanvasRelatorio"));
    const int entry = detailEntry(*canvas);
    // A component index of -1 selects the band itself, which gives addComponent a band to put the
    // new components in.
    canvas->select(entry, -1);
    designer.addComponent(ComponentKind::Label);
    designer.addComponent(ComponentKind::Rect);
    std::vector<Component> *comps = &designer.templ().band(BandKind::Detail)->components;
    QCOMPARE(comps->size(), size_t(2));
    QCOMPARE((*comps)[0].name, QStringLiteral("Texto1"));

    // resize the rectangle from its bottom-right corner
    const QRect r = canvas->componentRect(entry, 1);
    // QRect's bottomRight is the last pixel inside the rectangle, not one past it, so the press
    // still falls on the component and can catch its corner.
    const QPoint corner = r.bottomRight();
    const QPoint to = corner + QPoint(int(10 * canvas->scale()), int(4 * canvas->scale()));
    QTest::mousePress(canvas, Qt::LeftButton, {}, corner);
    QTest::mouseMove(canvas, to);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    // The component list is fetched again since the resize may have replaced what the old pointer
    // referred to. A new rectangle is 40 by 10 mm, so dragging by 10 and 4 must give 50 by 14.
    comps = &designer.templ().band(BandKind::Detail)->components;
    QCOMPARE((*comps)[1].width, 50.0);
    QCOMPARE((*comps)[1].height, 14.0);

    // the width typed in the property panel
    auto *width = designer.findChild<QDoubleSpinBox *>(QStringLiteral("EdLargura"));
    width->setValue(33);
    // setValue does not emit editingFinished, which Qt sends when the user presses Enter or leaves
    // the box, so the test emits it to have the width written back.
    emit width->editingFinished();
    QCOMPARE(designer.templ().band(BandKind::Detail)->components[1].width, 33.0);

    // move the label down, then align both on the rectangle's top (the first selected)
    designer.templ().band(BandKind::Detail)->components[0].top = 12;
    // The line above writes straight into the template, behind the designer's back; changed()
    // tells the designer to take the new state in.
    designer.changed();
    canvas->select(entry, 1);
    // The third argument adds to the selection instead of replacing it. Both components stay
    // selected, which the alignment needs and which lets the Delete below remove the two at once
    // and a single undo restore them.
    canvas->select(entry, 0, true);
    designer.alignSelection(1);
    QCOMPARE(designer.templ().band(BandKind::Detail)->components[0].top,
             designer.templ().band(BandKind::Detail)->components[1].top);

    // Delete removes the selection; undo brings it back
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_Delete);
    QCOMPARE(designer.templ().band(BandKind::Detail)->components.size(), size_t(0));
    designer.undo();
    QCOMPARE(designer.templ().band(BandKind::Detail)->components.size(), size_t(2));
    QVERIFY(designer.modified());
}

// The component panel: its rows in order, those shown for each kind, values shown in the page's
// unit and edits written back, choices by their labels.
void TestReportDesigner::propertyPanelFollowsTheComponent() {
    Report report;
    Band &detail = report.templ().ensureBand(BandKind::Detail);
    detail.height = 30;
    Component calc;
    calc.kind = ComponentKind::Calc;
    // 12.7 mm is exactly half an inch, which gives the inch check further down a round value to
    // expect.
    calc.left = 12.7;
    calc.align = HAlign::Right;
    calc.calc = CalcKind::Avg;
    calc.scope = CalcScope::Group;
    calc.group = QStringLiteral("G");
    calc.font.size = 11;
    Component line;
    line.kind = ComponentKind::Line;
    line.lineVertical = true;
    line.penWidth = 0.5;
    // The order fixes the indexes used below: 0 is the calc, 1 is the line.
    detail.components = {calc, line};
    Designer designer(report);
    designer.show();
    auto *canvas = designer.findChild<DesignCanvas *>(QStringLiteral("CanvasRelatorio"));
    const int entry = detailEntry(*canvas);
    canvas->select(entry, 0);
    // The form layout is reached through the parent of one of its fields. qobject_cast gives null
    // if that parent is laid out in some other way.
    auto *form = qobject_cast<QFormLayout *>(
        designer.findChild<QWidget *>(QStringLiteral("EdNomeComp"))->parentWidget()->layout());
    QVERIFY(form);

    // rows in order; '-' marks those hidden for a calc, '|' those hidden for a line
    const QStringList rows = {"LbErroExpressao-|",
                              "EdNomeComp",
                              "EdTexto-|",
                              "CbPipeline|",
                              "CbCampo|",
                              "EdExpressao|",
                              "EdFormato|",
                              "EdEsquerda",
                              "EdTopo",
                              "EdLargura",
                              "EdAltura",
                              "CbFonte|",
                              "EdTamanhoFonte|",
                              "CbNegrito|",
                              "CbItalico|",
                              "BtnCor",
                              "CbAlinhamento|",
                              "CbBorda|",
                              "EdEspessura",
                              "CbEsticar-|",
                              "CbOcultarVazio-|",
                              "CbVertical-",
                              "CbVariavel-|",
                              "CbFuncao|",
                              "CbEscopo|",
                              "EdGrupo|",
                              "BtnImagem-|",
                              "CbReduzirFonte-|",
                              "EdFonteMinima-|",
                              "CbQuebrarLinha-|"};
    QCOMPARE(form->rowCount(), int(rows.size()));
    // A widget that spans both columns has no item in the field column, so the spanning role is
    // tried when the first lookup gives null.
    auto widgetAt = [form](int row) {
        QLayoutItem *item = form->itemAt(row, QFormLayout::FieldRole);
        return (item ? item : form->itemAt(row, QFormLayout::SpanningRole))->widget();
    };
    for (int r = 0; r < rows.size(); ++r) {
        QString name = rows[r];
        name.remove(u'-').remove(u'|');
        QCOMPARE(widgetAt(r)->objectName(), name);
    }
    // A row has to be visible exactly when its entry lacks the given mark. Hidden rows keep their
    // index in the form, which is why one list serves both kinds of component.
    auto shownRows = [&](QChar hiddenMark) {
        for (int r = 0; r < rows.size(); ++r)
            QVERIFY2(form->isRowVisible(r) != rows[r].contains(hiddenMark), qPrintable(rows[r]));
    };
    shownRows(u'-');
    auto combo = [&](const char *name) {
        return designer.findChild<QComboBox *>(QString::fromLatin1(name));
    };
    QCOMPARE(combo("CbAlinhamento")->currentText(), QStringLiteral("Direita"));
    QCOMPARE(combo("CbFuncao")->currentText(), QStringLiteral("Média"));
    QCOMPARE(combo("CbEscopo")->currentText(), QStringLiteral("Grupo"));
    QCOMPARE(designer.findChild<QLineEdit *>(QStringLiteral("EdGrupo"))->text(),
             QStringLiteral("G"));
    QCOMPARE(designer.findChild<QDoubleSpinBox *>(QStringLiteral("EdTamanhoFonte"))->value(), 11.0);

    // setCurrentIndex does not emit activated, a signal Qt keeps for choices made by the user, so
    // it is emitted by hand to have the choice written to the component.
    auto choose = [&](const char *name, const QString &label) {
        QComboBox *c = combo(name);
        c->setCurrentIndex(c->findText(label));
        emit c->activated(c->currentIndex());
    };
    choose("CbFuncao", QStringLiteral("Contagem"));
    choose("CbEscopo", QStringLiteral("Página"));
    choose("CbAlinhamento", QStringLiteral("Centro"));
    const Component *c = &designer.templ().band(BandKind::Detail)->components[0];
    QCOMPARE(c->calc, CalcKind::Count);
    QCOMPARE(c->scope, CalcScope::Page);
    QCOMPARE(c->align, HAlign::Center);
    // The font size was not touched, so writing three other properties back must leave it at 11.
    QCOMPARE(c->font.size, 11.0);

    // lengths in inches
    designer.templ().page.unit = Unit::Inch;
    designer.changed();
    auto *left = designer.findChild<QDoubleSpinBox *>(QStringLiteral("EdEsquerda"));
    QCOMPARE(left->suffix(), QStringLiteral(" pol"));
    QCOMPARE(left->value(), 0.5);
    left->setValue(1);
    emit left->editingFinished();
    QCOMPARE(designer.templ().band(BandKind::Detail)->components[0].left, 25.4);

    canvas->select(entry, 1);
    shownRows(u'|');
    auto *vertical = designer.findChild<QCheckBox *>(QStringLiteral("CbVertical"));
    QVERIFY(vertical->isChecked());
    QCOMPARE(designer.findChild<QDoubleSpinBox *>(QStringLiteral("EdEspessura"))->value(), 0.5);
    // setChecked emits toggled by itself when the state changes, so unlike the spin box and the
    // combos this needs no signal sent by hand.
    vertical->setChecked(false);
    QVERIFY(!designer.templ().band(BandKind::Detail)->components[1].lineVertical);
}

// The data list offers the run's pipelines and the field list the fields of the component's
// pipeline; choosing another pipeline offers its fields and keeps the field as typed.
void TestReportDesigner::fieldListFollowsThePipeline() {
    MemoryPipeline employees(QStringLiteral("FUNCIONARIO"),
                             {QStringLiteral("NOME"), QStringLiteral("SALARIO")});
    MemoryPipeline departments(QStringLiteral("DEPTO"), {QStringLiteral("SIGLA")});
    Report report;
    report.addPipeline(&employees);
    report.addPipeline(&departments);
    Component name;
    name.kind = ComponentKind::DataText;
    name.pipeline = QStringLiteral("FUNCIONARIO");
    name.field = QStringLiteral("NOME");
    report.templ().ensureBand(BandKind::Detail).components = {name};
    Designer designer(report);
    designer.show();
    auto *canvas = designer.findChild<DesignCanvas *>(QStringLiteral("CanvasRelatorio"));
    canvas->select(detailEntry(*canvas), 0);
    auto *pipelines = designer.findChild<QComboBox *>(QStringLiteral("CbPipeline"));
    auto *fields = designer.findChild<QComboBox *>(QStringLiteral("CbCampo"));
    const auto items = [](const QComboBox *c) {
        QStringList texts;
        for (int i = 0; i < c->count(); ++i)
            texts << c->itemText(i);
        return texts;
    };
    QCOMPARE(items(pipelines), (QStringList{"FUNCIONARIO", "DEPTO"}));
    QCOMPARE(items(fields), (QStringList{"NOME", "SALARIO"}));
    QCOMPARE(fields->currentText(), QStringLiteral("NOME"));

    // The text changes without an activated signal, and the field list must still follow. NOME is
    // no field of DEPTO, yet it stays in the box and in the component, so switching pipelines does
    // not lose what was typed.
    pipelines->setCurrentText(QStringLiteral("DEPTO"));
    QCOMPARE(items(fields), QStringList{"SIGLA"});
    QCOMPARE(fields->currentText(), QStringLiteral("NOME"));
    const Component &c = designer.templ().band(BandKind::Detail)->components[0];
    QCOMPARE(c.pipeline, QStringLiteral("DEPTO"));
    QCOMPARE(c.field, QStringLiteral("NOME"));
}

void TestReportDesigner::pageSetupOffersPaperChoices() {
    Report report;
    Designer designer(report);
    designer.show();
    // pageSetup() opens a modal dialog and returns once it is closed, so the code that fills the
    // dialog in has to be queued beforehand; the dialog's own event loop then runs it. Without the
    // click on OK at its end, pageSetup() would go on waiting.
    QTimer::singleShot(0, &designer, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        auto *paper = dialog->findChild<QComboBox *>(QStringLiteral("CbPapel"));
        QCOMPARE(paper->currentText(), QStringLiteral("A4"));
        paper->setCurrentIndex(paper->findText(QStringLiteral("Formulário Contínuo")));
        auto *orientation = dialog->findChild<QComboBox *>(QStringLiteral("CbOrientacao"));
        orientation->setCurrentIndex(orientation->findText(QStringLiteral("Paisagem")));
        auto *unit = dialog->findChild<QComboBox *>(QStringLiteral("CbUnidade"));
        unit->setCurrentIndex(unit->findText(QStringLiteral("Pontos")));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    designer.pageSetup();
    const PageSetup &p = designer.templ().page;
    QCOMPARE(p.paper, Paper::ContinuousForm);
    QCOMPARE(p.orientation, Orientation::Landscape);
    QCOMPARE(p.unit, Unit::Point);
    QCOMPARE(p.width, 240.0);
    QCOMPARE(p.height, 280.0);
}

void TestReportDesigner::previewNavigatesAndFinds() {
    // 120 rows of 8 mm take 960 mm, more than three A4 pages, so the first, second and last pages
    // differ and a key that does nothing is noticed.
    std::vector<QVariantList> rows;
    for (int i = 1; i <= 120; ++i)
        rows.push_back({QStringLiteral("LINHA %1").arg(i)});
    MemoryPipeline p(QStringLiteral("P"), {QStringLiteral("T")}, rows);
    Template t;
    t.mainPipeline = QStringLiteral("P");
    Band &detail = t.ensureBand(BandKind::Detail);
    detail.height = 8;
    Component c;
    c.kind = ComponentKind::DataText;
    c.field = QStringLiteral("T");
    c.width = 60;
    detail.components.push_back(c);
    GenerateContext ctx;
    ctx.pipelines = {&p};
    PreviewWindow preview(generate(t, ctx), QStringLiteral("Teste"));
    preview.show();
    const int pages = int(preview.document().pages.size());
    QVERIFY(pages > 2);
    // Pages are counted from 0, so the last one is pages - 1.
    QCOMPARE(preview.currentPage(), 0);
    QTest::keyClick(&preview, Qt::Key_PageDown);
    QCOMPARE(preview.currentPage(), 1);
    QTest::keyClick(&preview, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(preview.currentPage(), pages - 1);
    QTest::keyClick(&preview, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(preview.currentPage(), 0);

    auto *find = preview.findChild<QLineEdit *>(QStringLiteral("EdLocalizar"));
    QVERIFY(find);
    // The full number matters: LINHA 12 would already match on an earlier page, while LINHA 120
    // stands in the last row alone. The search starts from the first page, so reaching the last
    // one proves the jump.
    QTest::keyClicks(find, QStringLiteral("LINHA 120"));
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(preview.currentPage(), pages - 1);
    QVERIFY(preview.isVisible()); // Enter searched, it did not close the window

    // "Largura da página" fits the page to the viewport as the window is laid out.
    PreviewWindow fitted(generate(t, ctx), QStringLiteral("Teste"));
    auto *zoom = fitted.findChild<QComboBox *>(QStringLiteral("CbZoom"));
    // The entry is found by its data, -1, not by its label, and is chosen before the window is
    // shown, so the fit has to be worked out once the real viewport size is known.
    zoom->setCurrentIndex(zoom->findData(-1));
    fitted.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fitted));
    auto *scroll = fitted.findChild<QScrollArea *>();
    // The page should be 8 pixels narrower than the viewport, give or take 4. QTRY_VERIFY keeps
    // trying while events are handled, since the layout settles after the window appears.
    QTRY_VERIFY(qAbs(scroll->widget()->width() - (scroll->viewport()->width() - 8)) <= 4);
    // and again when the window is made narrower
    const int wide = scroll->viewport()->width();
    // The window leaves a maximized state first, as its size would otherwise not be its own to
    // set.
    fitted.setWindowState(Qt::WindowNoState);
    fitted.resize(wide / 2, 500);
    // Waiting for the viewport to shrink comes first; checked straight away, the fit could pass on
    // the old, wide layout.
    QTRY_VERIFY(scroll->viewport()->width() < wide);
    QTRY_VERIFY(qAbs(scroll->widget()->width() - (scroll->viewport()->width() - 8)) <= 4);
}

// Keeping together and repeating on new pages: offered for a detail band, not for the page
// header, and written to the template file.
void TestReportDesigner::bandPageRulesStoredInTheFile() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Vales.rtm"));
    Template t;
    t.ensureBand(BandKind::PageHeader).height = 10;
    t.ensureBand(BandKind::Detail).height = 20;
    saveTemplate(t, file);
    Report report;
    report.setTemplateFileName(file);
    report.loadFromFile();
    Designer designer(report);
    designer.show();
    auto *canvas = designer.findChild<DesignCanvas *>(QStringLiteral("CanvasRelatorio"));
    auto *keep = designer.findChild<QCheckBox *>(QStringLiteral("CbManterJunto"));
    auto *repeat = designer.findChild<QCheckBox *>(QStringLiteral("CbRepetirNovaPagina"));
    auto *text = designer.findChild<QLineEdit *>(QStringLiteral("EdTextoContinuacao"));
    QVERIFY(keep && repeat && text);
    // The page header's entry is searched for by kind and selected as a band, with -1 for the
    // component, to see the three controls switched off.
    for (size_t i = 0; i < canvas->entries().size(); ++i)
        if (canvas->entries()[i].band->kind == BandKind::PageHeader) {
            canvas->select(int(i), -1);
            QVERIFY(!keep->isEnabled() && !repeat->isEnabled() && !text->isEnabled());
        }
    canvas->select(detailEntry(*canvas), -1);
    QVERIFY(keep->isEnabled() && repeat->isEnabled() && text->isEnabled());
    // The check boxes report their change by themselves; the text is taken over when editing ends,
    // hence the signal sent by hand below.
    keep->setChecked(true);
    repeat->setChecked(true);
    text->setText(QStringLiteral("(continuação)"));
    emit text->editingFinished();
    designer.findChild<QAction *>(QStringLiteral("AcSalvar"))->trigger();
    const Template saved = loadTemplate(file);
    const Band *detail = saved.band(BandKind::Detail);
    QVERIFY(detail && detail->keepTogether && detail->repeatOnNewPage);
    QCOMPARE(detail->continuationText, QStringLiteral("(continuação)"));
}

// QTEST_MAIN supplies main() with the application object the widgets need. The .moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestReportDesigner)
#include "tst_report_designer.moc"
