/*
 * Answers questions about a template's model: the size of the sheet, which band has a given kind
 * and group, which bands exist at any nesting depth, and which component name is still free. The
 * band pointers it hands out lead into the template's own vectors, so they hold only until those
 * vectors grow or are replaced.
 */
#include "platform/report/Template.h"

#include <QSet>

namespace zrep {

// Landscape swaps the stored measures without changing them: 210 by 297 gives a sheet 297 wide and
// 210 high.
double PageSetup::sheetWidth() const {
    return orientation == Orientation::Portrait ? width : height;
}
double PageSetup::sheetHeight() const {
    return orientation == Orientation::Portrait ? height : width;
}

void PageSetup::applyPaper() {
    switch (paper) {
    case Paper::A4:
        width = 210;
        height = 297;
        break;
    case Paper::ContinuousForm:
        width = 240;
        height = 280;
        break; // 9.5" x 11" fan-fold
    case Paper::Custom:
        break;
    }
}

// Defaulted here and not in the struct, because comparing the nested bands needs Band to be a
// complete type.
bool Component::operator==(const Component &) const = default;

Band *Template::band(BandKind kind, const QString &group) {
    for (Band &b : bands)
        if (b.kind == kind && b.group == group)
            return &b;
    return nullptr;
}

const Band *Template::band(BandKind kind, const QString &group) const {
    return const_cast<Template *>(this)->band(kind, group);
}

// Adding a band may move the vector's storage, so band pointers and references taken before this
// call must be looked up again.
Band &Template::ensureBand(BandKind kind, const QString &group) {
    if (Band *b = band(kind, group))
        return *b;
    Band b;
    b.kind = kind;
    b.group = group;
    bands.push_back(b);
    return bands.back();
}

static void collectBands(std::vector<Band> &bands, std::vector<Band *> &out) {
    for (Band &b : bands) {
        out.push_back(&b);
        for (Component &c : b.components)
            if (c.kind == ComponentKind::SubReport)
                collectBands(c.bands, out);
    }
}

std::vector<Band *> Template::allBands() {
    std::vector<Band *> out;
    collectBands(bands, out);
    return out;
}

QString Template::uniqueComponentName(const QString &prefix) const {
    QSet<QString> used;
    for (Band *b : const_cast<Template *>(this)->allBands())
        for (const Component &c : b->components)
            used.insert(c.name);
    // Takes the lowest free number: with Label1 and Label3 in use, the prefix Label gives Label2.
    for (int i = 1;; ++i) {
        QString n = prefix + QString::number(i);
        if (!used.contains(n))
            return n;
    }
}

QString bandCaption(const Band &band) {
    switch (band.kind) {
    case BandKind::Title:
        return QStringLiteral("Título");
    case BandKind::PageHeader:
        return QStringLiteral("Cabeçalho");
    case BandKind::GroupHeader:
        return QStringLiteral("Cabeçalho do grupo %1").arg(band.group);
    case BandKind::Detail:
        return QStringLiteral("Detalhe");
    case BandKind::GroupFooter:
        return QStringLiteral("Rodapé do grupo %1").arg(band.group);
    case BandKind::PageFooter:
        return QStringLiteral("Rodapé");
    case BandKind::Summary:
        return QStringLiteral("Sumário");
    }
    return {};
}

} // namespace zrep
