#pragma once
// The template model of the report engine: page setup, bands, components, groups.
// Every measure is kept in millimetres; PageSetup::unit only says how the designer shows them.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <vector>

namespace zrep {

enum class Unit { Millimetre, Inch, Point };
enum class Paper { A4, ContinuousForm, Custom };
enum class Orientation { Portrait, Landscape };

struct PageSetup {
    Unit unit = Unit::Millimetre;
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    double width = 210; // paper as designed (portrait measures); custom paper uses these
    double height = 297;
    double marginLeft = 6.35, marginTop = 6.35, marginRight = 6.35, marginBottom = 6.35;

    // Size of the sheet as printed (orientation applied).
    double sheetWidth() const;
    double sheetHeight() const;
    void applyPaper(); // sets width/height from the paper kind (Custom keeps them)
    bool operator==(const PageSetup &) const = default;
};

enum class ComponentKind {
    Label,
    DataText,
    Memo,
    Image,
    Line,
    Rect,
    SystemVar,
    Calc,
    SubReport,
    Formula // a calculated field: the value of `expression` (Expression.h)
};
enum class HAlign { Left, Center, Right };
enum class SystemVarKind { PageNumber, PageCount, PageNofM, PrintDate, PrintTime, PrintDateTime };
enum class CalcKind { Sum, Count, Min, Max, Avg };
enum class CalcScope { Group, Report, Page };

struct FontSpec {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 9; // points
    bool bold = false, italic = false, underline = false;
    bool operator==(const FontSpec &) const = default;
};

struct Band;

struct Component {
    ComponentKind kind = ComponentKind::Label;
    QString name;
    double left = 0, top = 0, width = 30, height = 5;
    QString text;     // label caption, memo text when no field, sub-report caption
    QString pipeline; // data text, memo, image, calc, sub-report: the pipeline's user name
    QString field;
    QString expression;    // calculated field; a calc adds it up instead of a field
    QString displayFormat; // "###,##0.00", "dd/mm/yy", ...
    FontSpec font;
    QColor color = Qt::black;
    QColor background; // invalid = transparent
    HAlign align = HAlign::Left;
    bool border = false;   // frame around the box
    double penWidth = 0.2; // lines, rectangles and borders (mm)
    bool stretch = false;  // memo and sub-report grow with their content
    bool hideWhenEmpty = false;
    bool autoSize = false;
    // Label and data text too wide for their box: the font shrinks, down to minFontSize,
    // and/or the text wraps to further lines (the box and its band growing with them).
    bool shrinkToFit = false;
    double minFontSize = 6; // points
    bool wordWrap = false;
    SystemVarKind sysVar = SystemVarKind::PageNumber;
    CalcKind calc = CalcKind::Sum;
    CalcScope scope = CalcScope::Report;
    QString group;        // calc with Group scope: the group's name
    QByteArray imageData; // embedded picture (PNG)
    bool keepAspect = true;
    bool lineVertical = false; // a line runs along the top edge, or the left edge when vertical
    // Sub-report: bands printed for every record of `pipeline`.
    std::vector<Band> bands;
    bool operator==(const Component &) const;
};

enum class BandKind { Title, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, Summary };

struct Band {
    BandKind kind = BandKind::Detail;
    QString group; // group header/footer: the group's name
    double height = 10;
    bool printOnFirstPage = true; // page header/footer
    bool stretch = false;
    bool visible = true;
    // Group header: the group (header, records, footer) moves whole to the next page when it
    // fits on one page; detail: so does each record with its sub-reports.
    bool keepTogether = false;
    // Group header, the part of a detail band above its first sub-report, a sub-report's
    // title: printed again at the top of each new page its group, record or sub-report goes
    // on to, with continuationText after the text of its widest text box.
    bool repeatOnNewPage = false;
    QString continuationText;
    std::vector<Component> components;
    bool operator==(const Band &) const = default;
};

struct Group {
    QString name;
    QString field; // field of the main pipeline whose change breaks the group
    bool newPage = false;
    bool operator==(const Group &) const = default;
};

struct Template {
    QString name = QStringLiteral("Report");
    QString mainPipeline; // user name of the pipeline the detail band walks; empty = the report's
    PageSetup page;
    std::vector<Group> groups;
    std::vector<Band> bands; // in any order; the generator picks them by kind
    bool operator==(const Template &) const = default;

    Band *band(BandKind kind, const QString &group = {});
    const Band *band(BandKind kind, const QString &group = {}) const;
    Band &ensureBand(BandKind kind, const QString &group = {});
    // Every band of the template, those of sub-reports included (depth first).
    std::vector<Band *> allBands();
    QString uniqueComponentName(const QString &prefix) const;
};

QString bandCaption(const Band &band);

} // namespace zrep
