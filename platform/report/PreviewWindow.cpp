/*
 * Shows a finished document one page at a time in a dialog with a toolbar, page keys and a search
 * box. Page moves go through showPage() and zoom changes through setZoomPercent(); both end in
 * updateZoom(), which works out the scale and the search highlight and hands them to the PageView
 * with the page. findNext() ends there too, but sets the page itself. The view paints from a
 * pointer into the window's own document, so the pages must stay in place while the window is in
 * use. The last zoom is kept in the engine's settings file.
 */
#include "platform/report/PreviewWindow.h"

#include "platform/report/Output.h"
#include "platform/report/Report.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace zrep {

// One page drawn at the chosen zoom; the drawing is cached until page or zoom change.
class PageView : public QWidget {
public:
    explicit PageView(QWidget *parent) : QWidget(parent) {
        setObjectName(QStringLiteral("PaginaRelatorio"));
    }
    // Dropping the cached image makes the next paint draw the page afresh. The widget is two
    // pixels larger than the page to leave a one-pixel rim: 210 mm at 3.78 px/mm is 793.8, cut to
    // 793, so the widget is 795 wide. A null page leaves the size as it was and paints only the
    // background.
    void setPage(const Page *page, double pxPerMm, QRectF highlight) {
        m_page = page;
        m_pxPerMm = pxPerMm;
        m_highlight = highlight;
        m_cache = QImage();
        if (page)
            setFixedSize(int(page->size.width() * pxPerMm) + 2,
                         int(page->size.height() * pxPerMm) + 2);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), palette().dark());
        if (!m_page)
            return;
        if (m_cache.isNull()) {
            // The image is the widget less its rim and takes the widget's resolution in dots per
            // metre: 96 / 0.0254 is 3779.5, stored as 3779.
            m_cache = QImage(size() - QSize(2, 2), QImage::Format_RGB32);
            m_cache.setDotsPerMeterX(logicalDpiX() / 0.0254);
            m_cache.setDotsPerMeterY(logicalDpiY() / 0.0254);
            m_cache.fill(Qt::white);
            QPainter ip(&m_cache);
            paintPage(ip, *m_page, m_pxPerMm);
        }
        p.drawImage(1, 1, m_cache);
        // The highlight is laid over the cached image at painting time, never drawn into it. Its
        // box is in millimetres, so it is scaled like the page and shifted by the rim.
        if (!m_highlight.isNull()) {
            const QRectF r(m_highlight.x() * m_pxPerMm + 1, m_highlight.y() * m_pxPerMm + 1,
                           m_highlight.width() * m_pxPerMm, m_highlight.height() * m_pxPerMm);
            p.fillRect(r, QColor(255, 230, 0, 90));
            p.setPen(QPen(QColor(220, 120, 0), 1));
            p.drawRect(r);
        }
    }

private:
    const Page *m_page = nullptr;
    double m_pxPerMm = 1;
    QRectF m_highlight;
    QImage m_cache;
};

static QToolButton *button(QWidget *parent, const char *name, const QString &text,
                           const QString &tip = {}) {
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(tip.isEmpty() ? text : tip);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    return b;
}

PreviewWindow::PreviewWindow(Document doc, const QString &documentName, QWidget *parent)
    : QDialog(parent), m_doc(std::move(doc)), m_documentName(documentName) {
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("Visualização - %1")
                       .arg(m_doc.title.isEmpty() ? documentName : m_doc.title));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

    auto *bar = new QHBoxLayout;
    auto *print = button(this, "BtnImprimir", QStringLiteral("Imprimir"));
    m_copies = new QSpinBox(this);
    m_copies->setObjectName(QStringLiteral("EdCopias"));
    m_copies->setRange(1, 99);
    m_copies->setPrefix(QStringLiteral("Cópias: "));
    auto *pdf = button(this, "BtnSalvarPdf", QStringLiteral("Salvar PDF"));
    auto *firstB =
        button(this, "BtnPrimeira", QStringLiteral("|<"), QStringLiteral("Primeira página"));
    auto *prevB =
        button(this, "BtnAnterior", QStringLiteral("<"), QStringLiteral("Página anterior (PgUp)"));
    m_pageSpin = new QSpinBox(this);
    m_pageSpin->setObjectName(QStringLiteral("EdPagina"));
    m_pageSpin->setRange(1, std::max<int>(1, int(m_doc.pages.size())));
    m_pageCount = new QLabel(QStringLiteral(" de %1").arg(m_doc.pages.size()), this);
    auto *nextB =
        button(this, "BtnProxima", QStringLiteral(">"), QStringLiteral("Próxima página (PgDown)"));
    auto *lastB = button(this, "BtnUltima", QStringLiteral(">|"), QStringLiteral("Última página"));
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("CbZoom"));
    // Each item's data is the value m_zoom takes, so findData() can turn a stored zoom back into
    // its row.
    m_zoomBox->addItem(QStringLiteral("Página inteira"), 0);
    m_zoomBox->addItem(QStringLiteral("Largura da página"), -1);
    for (int z : {50, 75, 100, 150, 200})
        m_zoomBox->addItem(QStringLiteral("%1%").arg(z), z);
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("EdLocalizar"));
    m_find->setPlaceholderText(QStringLiteral("Localizar texto"));
    m_find->setMaximumWidth(220);
    auto *findB = button(this, "BtnLocalizar", QStringLiteral("Localizar"));
    auto *closeB = button(this, "BtnFechar", QStringLiteral("Fechar"));
    for (QWidget *w :
         std::initializer_list<QWidget *>{print, m_copies, pdf, firstB, prevB, m_pageSpin,
                                          m_pageCount, nextB, lastB, m_zoomBox, m_find, findB})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(closeB);

    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new PageView(m_scroll);
    m_scroll->setWidget(m_view);
    // The fitting zooms follow the viewport, which the layout sizes after the window.
    m_scroll->viewport()->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    connect(print, &QToolButton::clicked, this, &PreviewWindow::printClick);
    connect(pdf, &QToolButton::clicked, this, &PreviewWindow::savePdfClick);
    connect(firstB, &QToolButton::clicked, this, [this] { showPage(0); });
    connect(prevB, &QToolButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(nextB, &QToolButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(lastB, &QToolButton::clicked, this, [this] { showPage(int(m_doc.pages.size()) - 1); });
    connect(m_pageSpin, &QSpinBox::valueChanged, this, [this](int v) { showPage(v - 1); });
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this,
            [this] { setZoomPercent(m_zoomBox->currentData().toInt()); });
    connect(findB, &QToolButton::clicked, this, [this] { findNext(m_find->text()); });
    connect(m_find, &QLineEdit::returnPressed, this, [this] { findNext(m_find->text()); });
    connect(closeB, &QToolButton::clicked, this, &QDialog::reject);

    QSettings settings(engineSettingsFile(), QSettings::IniFormat);
    // A zoom that is not in the list makes findData() return -1, and max() turns that into row 0,
    // the whole page. With nothing stored, the default of -1 picks the page width.
    const int zoom = settings.value(QStringLiteral("Preview/Zoom"), -1).toInt();
    m_zoomBox->setCurrentIndex(std::max(0, m_zoomBox->findData(zoom)));
    // Read back explicitly because setCurrentIndex() sends no signal when the row is already the
    // current one, and setZoomPercent() would then not run.
    m_zoom = m_zoomBox->currentData().toInt();
    setWindowState(Qt::WindowMaximized);
    resize(1000, 760);
    showPage(0);
}

PreviewWindow::~PreviewWindow() = default;

// The close button calls reject(), which ends here, so the zoom is stored before the dialog goes.
void PreviewWindow::done(int r) {
    QSettings settings(engineSettingsFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Preview/Zoom"), m_zoom);
    QDialog::done(r);
}

void PreviewWindow::showPage(int index) {
    if (m_doc.pages.empty()) {
        m_view->setPage(nullptr, 1, {});
        return;
    }
    // Clamping lets callers pass m_page - 1 or m_page + 1 unchecked: in a document of 5 pages,
    // index 5 becomes 4 and -1 becomes 0.
    index = std::clamp(index, 0, int(m_doc.pages.size()) - 1);
    // Leaving the page forgets the current hit but not the searched text, so the next search for
    // the same text starts at the first hit again: (-1 + 1) % n is 0.
    if (index != m_page)
        m_hit = -1;
    m_page = index;
    {
        // Without the blocker the spin box would call showPage() again from within this call.
        QSignalBlocker block(m_pageSpin);
        m_pageSpin->setValue(index + 1);
    }
    updateZoom();
}

void PreviewWindow::setZoomPercent(int percent) {
    m_zoom = percent;
    // A percentage missing from the list is still applied; the box then just keeps its old row.
    const int i = m_zoomBox->findData(percent);
    if (i >= 0 && i != m_zoomBox->currentIndex()) {
        QSignalBlocker block(m_zoomBox);
        m_zoomBox->setCurrentIndex(i);
    }
    updateZoom();
}

void PreviewWindow::updateZoom() {
    if (m_doc.pages.empty())
        return;
    const Page &page = m_doc.pages[size_t(m_page)];
    const double screenPxPerMm = logicalDpiX() / 25.4;
    const QSize area = m_scroll->viewport()->size() - QSize(8, 8);
    double s = screenPxPerMm * m_zoom / 100.0;
    // Zero takes the smaller of the two ratios so that both sides fit, a negative zoom the width
    // alone. A viewport 808 pixels wide leaves 800, which over 210 mm gives 3.81 px/mm.
    if (m_zoom == 0)
        s = std::min(area.width() / page.size.width(), area.height() / page.size.height());
    else if (m_zoom < 0)
        s = area.width() / page.size.width();
    QRectF highlight;
    // The hit is kept as an index into the search results, so the search for m_lastFind is
    // repeated here, and the box is used only when that hit lies on the page shown.
    if (m_hit >= 0) {
        const auto hits = findText(m_doc, m_lastFind);
        if (m_hit < int(hits.size()) && hits[size_t(m_hit)].page == m_page)
            highlight = hits[size_t(m_hit)].box;
    }
    // The floor keeps the widget at a positive size when the viewport is tiny and the fitted scale
    // could reach zero or less.
    m_view->setPage(&page, std::max(0.5, s), highlight);
    if (!highlight.isNull())
        m_scroll->ensureVisible(int(highlight.center().x() * s), int(highlight.center().y() * s),
                                50, 100);
}

bool PreviewWindow::findNext(const QString &text) {
    const auto hits = findText(m_doc, text);
    if (hits.empty()) {
        m_hit = -1;
        m_lastFind = text;
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("Texto \"%1\" não encontrado.").arg(text));
        return false;
    }
    // The same text moves on to the next hit and wraps: with 3 hits the index runs 0, 1, 2, 0. A
    // new text starts at 0. The empty result has to be dealt with above, or the modulo would
    // divide by zero.
    m_hit = text == m_lastFind ? (m_hit + 1) % int(hits.size()) : 0;
    m_lastFind = text;
    m_page = -1;
    const int page = hits[size_t(m_hit)].page;
    // Set directly, since showPage() would reset m_hit on a change of page.
    m_page = page;
    {
        QSignalBlocker block(m_pageSpin);
        m_pageSpin->setValue(page + 1);
    }
    updateZoom();
    return true;
}

void PreviewWindow::keyPressEvent(QKeyEvent *e) {
    switch (e->key()) {
    case Qt::Key_PageDown:
        showPage(m_page + 1);
        return;
    case Qt::Key_PageUp:
        showPage(m_page - 1);
        return;
    case Qt::Key_Home:
        if (e->modifiers() & Qt::ControlModifier) {
            showPage(0);
            return;
        }
        break;
    case Qt::Key_End:
        if (e->modifiers() & Qt::ControlModifier) {
            showPage(int(m_doc.pages.size()) - 1);
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return; // Enter belongs to the search box, never closes the window
    default:
        break;
    }
    QDialog::keyPressEvent(e);
}

bool PreviewWindow::eventFilter(QObject *watched, QEvent *e) {
    if (watched == m_scroll->viewport() && e->type() == QEvent::Resize && m_zoom <= 0)
        updateZoom();
    return QDialog::eventFilter(watched, e);
}

void PreviewWindow::printClick() {
    // Failures are shown here because Qt does not support an exception leaving a slot.
    try {
        printDocument(m_doc, m_documentName, m_copies->value());
    } catch (const std::exception &ex) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(ex.what()));
    }
}

void PreviewWindow::savePdfClick() {
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar como PDF"),
                                                      m_documentName + QStringLiteral(".pdf"),
                                                      QStringLiteral("PDF (*.pdf)"));
    // An empty name means the file dialog was cancelled.
    if (file.isEmpty())
        return;
    try {
        writePdf(m_doc, file);
    } catch (const std::exception &ex) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(ex.what()));
    }
}

} // namespace zrep
