#pragma once
// The engine's preview window: page navigation, zoom, text search, print and save as PDF.

#include "platform/report/Document.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;

namespace zrep {

class PageView;

class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    PreviewWindow(Document doc, const QString &documentName, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    const Document &document() const { return m_doc; }
    int currentPage() const { return m_page; }
    void showPage(int index);
    void setZoomPercent(int percent);   // 0 = whole page, -1 = page width
    bool findNext(const QString &text); // false when the text is nowhere

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void done(int r) override;

private:
    void updateZoom();
    void printClick();
    void savePdfClick();

    Document m_doc;
    QString m_documentName;
    int m_page = 0;
    int m_zoom = -1;
    int m_hit = -1;
    QString m_lastFind;
    PageView *m_view;
    QScrollArea *m_scroll;
    QSpinBox *m_pageSpin;
    QSpinBox *m_copies;
    QLabel *m_pageCount;
    QComboBox *m_zoomBox;
    QLineEdit *m_find;
};

} // namespace zrep
