#pragma once
// The modal designer "Editor de Relatórios": bands and components on a page canvas, a tree of
// the pipelines and fields the run offers, a property panel, page and band setup, undo,
// preview, and saving back to the template file.

#include "platform/report/Template.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

class QLabel;
class QTreeWidget;

namespace zrep {

class Report;
class DesignCanvas;
struct Measure;
template <typename T> class PropertyPanel;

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
    // What is wrong with a component's expression (a syntax error, or a pipeline or field the
    // run does not offer); empty when nothing is.
    QString expressionProblem(const Component &c) const;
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
    Measure measure() const; // how lengths show in the page's unit

    Report &m_report;
    Template m_t;
    QString m_savedText;
    QString m_lastText;
    std::vector<QString> m_undo;
    bool m_saved = false;
    bool m_loadingProps = false;
    DesignCanvas *m_canvas;
    QTreeWidget *m_tree;
    QWidget *m_componentBox;
    QLabel *m_expressionProblem = nullptr; // what is wrong with the expression shown
    std::unique_ptr<PropertyPanel<Band>> m_bandPanel;
    std::unique_ptr<PropertyPanel<Group>> m_groupPanel;
    std::unique_ptr<PropertyPanel<Component>> m_componentPanel;
};

} // namespace zrep
