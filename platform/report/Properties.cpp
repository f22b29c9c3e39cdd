#include "platform/report/Properties.h"

#include <QColor>
#include <type_traits>

namespace zrep {
namespace {

// ---- access through a path of members: at<&Component::font, &FontSpec::size> ------------

template <typename M> struct MemberOf;
template <typename C, typename V> struct MemberOf<V C::*> { using Class = C; };

template <auto First, auto... Rest> struct Path {
    using Object = typename MemberOf<decltype(First)>::Class;
    static auto &of(auto &o) { return ((o.*First).*....*Rest); }
};

template <auto... P>
constexpr Access<typename Path<P...>::Object> at{
    [](const typename Path<P...>::Object &o) { return QVariant::fromValue(Path<P...>::of(o)); },
    [](typename Path<P...>::Object &o, const QVariant &v) {
        auto &m = Path<P...>::of(o);
        m = v.value<std::remove_cvref_t<decltype(m)>>();
    }};

// ---- which components a property is for --------------------------------------------------

template <ComponentKind... K> bool kindIn(const Component &c) { return ((c.kind == K) || ...); }

using enum ComponentKind;

bool textual(const Component &c) { return !kindIn<Line, Rect, Image, SubReport>(c); }
bool hasPen(const Component &c) { return kindIn<Line, Rect>(c) || textual(c); }

template <typename E> Choice choice(E value, const char *spelling, const char *label = "") {
    return {QVariant::fromValue(value), spelling, label};
}

} // namespace

// ---- enumerations -------------------------------------------------------------------------

template <> const Choices &choices<Unit>() {
    static const Choices c{choice(Unit::Millimetre, "mm", "Milímetros"),
                           choice(Unit::Inch, "in", "Polegadas"),
                           choice(Unit::Point, "pt", "Pontos")};
    return c;
}

template <> const Choices &choices<Paper>() {
    static const Choices c{choice(Paper::A4, "A4", "A4"),
                           choice(Paper::ContinuousForm, "Continuous", "Formulário Contínuo"),
                           choice(Paper::Custom, "Custom", "Personalizado")};
    return c;
}

template <> const Choices &choices<Orientation>() {
    static const Choices c{choice(Orientation::Portrait, "Portrait", "Retrato"),
                           choice(Orientation::Landscape, "Landscape", "Paisagem")};
    return c;
}

template <> const Choices &choices<ComponentKind>() {
    static const Choices c{choice(Label, "Label", "Texto fixo"),
                           choice(DataText, "DataText", "Campo"),
                           choice(Memo, "Memo", "Memo"),
                           choice(Image, "Image", "Imagem"),
                           choice(Line, "Line", "Linha"),
                           choice(Rect, "Rect", "Retângulo"),
                           choice(SystemVar, "SystemVar", "Variável do sistema"),
                           choice(Calc, "Calc", "Cálculo"),
                           choice(SubReport, "SubReport", "Sub-relatório")};
    return c;
}

template <> const Choices &choices<HAlign>() {
    static const Choices c{choice(HAlign::Left, "Left", "Esquerda"),
                           choice(HAlign::Center, "Center", "Centro"),
                           choice(HAlign::Right, "Right", "Direita")};
    return c;
}

template <> const Choices &choices<SystemVarKind>() {
    static const Choices c{choice(SystemVarKind::PageNumber, "PageNumber", "Nº da página"),
                           choice(SystemVarKind::PageCount, "PageCount", "Total de páginas"),
                           choice(SystemVarKind::PageNofM, "PageNofM", "Página N de M"),
                           choice(SystemVarKind::PrintDate, "PrintDate", "Data de impressão"),
                           choice(SystemVarKind::PrintTime, "PrintTime", "Hora de impressão"),
                           choice(SystemVarKind::PrintDateTime, "PrintDateTime", "Data e hora")};
    return c;
}

template <> const Choices &choices<CalcKind>() {
    static const Choices c{
        choice(CalcKind::Sum, "Sum", "Soma"), choice(CalcKind::Count, "Count", "Contagem"),
        choice(CalcKind::Min, "Min", "Mínimo"), choice(CalcKind::Max, "Max", "Máximo"),
        choice(CalcKind::Avg, "Avg", "Média")};
    return c;
}

template <> const Choices &choices<CalcScope>() {
    static const Choices c{choice(CalcScope::Group, "Group", "Grupo"),
                           choice(CalcScope::Report, "Report", "Relatório"),
                           choice(CalcScope::Page, "Page", "Página")};
    return c;
}

// Band kinds are not chosen from a list; the designer names bands with bandCaption().
template <> const Choices &choices<BandKind>() {
    static const Choices c{choice(BandKind::Title, "Title"),
                           choice(BandKind::PageHeader, "PageHeader"),
                           choice(BandKind::GroupHeader, "GroupHeader"),
                           choice(BandKind::Detail, "Detail"),
                           choice(BandKind::GroupFooter, "GroupFooter"),
                           choice(BandKind::PageFooter, "PageFooter"),
                           choice(BandKind::Summary, "Summary")};
    return c;
}

// ---- the tables ---------------------------------------------------------------------------

template <> const std::vector<Property<Template>> &properties<Template>() {
    using enum PropertyType;
    static const std::vector<Property<Template>> p{
        {.key = "Name",
         .type = Text,
         .access = at<&Template::name>,
         .always = true,
         .written = [](const Template &t) { return !t.name.isEmpty(); }},
        {.key = "MainPipeline", .type = Text, .access = at<&Template::mainPipeline>},
    };
    return p;
}

template <> const std::vector<Property<PageSetup>> &properties<PageSetup>() {
    using enum PropertyType;
    // Choosing a paper sets its measures; a custom size, written after it, overrides them.
    constexpr Access<PageSetup> paper{
        [](const PageSetup &p) { return QVariant::fromValue(p.paper); },
        [](PageSetup &p, const QVariant &v) {
            p.paper = v.value<Paper>();
            p.applyPaper();
        }};
    static const std::vector<Property<PageSetup>> p{
        {.key = "Unit",
         .type = Choice,
         .access = at<&PageSetup::unit>,
         .values = &choices<Unit>(),
         .always = true},
        {.key = "Paper",
         .type = Choice,
         .access = paper,
         .values = &choices<Paper>(),
         .always = true},
        {.key = "Orientation",
         .type = Choice,
         .access = at<&PageSetup::orientation>,
         .values = &choices<Orientation>(),
         .always = true},
        {.key = "Width", .type = Number, .access = at<&PageSetup::width>, .always = true},
        {.key = "Height", .type = Number, .access = at<&PageSetup::height>, .always = true},
        {.key = "MarginLeft", .type = Number, .access = at<&PageSetup::marginLeft>, .always = true},
        {.key = "MarginTop", .type = Number, .access = at<&PageSetup::marginTop>, .always = true},
        {.key = "MarginRight",
         .type = Number,
         .access = at<&PageSetup::marginRight>,
         .always = true},
        {.key = "MarginBottom",
         .type = Number,
         .access = at<&PageSetup::marginBottom>,
         .always = true},
    };
    return p;
}

template <> const std::vector<Property<Group>> &properties<Group>() {
    using enum PropertyType;
    static const std::vector<Property<Group>> p{
        {.key = "Name", .type = Text, .access = at<&Group::name>, .always = true},
        {.key = "Field", .type = Text, .access = at<&Group::field>},
        {.key = "NewPage",
         .type = Flag,
         .access = at<&Group::newPage>,
         .editor = Editor::Check,
         .objectName = "CbNovaPagina",
         .caption = "Grupo começa nova página"},
    };
    return p;
}

template <> const std::vector<Property<Band>> &properties<Band>() {
    using enum PropertyType;
    static const std::vector<Property<Band>> p{
        {.key = "Kind",
         .type = Choice,
         .access = at<&Band::kind>,
         .values = &choices<BandKind>(),
         .always = true,
         .missing = "banda sem tipo"},
        {.key = "Group", .type = Text, .access = at<&Band::group>},
        {.key = "Height",
         .type = Number,
         .access = at<&Band::height>,
         .always = true,
         .valid = [](const Band &b) { return b.height >= 0; },
         .editor = Editor::Measure,
         .objectName = "EdAlturaBanda",
         .caption = "Altura",
         .row = 1},
        {.key = "PrintOnFirstPage",
         .type = Flag,
         .access = at<&Band::printOnFirstPage>,
         .editor = Editor::Check,
         .objectName = "CbPrimeiraPagina",
         .caption = "Imprimir na primeira página",
         .row = 2,
         .applies =
             [](const Band &b) {
                 return b.kind == BandKind::PageHeader || b.kind == BandKind::PageFooter;
             }},
        {.key = "Stretch",
         .type = Flag,
         .access = at<&Band::stretch>,
         .editor = Editor::Check,
         .objectName = "CbEsticarBanda",
         .caption = "Esticar",
         .row = 3},
        {.key = "Visible",
         .type = Flag,
         .access = at<&Band::visible>,
         .editor = Editor::Check,
         .objectName = "CbVisivelBanda",
         .caption = "Visível",
         .row = 4},
    };
    return p;
}

template <> const std::vector<Property<Component>> &properties<Component>() {
    using enum PropertyType;
    static const std::vector<Property<Component>> p{
        {.key = "Kind",
         .type = Choice,
         .access = at<&Component::kind>,
         .values = &choices<ComponentKind>(),
         .always = true,
         .missing = "componente sem tipo"},
        {.key = "Name",
         .type = Text,
         .access = at<&Component::name>,
         .editor = Editor::Line,
         .objectName = "EdNomeComp",
         .caption = "Nome",
         .row = 1},
        {.key = "Left",
         .type = Number,
         .access = at<&Component::left>,
         .always = true,
         .editor = Editor::Measure,
         .objectName = "EdEsquerda",
         .caption = "Esquerda",
         .row = 6},
        {.key = "Top",
         .type = Number,
         .access = at<&Component::top>,
         .always = true,
         .editor = Editor::Measure,
         .objectName = "EdTopo",
         .caption = "Topo",
         .row = 7},
        {.key = "Width",
         .type = Number,
         .access = at<&Component::width>,
         .always = true,
         .editor = Editor::Measure,
         .objectName = "EdLargura",
         .caption = "Largura",
         .row = 8},
        // the box is checked once its whole size is read
        {.key = "Height",
         .type = Number,
         .access = at<&Component::height>,
         .always = true,
         .valid = [](const Component &c) { return c.width >= 0 && c.height >= 0; },
         .invalid = "tamanho negativo",
         .editor = Editor::Measure,
         .objectName = "EdAltura",
         .caption = "Altura",
         .row = 9},
        {.key = "Text",
         .type = Text,
         .access = at<&Component::text>,
         .editor = Editor::Line,
         .objectName = "EdTexto",
         .caption = "Texto",
         .row = 2,
         .applies = kindIn<Label, Memo, SystemVar>},
        {.key = "Pipeline",
         .type = Text,
         .access = at<&Component::pipeline>,
         .editor = Editor::Pipelines,
         .objectName = "CbPipeline",
         .caption = "Dados",
         .row = 3,
         .applies = kindIn<DataText, Memo, Image, Calc, SubReport>},
        {.key = "Field",
         .type = Text,
         .access = at<&Component::field>,
         .editor = Editor::Fields,
         .objectName = "CbCampo",
         .caption = "Campo",
         .row = 4,
         .applies = kindIn<DataText, Memo, Image, Calc>},
        {.key = "DisplayFormat",
         .type = Text,
         .access = at<&Component::displayFormat>,
         .editor = Editor::Line,
         .objectName = "EdFormato",
         .caption = "Formato",
         .row = 5,
         .applies = kindIn<DataText, Memo, Calc, SystemVar>,
         .hint = "###,##0.00  ou  dd/mm/yy  ou  999.999.999-99"},
        {.key = "FontFamily",
         .type = Text,
         .access = at<&Component::font, &FontSpec::family>,
         .editor = Editor::Font,
         .objectName = "CbFonte",
         .caption = "Fonte",
         .row = 10,
         .applies = textual},
        {.key = "FontSize",
         .type = Number,
         .access = at<&Component::font, &FontSpec::size>,
         .valid = [](const Component &c) { return c.font.size > 0 && c.font.size <= 500; },
         .editor = Editor::Points,
         .objectName = "EdTamanhoFonte",
         .caption = "Tamanho",
         .row = 11,
         .applies = textual},
        {.key = "Bold",
         .type = Flag,
         .access = at<&Component::font, &FontSpec::bold>,
         .editor = Editor::Check,
         .objectName = "CbNegrito",
         .caption = "Negrito",
         .row = 12,
         .applies = textual},
        {.key = "Italic",
         .type = Flag,
         .access = at<&Component::font, &FontSpec::italic>,
         .editor = Editor::Check,
         .objectName = "CbItalico",
         .caption = "Itálico",
         .row = 13,
         .applies = textual},
        {.key = "Underline", .type = Flag, .access = at<&Component::font, &FontSpec::underline>},
        {.key = "Color",
         .type = Colour,
         .access = at<&Component::color>,
         .editor = Editor::Colour,
         .objectName = "BtnCor",
         .caption = "Cor",
         .row = 14},
        {.key = "Background", .type = Colour, .access = at<&Component::background>},
        {.key = "Align",
         .type = Choice,
         .access = at<&Component::align>,
         .values = &choices<HAlign>(),
         .editor = Editor::Combo,
         .objectName = "CbAlinhamento",
         .caption = "Alinhamento",
         .row = 15,
         .applies = textual},
        {.key = "Border",
         .type = Flag,
         .access = at<&Component::border>,
         .editor = Editor::Check,
         .objectName = "CbBorda",
         .caption = "Borda",
         .row = 16,
         .applies = textual},
        {.key = "PenWidth",
         .type = Number,
         .access = at<&Component::penWidth>,
         .editor = Editor::Millimetres,
         .objectName = "EdEspessura",
         .caption = "Espessura",
         .row = 17,
         .applies = hasPen},
        {.key = "Stretch",
         .type = Flag,
         .access = at<&Component::stretch>,
         .editor = Editor::Check,
         .objectName = "CbEsticar",
         .caption = "Esticar com o conteúdo",
         .row = 18,
         .applies = kindIn<Memo>},
        {.key = "HideWhenEmpty",
         .type = Flag,
         .access = at<&Component::hideWhenEmpty>,
         .editor = Editor::Check,
         .objectName = "CbOcultarVazio",
         .caption = "Ocultar quando vazio",
         .row = 19,
         .applies = kindIn<DataText, Memo>},
        {.key = "AutoSize", .type = Flag, .access = at<&Component::autoSize>},
        {.key = "Variable",
         .type = Choice,
         .access = at<&Component::sysVar>,
         .values = &choices<SystemVarKind>(),
         .always = true,
         .written = kindIn<SystemVar>,
         .editor = Editor::Combo,
         .objectName = "CbVariavel",
         .caption = "Variável",
         .row = 21,
         .applies = kindIn<SystemVar>},
        {.key = "Function",
         .type = Choice,
         .access = at<&Component::calc>,
         .values = &choices<CalcKind>(),
         .always = true,
         .written = kindIn<Calc>,
         .editor = Editor::Combo,
         .objectName = "CbFuncao",
         .caption = "Função",
         .row = 22,
         .applies = kindIn<Calc>},
        {.key = "Scope",
         .type = Choice,
         .access = at<&Component::scope>,
         .values = &choices<CalcScope>(),
         .always = true,
         .written = kindIn<Calc>,
         .editor = Editor::Combo,
         .objectName = "CbEscopo",
         .caption = "Zerar por",
         .row = 23,
         .applies = kindIn<Calc>},
        {.key = "Group",
         .type = Text,
         .access = at<&Component::group>,
         .written = kindIn<Calc>,
         .editor = Editor::Line,
         .objectName = "EdGrupo",
         .caption = "Grupo",
         .row = 24,
         .applies = kindIn<Calc>},
        {.key = "ImageData",
         .type = Picture,
         .access = at<&Component::imageData>,
         .editor = Editor::Picture,
         .objectName = "BtnImagem",
         .caption = "Carregar imagem...",
         .row = 25,
         .applies = kindIn<Image>},
        {.key = "KeepAspect", .type = Flag, .access = at<&Component::keepAspect>},
        {.key = "Vertical",
         .type = Flag,
         .access = at<&Component::lineVertical>,
         .editor = Editor::Check,
         .objectName = "CbVertical",
         .caption = "Linha vertical",
         .row = 20,
         .applies = kindIn<Line>},
    };
    return p;
}

} // namespace zrep
