#pragma once
// The modal designer "Editor de Relatórios": bands and components on a page canvas, a tree of
// the pipelines and fields the run offers, a property panel, page and band setup, undo,
// preview, and saving back to the template file.

#include "platform/report/Template.h"

#include <QDialog>
#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLineEdit;
class QTreeWidget;
class QFontComboBox;
class QPushButton;

namespace zrep {

class Report;
class DesignCanvas;

class Designer : public QDialog {
    Q_OBJECT
public:
    explicit Designer(Report &report, QWidget *parent = nullptr);
    ~Designer() override;

    bool saved() const { return m_saved; }
    bool modified() const;
    Template &templ() { return m_t; }
    DesignCanvas *canvas() const { return m_canvas; }

    void save(); // to the report's template file
    void undo();
    void preview();
    void addComponent(ComponentKind kind);
    void deleteSelection();
    void nudge(double dx, double dy); // moves the selected components
    void alignSelection(int how);     // 0 left, 1 top, 2 same width, 3 same height
    void pageSetup();
    void changed(); // after every edit: records the undo step, refreshes the views

    // Whether the run offers this pipeline / field (the canvas marks those it does not).
    bool offers(const QString &pipeline, const QString &field) const;
    QStringList pipelineNames() const;
    QStringList fieldsOf(const QString &pipeline) const;

protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void buildProperties(QWidget *panel);
    void selectionChanged();
    void applyProperties();
    void toggleBand(BandKind kind, bool on);
    void addGroup();
    void removeGroup();
    void fillTree();
    Group *groupOf(const Band *band);
    void toggleSubReportBands();
    double unitMm() const; // millimetres in one unit of the page setup

    Report &m_report;
    Template m_t;
    QString m_savedText;
    QString m_lastText;
    std::vector<QString> m_undo;
    bool m_saved = false;
    bool m_loadingProps = false;
    DesignCanvas *m_canvas;
    QTreeWidget *m_tree;
    QFormLayout *m_form = nullptr;
    // property editors
    QLineEdit *m_name, *m_text, *m_format, *m_group;
    QComboBox *m_pipeline, *m_field, *m_align, *m_sysVar, *m_calc, *m_scope;
    QDoubleSpinBox *m_left, *m_top, *m_width, *m_height, *m_fontSize, *m_pen;
    QFontComboBox *m_font;
    QCheckBox *m_bold, *m_italic, *m_border, *m_stretch, *m_hideEmpty, *m_vertical;
    QPushButton *m_color, *m_image;
    // band editors
    QDoubleSpinBox *m_bandHeight;
    QCheckBox *m_bandFirstPage, *m_bandStretch, *m_bandVisible, *m_groupNewPage;
};

} // namespace zrep
