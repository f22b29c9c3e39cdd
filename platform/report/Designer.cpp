/*
 * Edits a report template in a dialog made of a field tree, the canvas and the property panels.
 * Edits change m_t and end in changed(), which compares the template's text with the previous one,
 * stacks the old text for undo, rebuilds the canvas and reloads the panels. Selecting on the
 * canvas leads to selectionChanged(), which fills the panels; editing there leads back through
 * applyProperties(). Unsaved work is also found by comparing texts, and done() asks about it
 * before the dialog closes.
 */
#include "platform/report/Designer.h"

#include "platform/report/Expression.h"

#include "platform/report/DesignCanvas.h"
#include "platform/report/Generator.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/PropertyPanel.h"
#include "platform/report/Report.h"
#include "platform/report/TemplateFile.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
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
        // Only fields have a parent item; a pipeline's own item yields no data, so there is
        // nothing to drag. The newline between the names is what DesignCanvas::dropEvent() splits
        // on.
        if (items.isEmpty() || !items.front()->parent())
            return nullptr;
        auto *m = new QMimeData;
        m->setData(QString::fromLatin1(DesignCanvas::FieldMime),
                   (items.front()->parent()->text(0) + u'\n' + items.front()->text(0)).toUtf8());
        return m;
    }
};

// Hands the widget back in its own type, so that it can be created and named in one expression.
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
    // The two texts start out equal to the template: nothing is modified and there is nothing to
    // undo.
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
    // The menu follows the table of component kinds. The lambda keeps a copy of the kind, because
    // the loop variable is gone by the time an entry is clicked.
    for (const Choice &k : choices<ComponentKind>())
        addMenu->addAction(QString::fromUtf8(k.label), this,
                           [this, kind = k.value.value<ComponentKind>()] { addComponent(kind); });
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
    // Group headers and footers are left out: they come and go with their group, through
    // addGroup() and removeGroup().
    for (BandKind k : {BandKind::Title, BandKind::PageHeader, BandKind::Detail,
                       BandKind::PageFooter, BandKind::Summary}) {
        // A throwaway band, needed because bandCaption() takes a band and not a kind.
        Band probe;
        probe.kind = k;
        QAction *a = bandMenu->addAction(bandCaption(probe));
        a->setCheckable(true);
        // The ticks are set each time the menu opens, since undo can add or remove bands too.
        // setChecked() doesn't emit triggered, so this doesn't run toggleBand().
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
    // The canvas's constructor already reads the template through the designer, so m_t must be set
    // by now.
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
    // Called by hand, because the canvas has sent no signal for its empty initial selection; the
    // tree, canvas and panels must all exist here.
    selectionChanged();

    QSettings settings(engineSettingsFile(), QSettings::IniFormat);
    const QByteArray geometry = settings.value(QStringLiteral("Designer/Geometry")).toByteArray();
    // With no stored geometry, or one that Qt rejects, the window takes a default size in the
    // middle of the screen.
    if (geometry.isEmpty() || !restoreGeometry(geometry)) {
        resize(1100, 760);
        if (QScreen *s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    // On the first run the stored state is empty; restoreState() then fails and the sizes set
    // above remain.
    split->restoreState(settings.value(QStringLiteral("Designer/Splitter")).toByteArray());
    // finished comes from QDialog::done(), so a close that the user cancels in done() stores
    // nothing.
    connect(this, &QDialog::finished, this, [this, split] {
        QSettings s(engineSettingsFile(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Designer/Geometry"), saveGeometry());
        s.setValue(QStringLiteral("Designer/Splitter"), split->saveState());
    });
    // Comes after the restored geometry, so the window opens maximized whatever was stored.
    setWindowState(windowState() | Qt::WindowMaximized);
}

Designer::~Designer() = default;

QStringList Designer::pipelineNames() const {
    QStringList names;
    for (Pipeline *p : m_report.pipelines())
        names << p->userName();
    // The main pipeline may be missing from the report's own list; it is then offered first.
    if (m_report.mainPipeline() && !names.contains(m_report.mainPipeline()->userName()))
        names.prepend(m_report.mainPipeline()->userName());
    return names;
}

QStringList Designer::fieldsOf(const QString &pipeline) const {
    // An empty name means the main pipeline. A name that the report doesn't find is compared with
    // the main one, which may not be in its list; an unknown name gives no fields.
    Pipeline *p = pipeline.isEmpty() ? m_report.mainPipeline() : m_report.pipeline(pipeline);
    if (!p && m_report.mainPipeline() &&
        m_report.mainPipeline()->userName().compare(pipeline, Qt::CaseInsensitive) == 0)
        p = m_report.mainPipeline();
    return p ? p->fieldNames() : QStringList();
}

bool Designer::offers(const QString &pipeline, const QString &field) const {
    // An empty pipeline stands for the template's main one. If the template names none either, the
    // test below still passes as long as the report has a main pipeline, and fieldsOf() with an
    // empty name reads that one. An empty field asks about the pipeline alone.
    const QString name = pipeline.isEmpty() ? m_t.mainPipeline : pipeline;
    if (!pipelineNames().contains(name, Qt::CaseInsensitive) &&
        !(pipeline.isEmpty() && m_report.mainPipeline()))
        return false;
    return field.isEmpty() || fieldsOf(name).contains(field, Qt::CaseInsensitive);
}

QString Designer::expressionProblem(const Component &c) const {
    if (c.expression.trimmed().isEmpty() ||
        (c.kind != ComponentKind::Formula && c.kind != ComponentKind::Calc))
        return {};
    // Building the Expression parses the text and throws on a syntax error, whose message becomes
    // the result. Otherwise the first unknown field is reported, and an empty string means that
    // none was found.
    try {
        const Expression e(c.expression);
        for (const Expression::FieldRef &f : e.fields()) {
            // a calc without a pipeline reads the records its band walks: not known here
            if (f.pipeline.isEmpty() && c.kind == ComponentKind::Calc && c.pipeline.isEmpty())
                continue;
            // A field without a pipeline of its own belongs to the component's pipeline, which may
            // be empty too and then means the main one.
            const QString pipeline = f.pipeline.isEmpty() ? c.pipeline : f.pipeline;
            if (!offers(pipeline, f.field))
                return QStringLiteral("campo desconhecido: %1")
                    .arg(f.pipeline.isEmpty() ? f.field : f.pipeline + u'.' + f.field);
        }
    } catch (const ExpressionError &e) {
        return e.message();
    }
    return {};
}

void Designer::fillTree() {
    m_tree->clear();
    for (const QString &name : pipelineNames()) {
        auto *item = new QTreeWidgetItem(m_tree, {name});
        // Pipelines are enabled but can be neither selected nor dragged; their fields can.
        item->setFlags(Qt::ItemIsEnabled);
        for (const QString &f : fieldsOf(name)) {
            auto *child = new QTreeWidgetItem(item, {f});
            child->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        }
    }
    m_tree->expandAll();
}

void Designer::buildProperties(QWidget *panel) {
    // `edited` copies the editors into the template through applyProperties(), while `set` goes
    // straight to changed() for the template as it stands.
    const auto edited = [this] { applyProperties(); };
    const auto set = [this] { changed(); };
    auto *layout = new QVBoxLayout(panel);
    auto *bandBox = new QGroupBox(QStringLiteral("Banda"), panel);
    auto *bandForm = new QFormLayout(bandBox);
    // The hooks look the band, group or component up at the moment of use. A kept pointer would
    // break as soon as an edit moved the template's vectors or undo replaced them.
    m_bandPanel = std::make_unique<PropertyPanel<Band>>(
        bandForm, Rows::Disable,
        PropertyPanel<Band>::Hooks{[this] { return m_canvas->currentBand(); }, edited, set});
    m_groupPanel = std::make_unique<PropertyPanel<Group>>(
        bandForm, Rows::Disable,
        PropertyPanel<Group>::Hooks{[this] { return groupOf(m_canvas->currentBand()); }, edited,
                                    set});
    layout->addWidget(bandBox);

    m_componentBox = new QGroupBox(QStringLiteral("Componente"), panel);
    auto *componentForm = new QFormLayout(m_componentBox);
    m_componentPanel = std::make_unique<PropertyPanel<Component>>(
        componentForm, Rows::Hide,
        PropertyPanel<Component>::Hooks{[this] { return m_canvas->current(); }, edited, set,
                                        [this](Editor e, const Component &c) {
                                            return e == Editor::Pipelines ? pipelineNames()
                                                                          : fieldsOf(c.pipeline);
                                        }});
    m_expressionProblem = new QLabel(m_componentBox);
    m_expressionProblem->setObjectName(QStringLiteral("LbErroExpressao"));
    m_expressionProblem->setWordWrap(true);
    m_expressionProblem->setStyleSheet(QStringLiteral("color: #b00000"));
    // Inserted at row 0 once the panel has been built, so the message stands above the editors; it
    // stays hidden until selectionChanged() finds a problem.
    componentForm->insertRow(0, m_expressionProblem);
    componentForm->setRowVisible(m_expressionProblem, false);
    layout->addWidget(m_componentBox);
    layout->addStretch();
}

Measure Designer::measure() const {
    // The first value is the number of millimetres in a unit: a point is 25.4 / 72, about 0.353
    // mm. The template itself stays in millimetres, for which the default Measure serves.
    switch (m_t.page.unit) {
    case Unit::Inch:
        return {25.4, QStringLiteral(" pol"), 3};
    case Unit::Point:
        return {25.4 / 72.0, QStringLiteral(" pt"), 2};
    case Unit::Millimetre:
        break;
    }
    return {};
}

Group *Designer::groupOf(const Band *band) {
    if (!band || (band->kind != BandKind::GroupHeader && band->kind != BandKind::GroupFooter))
        return nullptr;
    // Band and group are tied by name only. The pointer returned goes into m_t.groups and is good
    // until that vector changes.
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
    // The title alone decides the direction: if there is one, title and summary go together with
    // their components; if not, both are added.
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
    // Deselecting must come before changed(). The bands of the sub-report have moved or gone, so
    // the canvas holds stale pointers until it is rebuilt; with nothing selected, the signal
    // handler doesn't follow them.
    m_canvas->select(-1, -1);
    changed();
}

void Designer::selectionChanged() {
    // Filling the editors may set off their edit hooks; the flag makes applyProperties() return at
    // once, so half-loaded panels aren't written back into the template.
    m_loadingProps = true;
    const Measure m = measure();
    Band *band = m_canvas->currentBand();
    m_bandPanel->show(band, m);
    m_groupPanel->show(groupOf(band), m);
    Component *c = m_canvas->current();
    m_componentBox->setEnabled(c);
    // With no component selected the panel isn't reloaded and merely stands disabled in its box.
    if (c)
        m_componentPanel->show(c, m);
    const QString problem = c ? expressionProblem(*c) : QString();
    m_expressionProblem->setText(problem.isEmpty() ? QString()
                                                   : QStringLiteral("Expressão: ") + problem);
    // The cast relies on buildProperties() having given this box a QFormLayout.
    static_cast<QFormLayout *>(m_componentBox->layout())
        ->setRowVisible(m_expressionProblem, !problem.isEmpty());
    m_loadingProps = false;
}

void Designer::applyProperties() {
    if (m_loadingProps)
        return;
    // Values are stored in the same unit that selectionChanged() showed them in; a different
    // Measure here would rescale lengths on every edit.
    const Measure m = measure();
    if (Band *band = m_canvas->currentBand()) {
        m_bandPanel->store(*band, m);
        if (Group *group = groupOf(band))
            m_groupPanel->store(*group, m);
    }
    if (Component *c = m_canvas->current())
        m_componentPanel->store(*c, m);
    // One call after band, group and component have been stored, so an edit makes a single undo
    // step.
    changed();
}

void Designer::changed() {
    const QString now = templateToText(m_t);
    // m_lastText is the current state and m_undo holds the ones before it: after A, B, C the stack
    // is A, B. A call that changed nothing adds no step but still refreshes the view.
    if (now != m_lastText) {
        m_undo.push_back(m_lastText);
        m_lastText = now;
    }
    // The canvas goes first, because selectionChanged() reads the current band and component
    // through the entries that rebuild() renews.
    m_canvas->rebuild();
    selectionChanged();
}

// Compares content, so undoing back to the saved state counts as unmodified again.
bool Designer::modified() const { return templateToText(m_t) != m_savedText; }

void Designer::undo() {
    if (m_undo.empty())
        return;
    // Replaces the whole template, so the canvas's band pointers are stale until rebuild(); the
    // selection is cleared before that so that nothing follows them. The undone state isn't kept,
    // so it can't be redone.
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
        // Reached only if the file was written. After an exception the old text stays, modified()
        // remains true and done() keeps the dialog open.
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
        // Added to the list so that the main pipeline is also noted and reopened below. If it
        // appears twice, the second turn finds it open already.
        if (ctx.defaultMain)
            ctx.pipelines.push_back(ctx.defaultMain);
        // the run closes what it used; the designer keeps offering the data it was opened with
        std::vector<Pipeline *> wasOpen;
        for (Pipeline *p : ctx.pipelines)
            if (p->isOpen())
                wasOpen.push_back(p);
        // Runs on m_t, so the preview includes edits that haven't been saved.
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
    // With no band selected the component goes to the detail band, created if need be. That can
    // move the bands in memory, so the canvas is rebuilt before the entry is looked up by the
    // band's address.
    if (!band) {
        band = &m_t.ensureBand(BandKind::Detail);
        m_canvas->rebuild();
        for (size_t i = 0; i < m_canvas->entries().size(); ++i)
            if (m_canvas->entries()[i].band == band)
                entry = int(i);
    }
    Component c;
    c.kind = kind;
    // Indexed by the numeric value of the kind, so the order must match ComponentKind; a new kind
    // without a prefix would read past the end.
    static const char *prefixes[] = {"Texto",        "Campo",         "Memo",     "Imagem",
                                     "Linha",        "Retangulo",     "Variavel", "Calculo",
                                     "SubRelatorio", "CampoCalculado"};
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
    case ComponentKind::Formula:
        c.align = HAlign::Right;
        c.displayFormat = QStringLiteral("###,##0.00");
        break;
    case ComponentKind::SubReport: {
        // Leaves 2 mm on either side: a 210 mm sheet with margins of 10 has 190 mm, so the width
        // is 186 and the component runs from 2 to 188.
        c.width = m_t.page.sheetWidth() - m_t.page.marginLeft - m_t.page.marginRight - 4;
        c.height = 6;
        c.stretch = true;
        // Starts with a detail band, which gives the sub-report an entry of its own on the canvas
        // to put components in.
        Band d;
        d.kind = BandKind::Detail;
        d.height = 6;
        c.bands.push_back(d);
        // Grows the band if the sub-report doesn't fit: top 1 plus height 6 needs 7 mm.
        band->height = std::max(band->height, c.top + c.height);
        break;
    }
    default:
        break;
    }
    band->components.push_back(c);
    const int index = int(band->components.size()) - 1;
    // Rebuilds before selecting, so the new component is in place. The bands of a new sub-report
    // are listed after the band that holds it, so `entry` still fits.
    changed();
    m_canvas->select(entry, index);
}

void Designer::deleteSelection() {
    Band *band = m_canvas->currentBand();
    if (!band || m_canvas->selectedComponents().empty())
        return;
    // A sorted copy, highest index first: with 1 and 3 selected, erasing 3 leaves 1 where it was,
    // while the other order would shift 3 down to 2.
    std::vector<int> sel = m_canvas->selectedComponents();
    std::sort(sel.rbegin(), sel.rend());
    const int entry = m_canvas->selectedEntry();
    for (int i : sel)
        band->components.erase(band->components.begin() + i);
    // Drops the old component indexes first; some of them might still fit after the deletion and
    // select a neighbour.
    m_canvas->select(entry, -1);
    changed();
}

void Designer::alignSelection(int how) {
    Band *band = m_canvas->currentBand();
    const auto &sel = m_canvas->selectedComponents();
    if (!band || sel.size() < 2)
        return;
    // The first component selected is the model and the others take its value, so the order of
    // clicking matters.
    const Component &ref = band->components[size_t(sel.front())];
    for (size_t k = 1; k < sel.size(); ++k) {
        Component &c = band->components[size_t(sel[k])];
        // The codes are those passed by the toolbar actions: 0 left, 1 top, 2 width, 3 height.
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
    // Adding or removing a band shifts the entries and may move bands in memory, so the selection
    // goes before changed() rebuilds.
    m_canvas->select(-1, -1);
    changed();
}

void Designer::addGroup() {
    const QStringList fields = fieldsOf(m_t.mainPipeline);
    bool ok = false;
    // The list is editable, so a field that isn't offered can be typed in; with no fields known, a
    // plain text prompt takes its place.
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
    // Goes to the end of the list, which makes it the innermost group: on the canvas its header
    // comes after the other group headers and its footer before the other footers.
    m_t.groups.push_back(g);
    m_t.ensureBand(BandKind::GroupHeader, g.name).height = 8;
    m_t.ensureBand(BandKind::GroupFooter, g.name).height = 8;
    changed();
}

void Designer::removeGroup() {
    Band *band = m_canvas->currentBand();
    if (!band || (band->kind != BandKind::GroupHeader && band->kind != BandKind::GroupFooter))
        return;
    // A copy, because `band` points into m_t.bands, which the second erase rearranges while still
    // comparing names.
    const QString name = band->group;
    std::erase_if(m_t.groups, [&](const Group &g) { return g.name == name; });
    std::erase_if(m_t.bands, [&](const Band &b) { return b.group == name; });
    m_canvas->select(-1, -1);
    changed();
}

void Designer::pageSetup() {
    // The dialog works on its own widgets; m_t stays untouched until the input has been accepted
    // and checked.
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Configurar página"));
    auto *form = new QFormLayout(&d);
    auto choiceCombo = [&d](const char *name, const Choices &values, const QVariant &value) {
        auto *c = named(new QComboBox(&d), name);
        fillChoices(c, values);
        selectChoice(c, value);
        return c;
    };
    auto *paper = choiceCombo("CbPapel", choices<Paper>(), QVariant::fromValue(m_t.page.paper));
    auto *orient = choiceCombo("CbOrientacao", choices<Orientation>(),
                               QVariant::fromValue(m_t.page.orientation));
    auto *unit = choiceCombo("CbUnidade", choices<Unit>(), QVariant::fromValue(m_t.page.unit));
    auto *w = lengthSpin(&d, "EdLarguraPapel"), *h = lengthSpin(&d, "EdAlturaPapel");
    auto *ml = lengthSpin(&d, "EdMargemEsq", 200), *mt = lengthSpin(&d, "EdMargemSup", 200),
         *mr = lengthSpin(&d, "EdMargemDir", 200), *mb = lengthSpin(&d, "EdMargemInf", 200);
    // Lengths go in as the stored millimetres, without the conversion through measure() that the
    // property panels use.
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
    // Choosing a standard paper fills in its size and locks the two fields; custom paper unlocks
    // them and keeps the numbers shown. Capturing locals by reference works because exec() returns
    // before they go out of scope.
    auto sync = [&] {
        PageSetup p;
        p.paper = paper->currentData().value<Paper>();
        p.applyPaper();
        if (p.paper != Paper::Custom) {
            w->setValue(p.width);
            h->setValue(p.height);
        }
        w->setEnabled(p.paper == Paper::Custom);
        h->setEnabled(p.paper == Paper::Custom);
    };
    connect(paper, &QComboBox::currentIndexChanged, &d, sync);
    // Sets just the locks for the current paper; calling sync() here could overwrite the stored
    // size.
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
    // Starts from a copy of the current page, so settings that the dialog doesn't show are kept.
    PageSetup p = m_t.page;
    p.paper = paper->currentData().value<Paper>();
    p.orientation = orient->currentData().value<Orientation>();
    p.unit = unit->currentData().value<Unit>();
    p.width = w->value();
    p.height = h->value();
    p.marginLeft = ml->value();
    p.marginTop = mt->value();
    p.marginRight = mr->value();
    p.marginBottom = mb->value();
    // Margins must leave some room: on a sheet 210 wide, 105 and 105 add up to 210 and are
    // refused. After the warning the dialog is gone and the page is unchanged.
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
        // Not snapped to the half-millimetre grid as mouse drags are: 0.3 moved by 0.5 becomes
        // 0.8. Each component stops at zero by itself.
        c.left = std::max(0.0, c.left + dx);
        c.top = std::max(0.0, c.top + dy);
    }
    // Called after the loop, since the rebuild may shorten the selection list being walked.
    changed();
}

void Designer::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape) {
        // close() reaches done() through reject(), so Escape also leads to the question about
        // unsaved changes.
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Designer::done(int r) {
    // Accepting, rejecting and closing the window all come through here. Returning without the
    // base call keeps the dialog open, which is how Cancel works.
    if (modified()) {
        const auto answer = QMessageBox::question(
            this, QStringLiteral("Atenção"),
            QStringLiteral("O Arquivo foi alterado! Deseja salvar as alterações?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return;
        if (answer == QMessageBox::Yes) {
            save();
            // Still modified after saving means that save() failed and has shown its error, so the
            // dialog stays open and the edits aren't lost.
            if (modified())
                return;
        }
    }
    QDialog::done(r);
}

} // namespace zrep
