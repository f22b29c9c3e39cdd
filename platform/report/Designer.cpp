#include "platform/report/Designer.h"

#include "platform/report/DesignCanvas.h"
#include "platform/report/Generator.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/report/TemplateFile.h"

#include <QBuffer>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zrep {
namespace {

// The pipeline tree: dragging a field carries "pipeline\nfield".
class FieldTree : public QTreeWidget {
public:
    explicit FieldTree(QWidget *parent) : QTreeWidget(parent) {
        setObjectName(QStringLiteral("ArvoreDados"));
        setHeaderLabel(QStringLiteral("Dados"));
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
    }

protected:
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override {
        if (items.isEmpty() || !items.front()->parent())
            return nullptr;
        auto *m = new QMimeData;
        m->setData(QString::fromLatin1(DesignCanvas::FieldMime),
                   (items.front()->parent()->text(0) + u'\n' + items.front()->text(0)).toUtf8());
        return m;
    }
};

QDoubleSpinBox *spin(QWidget *parent, const char *name, double max = 2000) {
    auto *s = new QDoubleSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(0, max);
    s->setDecimals(2);
    s->setSingleStep(0.5);
    s->setSuffix(QStringLiteral(" mm"));
    return s;
}

template <typename W> W *named(W *w, const char *name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

Designer::Designer(Report &report, QWidget *parent)
    : QDialog(parent), m_report(report), m_t(report.templ()) {
    setObjectName(QStringLiteral("Designer"));
    setWindowTitle(QStringLiteral("Editor de Relatórios"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    m_savedText = m_lastText = templateToText(m_t);

    auto *tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("BarraFerramentas"));
    auto action = [&](const char *name, const QString &text, const QKeySequence &key, auto fn) {
        QAction *a = tools->addAction(text, this, fn);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setToolTip(text + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
                          u')');
        }
        return a;
    };
    action("AcSalvar", QStringLiteral("Salvar"), QKeySequence::Save, [this] { save(); });
    action("AcDesfazer", QStringLiteral("Desfazer"), QKeySequence::Undo, [this] { undo(); });
    action("AcVisualizar", QStringLiteral("Visualizar"), QKeySequence(Qt::Key_F9),
           [this] { preview(); });
    tools->addSeparator();
    auto *addButton = new QToolButton(tools);
    addButton->setObjectName(QStringLiteral("BtnInserir"));
    addButton->setText(QStringLiteral("Inserir"));
    addButton->setPopupMode(QToolButton::InstantPopup);
    auto *addMenu = new QMenu(addButton);
    for (ComponentKind k :
         {ComponentKind::Label, ComponentKind::DataText, ComponentKind::Memo, ComponentKind::Image,
          ComponentKind::Line, ComponentKind::Rect, ComponentKind::SystemVar, ComponentKind::Calc,
          ComponentKind::SubReport})
        addMenu->addAction(componentKindName(k), this, [this, k] { addComponent(k); });
    addButton->setMenu(addMenu);
    tools->addWidget(addButton);
    action("AcExcluir", QStringLiteral("Excluir"), QKeySequence(), [this] { deleteSelection(); });
    tools->addSeparator();
    action("AcAlinharEsquerda", QStringLiteral("Alinhar à esquerda"), QKeySequence(),
           [this] { alignSelection(0); });
    action("AcAlinharTopo", QStringLiteral("Alinhar pelo topo"), QKeySequence(),
           [this] { alignSelection(1); });
    action("AcMesmaLargura", QStringLiteral("Mesma largura"), QKeySequence(),
           [this] { alignSelection(2); });
    action("AcMesmaAltura", QStringLiteral("Mesma altura"), QKeySequence(),
           [this] { alignSelection(3); });
    tools->addSeparator();
    action("AcPagina", QStringLiteral("Página..."), QKeySequence(), [this] { pageSetup(); });
    auto *bandButton = new QToolButton(tools);
    bandButton->setObjectName(QStringLiteral("BtnBandas"));
    bandButton->setText(QStringLiteral("Bandas"));
    bandButton->setPopupMode(QToolButton::InstantPopup);
    auto *bandMenu = new QMenu(bandButton);
    for (BandKind k : {BandKind::Title, BandKind::PageHeader, BandKind::Detail,
                       BandKind::PageFooter, BandKind::Summary}) {
        Band probe;
        probe.kind = k;
        QAction *a = bandMenu->addAction(bandCaption(probe));
        a->setCheckable(true);
        connect(bandMenu, &QMenu::aboutToShow, a,
                [this, a, k] { a->setChecked(m_t.band(k) != nullptr); });
        connect(a, &QAction::triggered, this, [this, k](bool on) { toggleBand(k, on); });
    }
    bandMenu->addSeparator();
    bandMenu->addAction(QStringLiteral("Novo grupo..."), this, [this] { addGroup(); });
    bandMenu->addAction(QStringLiteral("Remover grupo da banda selecionada"), this,
                        [this] { removeGroup(); });
    bandMenu->addSeparator();
    bandMenu->addAction(QStringLiteral("Cabeçalho e rodapé do sub-relatório selecionado"), this,
                        [this] { toggleSubReportBands(); });
    bandButton->setMenu(bandMenu);
    tools->addWidget(bandButton);

    m_tree = new FieldTree(this);
    m_canvas = new DesignCanvas(*this, this);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("AreaPagina"));
    scroll->setWidget(m_canvas);
    scroll->setBackgroundRole(QPalette::Dark);
    auto *panel = new QWidget(this);
    buildProperties(panel);
    auto *panelScroll = new QScrollArea(this);
    panelScroll->setWidgetResizable(true);
    panelScroll->setWidget(panel);
    panelScroll->setMinimumWidth(300);

    auto *split = new QSplitter(this);
    split->addWidget(m_tree);
    split->addWidget(scroll);
    split->addWidget(panelScroll);
    split->setStretchFactor(1, 1);
    split->setSizes({220, 800, 320});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(tools);
    layout->addWidget(split, 1);

    connect(m_canvas, &DesignCanvas::selectionChanged, this, &Designer::selectionChanged);
    fillTree();
    selectionChanged();

    QSettings settings(engineSettingsFile(), QSettings::IniFormat);
    const QByteArray geometry = settings.value(QStringLiteral("Designer/Geometry")).toByteArray();
    if (geometry.isEmpty() || !restoreGeometry(geometry)) {
        resize(1100, 760);
        if (QScreen *s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    split->restoreState(settings.value(QStringLiteral("Designer/Splitter")).toByteArray());
    connect(this, &QDialog::finished, this, [this, split] {
        QSettings s(engineSettingsFile(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Designer/Geometry"), saveGeometry());
        s.setValue(QStringLiteral("Designer/Splitter"), split->saveState());
    });
    setWindowState(windowState() | Qt::WindowMaximized);
}

Designer::~Designer() = default;

QStringList Designer::pipelineNames() const {
    QStringList names;
    for (Pipeline *p : m_report.pipelines())
        names << p->userName();
    if (m_report.mainPipeline() && !names.contains(m_report.mainPipeline()->userName()))
        names.prepend(m_report.mainPipeline()->userName());
    return names;
}

QStringList Designer::fieldsOf(const QString &pipeline) const {
    Pipeline *p = pipeline.isEmpty() ? m_report.mainPipeline() : m_report.pipeline(pipeline);
    if (!p && m_report.mainPipeline() &&
        m_report.mainPipeline()->userName().compare(pipeline, Qt::CaseInsensitive) == 0)
        p = m_report.mainPipeline();
    return p ? p->fieldNames() : QStringList();
}

bool Designer::offers(const QString &pipeline, const QString &field) const {
    const QString name = pipeline.isEmpty() ? m_t.mainPipeline : pipeline;
    if (!pipelineNames().contains(name, Qt::CaseInsensitive) &&
        !(pipeline.isEmpty() && m_report.mainPipeline()))
        return false;
    return field.isEmpty() || fieldsOf(name).contains(field, Qt::CaseInsensitive);
}

void Designer::fillTree() {
    m_tree->clear();
    for (const QString &name : pipelineNames()) {
        auto *item = new QTreeWidgetItem(m_tree, {name});
        item->setFlags(Qt::ItemIsEnabled);
        for (const QString &f : fieldsOf(name)) {
            auto *child = new QTreeWidgetItem(item, {f});
            child->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        }
    }
    m_tree->expandAll();
}

void Designer::buildProperties(QWidget *panel) {
    auto *layout = new QVBoxLayout(panel);
    auto *bandBox = new QGroupBox(QStringLiteral("Banda"), panel);
    auto *bandForm = new QFormLayout(bandBox);
    m_bandHeight = spin(bandBox, "EdAlturaBanda");
    m_bandFirstPage = named(new QCheckBox(QStringLiteral("Imprimir na primeira página"), bandBox),
                            "CbPrimeiraPagina");
    m_bandStretch = named(new QCheckBox(QStringLiteral("Esticar"), bandBox), "CbEsticarBanda");
    m_bandVisible = named(new QCheckBox(QStringLiteral("Visível"), bandBox), "CbVisivelBanda");
    bandForm->addRow(QStringLiteral("Altura"), m_bandHeight);
    bandForm->addRow(m_bandFirstPage);
    bandForm->addRow(m_bandStretch);
    bandForm->addRow(m_bandVisible);
    m_groupNewPage =
        named(new QCheckBox(QStringLiteral("Grupo começa nova página"), bandBox), "CbNovaPagina");
    bandForm->addRow(m_groupNewPage);
    layout->addWidget(bandBox);

    auto *box = new QGroupBox(QStringLiteral("Componente"), panel);
    m_form = new QFormLayout(box);
    m_name = named(new QLineEdit(box), "EdNomeComp");
    m_text = named(new QLineEdit(box), "EdTexto");
    m_pipeline = named(new QComboBox(box), "CbPipeline");
    m_pipeline->setEditable(true);
    m_field = named(new QComboBox(box), "CbCampo");
    m_field->setEditable(true);
    m_format = named(new QLineEdit(box), "EdFormato");
    m_format->setPlaceholderText(QStringLiteral("###,##0.00  ou  dd/mm/yy  ou  999.999.999-99"));
    m_left = spin(box, "EdEsquerda");
    m_top = spin(box, "EdTopo");
    m_width = spin(box, "EdLargura");
    m_height = spin(box, "EdAltura");
    m_font = named(new QFontComboBox(box), "CbFonte");
    m_fontSize = named(new QDoubleSpinBox(box), "EdTamanhoFonte");
    m_fontSize->setRange(2, 200);
    m_fontSize->setSuffix(QStringLiteral(" pt"));
    m_bold = named(new QCheckBox(QStringLiteral("Negrito"), box), "CbNegrito");
    m_italic = named(new QCheckBox(QStringLiteral("Itálico"), box), "CbItalico");
    m_color = named(new QPushButton(QStringLiteral("Cor..."), box), "BtnCor");
    m_align = named(new QComboBox(box), "CbAlinhamento");
    m_align->addItems(
        {QStringLiteral("Esquerda"), QStringLiteral("Centro"), QStringLiteral("Direita")});
    m_border = named(new QCheckBox(QStringLiteral("Borda"), box), "CbBorda");
    m_pen = spin(box, "EdEspessura", 10);
    m_stretch = named(new QCheckBox(QStringLiteral("Esticar com o conteúdo"), box), "CbEsticar");
    m_hideEmpty =
        named(new QCheckBox(QStringLiteral("Ocultar quando vazio"), box), "CbOcultarVazio");
    m_vertical = named(new QCheckBox(QStringLiteral("Linha vertical"), box), "CbVertical");
    m_sysVar = named(new QComboBox(box), "CbVariavel");
    m_sysVar->addItems({QStringLiteral("Nº da página"), QStringLiteral("Total de páginas"),
                        QStringLiteral("Página N de M"), QStringLiteral("Data de impressão"),
                        QStringLiteral("Hora de impressão"), QStringLiteral("Data e hora")});
    m_calc = named(new QComboBox(box), "CbFuncao");
    m_calc->addItems({QStringLiteral("Soma"), QStringLiteral("Contagem"), QStringLiteral("Mínimo"),
                      QStringLiteral("Máximo"), QStringLiteral("Média")});
    m_scope = named(new QComboBox(box), "CbEscopo");
    m_scope->addItems(
        {QStringLiteral("Grupo"), QStringLiteral("Relatório"), QStringLiteral("Página")});
    m_group = named(new QLineEdit(box), "EdGrupo");
    m_image = named(new QPushButton(QStringLiteral("Carregar imagem..."), box), "BtnImagem");
    m_form->addRow(QStringLiteral("Nome"), m_name);
    m_form->addRow(QStringLiteral("Texto"), m_text);
    m_form->addRow(QStringLiteral("Dados"), m_pipeline);
    m_form->addRow(QStringLiteral("Campo"), m_field);
    m_form->addRow(QStringLiteral("Formato"), m_format);
    m_form->addRow(QStringLiteral("Esquerda"), m_left);
    m_form->addRow(QStringLiteral("Topo"), m_top);
    m_form->addRow(QStringLiteral("Largura"), m_width);
    m_form->addRow(QStringLiteral("Altura"), m_height);
    m_form->addRow(QStringLiteral("Fonte"), m_font);
    m_form->addRow(QStringLiteral("Tamanho"), m_fontSize);
    m_form->addRow(m_bold);
    m_form->addRow(m_italic);
    m_form->addRow(QStringLiteral("Cor"), m_color);
    m_form->addRow(QStringLiteral("Alinhamento"), m_align);
    m_form->addRow(m_border);
    m_form->addRow(QStringLiteral("Espessura"), m_pen);
    m_form->addRow(m_stretch);
    m_form->addRow(m_hideEmpty);
    m_form->addRow(m_vertical);
    m_form->addRow(QStringLiteral("Variável"), m_sysVar);
    m_form->addRow(QStringLiteral("Função"), m_calc);
    m_form->addRow(QStringLiteral("Zerar por"), m_scope);
    m_form->addRow(QStringLiteral("Grupo"), m_group);
    m_form->addRow(m_image);
    layout->addWidget(box);
    layout->addStretch();

    auto apply = [this] { applyProperties(); };
    for (QLineEdit *e : {m_name, m_text, m_format, m_group})
        connect(e, &QLineEdit::editingFinished, this, apply);
    for (QDoubleSpinBox *s : {m_left, m_top, m_width, m_height, m_fontSize, m_pen, m_bandHeight})
        connect(s, &QDoubleSpinBox::editingFinished, this, apply);
    for (QComboBox *c : {m_align, m_sysVar, m_calc, m_scope})
        connect(c, &QComboBox::activated, this, apply);
    connect(m_pipeline, &QComboBox::currentTextChanged, this, [this] {
        if (m_loadingProps)
            return;
        const QString keep = m_field->currentText();
        m_field->clear();
        m_field->addItems(fieldsOf(m_pipeline->currentText()));
        m_field->setCurrentText(keep);
        applyProperties();
    });
    connect(m_field, &QComboBox::currentTextChanged, this, apply);
    connect(m_font, &QFontComboBox::currentFontChanged, this, apply);
    for (QCheckBox *c : {m_bold, m_italic, m_border, m_stretch, m_hideEmpty, m_vertical,
                         m_bandFirstPage, m_bandStretch, m_bandVisible, m_groupNewPage})
        connect(c, &QCheckBox::toggled, this, apply);
    connect(m_color, &QPushButton::clicked, this, [this] {
        if (Component *c = m_canvas->current()) {
            const QColor col = QColorDialog::getColor(c->color, this, QStringLiteral("Cor"));
            if (col.isValid()) {
                c->color = col;
                changed();
            }
        }
    });
    connect(m_image, &QPushButton::clicked, this, [this] {
        Component *c = m_canvas->current();
        if (!c || c->kind != ComponentKind::Image)
            return;
        const QString file =
            QFileDialog::getOpenFileName(this, QStringLiteral("Imagem"), QString(),
                                         QStringLiteral("Imagens (*.png *.jpg *.jpeg *.bmp)"));
        if (file.isEmpty())
            return;
        QImage img(file);
        if (img.isNull()) {
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("O arquivo \"%1\" não é uma imagem.").arg(file));
            return;
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        c->imageData = png;
        changed();
    });
}

double Designer::unitMm() const {
    switch (m_t.page.unit) {
    case Unit::Inch:
        return 25.4;
    case Unit::Point:
        return 25.4 / 72.0;
    case Unit::Millimetre:
        break;
    }
    return 1.0;
}

Group *Designer::groupOf(const Band *band) {
    if (!band || (band->kind != BandKind::GroupHeader && band->kind != BandKind::GroupFooter))
        return nullptr;
    for (Group &g : m_t.groups)
        if (g.name == band->group)
            return &g;
    return nullptr;
}

void Designer::toggleSubReportBands() {
    Component *c = m_canvas->current();
    if (!c || c->kind != ComponentKind::SubReport) {
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("Selecione um sub-relatório."));
        return;
    }
    const bool has = std::any_of(c->bands.begin(), c->bands.end(),
                                 [](const Band &b) { return b.kind == BandKind::Title; });
    if (has) {
        std::erase_if(c->bands, [](const Band &b) {
            return b.kind == BandKind::Title || b.kind == BandKind::Summary;
        });
    } else {
        for (BandKind k : {BandKind::Title, BandKind::Summary}) {
            Band b;
            b.kind = k;
            b.height = 6;
            c->bands.push_back(b);
        }
    }
    m_canvas->select(-1, -1);
    changed();
}

void Designer::selectionChanged() {
    m_loadingProps = true;
    static const char *suffixes[] = {" mm", " pol", " pt"};
    for (QDoubleSpinBox *s : {m_bandHeight, m_left, m_top, m_width, m_height}) {
        s->setSuffix(QString::fromLatin1(suffixes[int(m_t.page.unit)]));
        s->setDecimals(m_t.page.unit == Unit::Inch ? 3 : 2);
        s->setMaximum(2000 / unitMm());
    }
    Band *band = m_canvas->currentBand();
    Component *c = m_canvas->current();
    m_bandHeight->setEnabled(band);
    m_bandFirstPage->setEnabled(
        band && (band->kind == BandKind::PageHeader || band->kind == BandKind::PageFooter));
    m_bandStretch->setEnabled(band);
    m_bandVisible->setEnabled(band);
    Group *group = groupOf(band);
    m_groupNewPage->setEnabled(group);
    m_groupNewPage->setChecked(group && group->newPage);
    if (band) {
        m_bandHeight->setValue(band->height / unitMm());
        m_bandFirstPage->setChecked(band->printOnFirstPage);
        m_bandStretch->setChecked(band->stretch);
        m_bandVisible->setChecked(band->visible);
    }
    m_form->parentWidget()->setEnabled(c);
    if (c) {
        m_name->setText(c->name);
        m_text->setText(c->text);
        m_pipeline->clear();
        m_pipeline->addItems(pipelineNames());
        m_pipeline->setCurrentText(c->pipeline);
        m_field->clear();
        m_field->addItems(fieldsOf(c->pipeline));
        m_field->setCurrentText(c->field);
        m_format->setText(c->displayFormat);
        m_left->setValue(c->left / unitMm());
        m_top->setValue(c->top / unitMm());
        m_width->setValue(c->width / unitMm());
        m_height->setValue(c->height / unitMm());
        m_font->setCurrentFont(QFont(c->font.family));
        m_fontSize->setValue(c->font.size);
        m_bold->setChecked(c->font.bold);
        m_italic->setChecked(c->font.italic);
        m_align->setCurrentIndex(int(c->align));
        m_border->setChecked(c->border);
        m_pen->setValue(c->penWidth);
        m_stretch->setChecked(c->stretch);
        m_hideEmpty->setChecked(c->hideWhenEmpty);
        m_vertical->setChecked(c->lineVertical);
        m_sysVar->setCurrentIndex(int(c->sysVar));
        m_calc->setCurrentIndex(int(c->calc));
        m_scope->setCurrentIndex(int(c->scope));
        m_group->setText(c->group);
        const ComponentKind k = c->kind;
        const bool textual = k != ComponentKind::Line && k != ComponentKind::Rect &&
                             k != ComponentKind::Image && k != ComponentKind::SubReport;
        const bool data = k == ComponentKind::DataText || k == ComponentKind::Memo ||
                          k == ComponentKind::Image || k == ComponentKind::Calc ||
                          k == ComponentKind::SubReport;
        auto show = [this](QWidget *w, bool on) { m_form->setRowVisible(w, on); };
        show(m_text, k == ComponentKind::Label || k == ComponentKind::Memo ||
                         k == ComponentKind::SystemVar);
        show(m_pipeline, data);
        show(m_field, data && k != ComponentKind::SubReport);
        show(m_format, k == ComponentKind::DataText || k == ComponentKind::Memo ||
                           k == ComponentKind::Calc || k == ComponentKind::SystemVar);
        for (QWidget *w : std::initializer_list<QWidget *>{m_font, m_fontSize, m_bold, m_italic,
                                                           m_align, m_border})
            show(w, textual);
        show(m_stretch, k == ComponentKind::Memo);
        show(m_hideEmpty, k == ComponentKind::DataText || k == ComponentKind::Memo);
        show(m_vertical, k == ComponentKind::Line);
        show(m_pen, k == ComponentKind::Line || k == ComponentKind::Rect || textual);
        show(m_sysVar, k == ComponentKind::SystemVar);
        show(m_calc, k == ComponentKind::Calc);
        show(m_scope, k == ComponentKind::Calc);
        show(m_group, k == ComponentKind::Calc);
        show(m_image, k == ComponentKind::Image);
    }
    m_loadingProps = false;
}

void Designer::applyProperties() {
    if (m_loadingProps)
        return;
    if (Band *band = m_canvas->currentBand()) {
        band->height = m_bandHeight->value() * unitMm();
        band->printOnFirstPage = m_bandFirstPage->isChecked();
        band->stretch = m_bandStretch->isChecked();
        band->visible = m_bandVisible->isChecked();
        if (Group *group = groupOf(band))
            group->newPage = m_groupNewPage->isChecked();
    }
    if (Component *c = m_canvas->current()) {
        c->name = m_name->text();
        c->text = m_text->text();
        c->pipeline = m_pipeline->currentText();
        c->field = m_field->currentText();
        c->displayFormat = m_format->text();
        c->left = m_left->value() * unitMm();
        c->top = m_top->value() * unitMm();
        c->width = m_width->value() * unitMm();
        c->height = m_height->value() * unitMm();
        c->font.family = m_font->currentFont().family();
        c->font.size = m_fontSize->value();
        c->font.bold = m_bold->isChecked();
        c->font.italic = m_italic->isChecked();
        c->align = HAlign(m_align->currentIndex());
        c->border = m_border->isChecked();
        c->penWidth = m_pen->value();
        c->stretch = m_stretch->isChecked();
        c->hideWhenEmpty = m_hideEmpty->isChecked();
        c->lineVertical = m_vertical->isChecked();
        c->sysVar = SystemVarKind(m_sysVar->currentIndex());
        c->calc = CalcKind(m_calc->currentIndex());
        c->scope = CalcScope(m_scope->currentIndex());
        c->group = m_group->text();
    }
    changed();
}

void Designer::changed() {
    const QString now = templateToText(m_t);
    if (now != m_lastText) {
        m_undo.push_back(m_lastText);
        m_lastText = now;
    }
    m_canvas->rebuild();
    selectionChanged();
}

bool Designer::modified() const { return templateToText(m_t) != m_savedText; }

void Designer::undo() {
    if (m_undo.empty())
        return;
    m_t = templateFromText(m_undo.back(), windowTitle());
    m_lastText = m_undo.back();
    m_undo.pop_back();
    m_canvas->select(-1, -1);
    m_canvas->rebuild();
    selectionChanged();
}

void Designer::save() {
    try {
        m_report.setTemplate(m_t);
        m_report.saveToFile();
        m_savedText = templateToText(m_t);
        m_saved = true;
    } catch (const std::exception &e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

void Designer::preview() {
    try {
        GenerateContext ctx;
        ctx.pipelines = m_report.pipelines();
        ctx.defaultMain = m_report.mainPipeline();
        if (ctx.defaultMain)
            ctx.pipelines.push_back(ctx.defaultMain);
        // the run closes what it used; the designer keeps offering the data it was opened with
        std::vector<Pipeline *> wasOpen;
        for (Pipeline *p : ctx.pipelines)
            if (p->isOpen())
                wasOpen.push_back(p);
        Document doc = generate(m_t, ctx);
        for (Pipeline *p : wasOpen)
            if (!p->isOpen())
                p->open();
        PreviewWindow w(std::move(doc), m_report.documentName(), this);
        w.exec();
    } catch (const std::exception &e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

void Designer::addComponent(ComponentKind kind) {
    Band *band = m_canvas->currentBand();
    int entry = m_canvas->selectedEntry();
    if (!band) {
        band = &m_t.ensureBand(BandKind::Detail);
        m_canvas->rebuild();
        for (size_t i = 0; i < m_canvas->entries().size(); ++i)
            if (m_canvas->entries()[i].band == band)
                entry = int(i);
    }
    Component c;
    c.kind = kind;
    static const char *prefixes[] = {"Texto",     "Campo",    "Memo",    "Imagem",      "Linha",
                                     "Retangulo", "Variavel", "Calculo", "SubRelatorio"};
    c.name = m_t.uniqueComponentName(QString::fromLatin1(prefixes[int(kind)]));
    c.left = 2;
    c.top = 1;
    switch (kind) {
    case ComponentKind::Label:
        c.text = QStringLiteral("Texto");
        break;
    case ComponentKind::Memo:
        c.height = 10;
        c.stretch = true;
        break;
    case ComponentKind::Image:
        c.width = 25;
        c.height = 15;
        break;
    case ComponentKind::Line:
        c.width = 50;
        c.height = 0;
        break;
    case ComponentKind::Rect:
        c.width = 40;
        c.height = 10;
        break;
    case ComponentKind::SystemVar:
        c.sysVar = SystemVarKind::PageNofM;
        break;
    case ComponentKind::Calc:
        c.align = HAlign::Right;
        c.displayFormat = QStringLiteral("###,##0.00");
        break;
    case ComponentKind::SubReport: {
        c.width = m_t.page.sheetWidth() - m_t.page.marginLeft - m_t.page.marginRight - 4;
        c.height = 6;
        c.stretch = true;
        Band d;
        d.kind = BandKind::Detail;
        d.height = 6;
        c.bands.push_back(d);
        band->height = std::max(band->height, c.top + c.height);
        break;
    }
    default:
        break;
    }
    band->components.push_back(c);
    const int index = int(band->components.size()) - 1;
    changed();
    m_canvas->select(entry, index);
}

void Designer::deleteSelection() {
    Band *band = m_canvas->currentBand();
    if (!band || m_canvas->selectedComponents().empty())
        return;
    std::vector<int> sel = m_canvas->selectedComponents();
    std::sort(sel.rbegin(), sel.rend());
    const int entry = m_canvas->selectedEntry();
    for (int i : sel)
        band->components.erase(band->components.begin() + i);
    m_canvas->select(entry, -1);
    changed();
}

void Designer::alignSelection(int how) {
    Band *band = m_canvas->currentBand();
    const auto &sel = m_canvas->selectedComponents();
    if (!band || sel.size() < 2)
        return;
    const Component &ref = band->components[size_t(sel.front())];
    for (size_t k = 1; k < sel.size(); ++k) {
        Component &c = band->components[size_t(sel[k])];
        switch (how) {
        case 0:
            c.left = ref.left;
            break;
        case 1:
            c.top = ref.top;
            break;
        case 2:
            c.width = ref.width;
            break;
        case 3:
            c.height = ref.height;
            break;
        }
    }
    changed();
}

void Designer::toggleBand(BandKind kind, bool on) {
    if (on)
        m_t.ensureBand(kind).height = 10;
    else
        std::erase_if(m_t.bands, [kind](const Band &b) { return b.kind == kind; });
    m_canvas->select(-1, -1);
    changed();
}

void Designer::addGroup() {
    const QStringList fields = fieldsOf(m_t.mainPipeline);
    bool ok = false;
    const QString field = fields.isEmpty()
                              ? QInputDialog::getText(this, QStringLiteral("Novo grupo"),
                                                      QStringLiteral("Campo que quebra o grupo"),
                                                      QLineEdit::Normal, {}, &ok)
                              : QInputDialog::getItem(this, QStringLiteral("Novo grupo"),
                                                      QStringLiteral("Campo que quebra o grupo"),
                                                      fields, 0, true, &ok);
    if (!ok || field.trimmed().isEmpty())
        return;
    Group g;
    g.field = field.trimmed();
    g.name = QStringLiteral("Grupo%1").arg(m_t.groups.size() + 1);
    g.newPage = QMessageBox::question(this, QStringLiteral("Atenção"),
                                      QStringLiteral("Iniciar nova página a cada grupo?")) ==
                QMessageBox::Yes;
    m_t.groups.push_back(g);
    m_t.ensureBand(BandKind::GroupHeader, g.name).height = 8;
    m_t.ensureBand(BandKind::GroupFooter, g.name).height = 8;
    changed();
}

void Designer::removeGroup() {
    Band *band = m_canvas->currentBand();
    if (!band || (band->kind != BandKind::GroupHeader && band->kind != BandKind::GroupFooter))
        return;
    const QString name = band->group;
    std::erase_if(m_t.groups, [&](const Group &g) { return g.name == name; });
    std::erase_if(m_t.bands, [&](const Band &b) { return b.group == name; });
    m_canvas->select(-1, -1);
    changed();
}

void Designer::pageSetup() {
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Configurar página"));
    auto *form = new QFormLayout(&d);
    auto *paper = named(new QComboBox(&d), "CbPapel");
    paper->addItems({QStringLiteral("A4"), QStringLiteral("Formulário Contínuo"),
                     QStringLiteral("Personalizado")});
    paper->setCurrentIndex(int(m_t.page.paper));
    auto *orient = named(new QComboBox(&d), "CbOrientacao");
    orient->addItems({QStringLiteral("Retrato"), QStringLiteral("Paisagem")});
    orient->setCurrentIndex(int(m_t.page.orientation));
    auto *unit = named(new QComboBox(&d), "CbUnidade");
    unit->addItems(
        {QStringLiteral("Milímetros"), QStringLiteral("Polegadas"), QStringLiteral("Pontos")});
    unit->setCurrentIndex(int(m_t.page.unit));
    auto *w = spin(&d, "EdLarguraPapel"), *h = spin(&d, "EdAlturaPapel");
    auto *ml = spin(&d, "EdMargemEsq", 200), *mt = spin(&d, "EdMargemSup", 200),
         *mr = spin(&d, "EdMargemDir", 200), *mb = spin(&d, "EdMargemInf", 200);
    w->setValue(m_t.page.width);
    h->setValue(m_t.page.height);
    ml->setValue(m_t.page.marginLeft);
    mt->setValue(m_t.page.marginTop);
    mr->setValue(m_t.page.marginRight);
    mb->setValue(m_t.page.marginBottom);
    auto *mainPipe = named(new QComboBox(&d), "CbDadosPrincipais");
    mainPipe->setEditable(true);
    mainPipe->addItem(QString());
    mainPipe->addItems(pipelineNames());
    mainPipe->setCurrentText(m_t.mainPipeline);
    auto sync = [&] {
        PageSetup p;
        p.paper = Paper(paper->currentIndex());
        p.applyPaper();
        if (p.paper != Paper::Custom) {
            w->setValue(p.width);
            h->setValue(p.height);
        }
        w->setEnabled(p.paper == Paper::Custom);
        h->setEnabled(p.paper == Paper::Custom);
    };
    connect(paper, &QComboBox::currentIndexChanged, &d, sync);
    w->setEnabled(m_t.page.paper == Paper::Custom);
    h->setEnabled(m_t.page.paper == Paper::Custom);
    form->addRow(QStringLiteral("Papel"), paper);
    form->addRow(QStringLiteral("Orientação"), orient);
    form->addRow(QStringLiteral("Largura"), w);
    form->addRow(QStringLiteral("Altura"), h);
    form->addRow(QStringLiteral("Margem esquerda"), ml);
    form->addRow(QStringLiteral("Margem superior"), mt);
    form->addRow(QStringLiteral("Margem direita"), mr);
    form->addRow(QStringLiteral("Margem inferior"), mb);
    form->addRow(QStringLiteral("Unidade"), unit);
    form->addRow(QStringLiteral("Dados principais"), mainPipe);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    if (d.exec() != QDialog::Accepted)
        return;
    PageSetup p = m_t.page;
    p.paper = Paper(paper->currentIndex());
    p.orientation = Orientation(orient->currentIndex());
    p.unit = Unit(unit->currentIndex());
    p.width = w->value();
    p.height = h->value();
    p.marginLeft = ml->value();
    p.marginTop = mt->value();
    p.marginRight = mr->value();
    p.marginBottom = mb->value();
    if (p.width < 10 || p.height < 10 || p.marginLeft + p.marginRight >= p.sheetWidth() ||
        p.marginTop + p.marginBottom >= p.sheetHeight()) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Tamanho de página ou margens inválidos."));
        return;
    }
    m_t.page = p;
    m_t.mainPipeline = mainPipe->currentText().trimmed();
    changed();
}

void Designer::nudge(double dx, double dy) {
    Band *band = m_canvas->currentBand();
    if (!band || m_canvas->selectedComponents().empty())
        return;
    for (int i : m_canvas->selectedComponents()) {
        Component &c = band->components[size_t(i)];
        c.left = std::max(0.0, c.left + dx);
        c.top = std::max(0.0, c.top + dy);
    }
    changed();
}

void Designer::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Designer::done(int r) {
    if (modified()) {
        const auto answer = QMessageBox::question(
            this, QStringLiteral("Atenção"),
            QStringLiteral("O Arquivo foi alterado! Deseja salvar as alterações?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return;
        if (answer == QMessageBox::Yes) {
            save();
            if (modified())
                return;
        }
    }
    QDialog::done(r);
}

} // namespace zrep
