/*
 * Describes a template, its page setup, groups, bands and components as tables of properties, so
 * that code can walk a table instead of naming each field. An entry pairs a key with a getter and
 * setter that pass the field as a QVariant, and adds where needed a list of choices, a check with
 * its message, and an editor with the kinds it is for. The accessors are generated from member
 * pointers, and the tables point to the choice lists of the enumerations. Tables and lists are
 * built on first use and shared afterwards. The order of entries matters where one setter
 * overwrites another's field.
 */
#include "platform/report/Properties.h"

#include <QColor>
#include <type_traits>

namespace zrep {
namespace {

// ---- access through a path of members: at<&Component::font, &FontSpec::size> ------------

template <typename M> struct MemberOf;
// Takes a pointer to member apart and yields the class it belongs to, which is how Path learns
// what object an access starts from. For &Component::font, C is Component and V is the type of
// font.
template <typename C, typename V> struct MemberOf<V C::*> { using Class = C; };

// Follows a chain of member pointers from an outer object to an inner field. Object is the class
// of the first pointer, and each further pointer has to belong to the type reached so far, or the
// access does not compile.
template <auto First, auto... Rest> struct Path {
    using Object = typename MemberOf<decltype(First)>::Class;
    // Returns a reference, so the setter built on it changes the object itself and not a copy,
    // while a const object yields a const reference for the getter. For font followed by size, the
    // first step reaches o.font and the second returns o.font.size.
    static auto &of(auto &o) {
        // This has to be if constexpr: Path needs at least one pointer, so naming Path<> in the
        // branch not taken would fail to compile at the last step.
        if constexpr (sizeof...(Rest) == 0)
            return o.*First;
        else
            return Path<Rest...>::of(o.*First);
    }
};

template <auto... P>
constexpr Access<typename Path<P...>::Object> at{
    [](const typename Path<P...>::Object &o) { return QVariant::fromValue(Path<P...>::of(o)); },
    [](typename Path<P...>::Object &o, const QVariant &v) {
        // The type to convert to is taken from the field, so a table entry need not name it. A
        // variant that cannot be converted gives a default-constructed value, which is stored
        // without any report; the setter itself checks nothing.
        auto &m = Path<P...>::of(o);
        m = v.value<std::remove_cvref_t<decltype(m)>>();
    }};

// ---- which components a property is for --------------------------------------------------

template <ComponentKind... K> bool kindIn(const Component &c) { return ((c.kind == K) || ...); }

using enum ComponentKind;

// Defined by exclusion: of the kinds listed in choices<ComponentKind>() this leaves Label,
// DataText, Memo, SystemVar, Calc and Formula. A kind added to the enumeration counts as textual
// unless it is named here.
bool textual(const Component &c) { return !kindIn<Line, Rect, Image, SubReport>(c); }
// The textual kinds are included because they also have the Border property; of the listed kinds
// only Image and SubReport are left out.
bool hasPen(const Component &c) { return kindIn<Line, Rect>(c) || textual(c); }

// With its kinds filled in, the template is an ordinary function of a band, so a table entry can
// take it as a predicate without a lambda. An empty list of kinds gives false, the value of an
// empty || fold.
template <BandKind... K> bool bandKindIn(const Band &b) { return ((b.kind == K) || ...); }
// A band printed again on new pages: a group header, a detail band (its part above its first
// sub-report), a sub-report's title.
bool repeatable(const Band &b) {
    // Both RepeatOnNewPage and ContinuationText use this predicate, so a kind added here gets the
    // editors of both.
    return bandKindIn<BandKind::GroupHeader, BandKind::Detail, BandKind::Title>(b);
}

// The enumerator goes into the variant under its own type, the same type that a setter made by at
// asks for, so the value of a choice can be handed straight to the property's setter. The label
// may be left out, as it is for the band kinds.
template <typename E> Choice choice(E value, const char *spelling, const char *label = "") {
    return {QVariant::fromValue(value), spelling, label};
}

} // namespace

// ---- enumerations -------------------------------------------------------------------------

template <> const Choices &choices<Unit>() {
    // The static list is built at the first call and keeps its address, which the page setup table
    // stores in .values. The same holds for the lists below that tables refer to: returning a list
    // by value would leave them without a lasting object to point to.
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
    // These names need no qualifier because of the using enum above; the other lists write theirs
    // in full.
    static const Choices c{choice(Label, "Label", "Texto fixo"),
                           choice(DataText, "DataText", "Campo"),
                           choice(Memo, "Memo", "Memo"),
                           choice(Image, "Image", "Imagem"),
                           choice(Line, "Line", "Linha"),
                           choice(Rect, "Rect", "Retângulo"),
                           choice(SystemVar, "SystemVar", "Variável do sistema"),
                           choice(Calc, "Calc", "Cálculo"),
                           choice(SubReport, "SubReport", "Sub-relatório"),
                           choice(Formula, "Formula", "Campo calculado")};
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
    // The written predicate is given the whole template and not just the value, and is true here
    // only when the template has a name.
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
            // The paper is stored first because applyPaper() takes no argument and can learn the
            // choice only from the object.
            p.paper = v.value<Paper>();
            p.applyPaper();
        }};
    // The order counts: setting Paper after Width and Height would replace them with the paper's
    // own measures. Paper A4 followed by Width 100 ends with 100; the other way round, the A4
    // width wins. Orientation only stores its value and leaves Width and Height alone. Inside this
    // function Choice means the property type brought in by using enum, not the type that choice()
    // returns.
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
    using enum Editor;
    // A valid predicate sees the whole object, so one check can weigh several fields together.
    // Here an empty name fails it, and invalid holds the message that goes with that failure.
    // Field and NewPage state no condition.
    static const std::vector<Property<Group>> p{
        {.key = "Name",
         .type = Text,
         .access = at<&Group::name>,
         .always = true,
         .valid = [](const Group &g) { return !g.name.isEmpty(); },
         .invalid = "grupo sem nome"},
        {.key = "Field", .type = Text, .access = at<&Group::field>},
        {.key = "NewPage",
         .type = Flag,
         .access = at<&Group::newPage>,
         .edit = {CheckBox, "CbNovaPagina", "Grupo começa nova página"}},
    };
    return p;
}

template <> const std::vector<Property<Band>> &properties<Band>() {
    using enum PropertyType;
    using enum Editor;
    // It captures nothing, so the static table can keep it after this call has returned. It limits
    // the editor of PrintOnFirstPage to page headers and page footers.
    const auto pageHeaderOrFooter = [](const Band &b) {
        return b.kind == BandKind::PageHeader || b.kind == BandKind::PageFooter;
    };
    // A predicate in the edit part narrows the editor, not the field: the accessors read and write
    // keepTogether or continuationText whatever the band's kind is. Entries such as Height,
    // Stretch and Visible name no kinds at all. A height of 0 passes the check, while -1 fails it.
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
         .edit = {Measure, "EdAlturaBanda", "Altura", 1}},
        {.key = "PrintOnFirstPage",
         .type = Flag,
         .access = at<&Band::printOnFirstPage>,
         .edit = {CheckBox, "CbPrimeiraPagina", "Imprimir na primeira página", 2,
                  pageHeaderOrFooter}},
        {.key = "Stretch",
         .type = Flag,
         .access = at<&Band::stretch>,
         .edit = {CheckBox, "CbEsticarBanda", "Esticar", 3}},
        {.key = "Visible",
         .type = Flag,
         .access = at<&Band::visible>,
         .edit = {CheckBox, "CbVisivelBanda", "Visível", 4}},
        {.key = "KeepTogether",
         .type = Flag,
         .access = at<&Band::keepTogether>,
         .edit = {CheckBox, "CbManterJunto", "Manter junto na mesma página", 5,
                  bandKindIn<BandKind::GroupHeader, BandKind::Detail>}},
        {.key = "RepeatOnNewPage",
         .type = Flag,
         .access = at<&Band::repeatOnNewPage>,
         .edit = {CheckBox, "CbRepetirNovaPagina", "Repetir no alto de cada nova página", 6,
                  repeatable}},
        {.key = "ContinuationText",
         .type = Text,
         .access = at<&Band::continuationText>,
         .edit = {LineEdit, "EdTextoContinuacao", "Texto de continuação", 7, repeatable,
                  "(continuação)"}},
    };
    return p;
}

template <> const std::vector<Property<Component>> &properties<Component>() {
    using enum PropertyType;
    using enum Editor;
    // Kind stands first, and the predicates of later entries read c.kind, so their answers change
    // once it is set. Field is for DataText, Memo, Image and Calc, and Expression for Formula and
    // Calc, which makes Calc the one kind with both. Variable, Function, Scope and Group carry a
    // written predicate as well, true only for SystemVar or for Calc, although the fields
    // themselves exist in every component. Both font sizes must be above 0 and at most 500: 0
    // fails and 500 passes.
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
         .edit = {LineEdit, "EdNomeComp", "Nome", 1}},
        {.key = "Left",
         .type = Number,
         .access = at<&Component::left>,
         .always = true,
         .edit = {Measure, "EdEsquerda", "Esquerda", 6}},
        {.key = "Top",
         .type = Number,
         .access = at<&Component::top>,
         .always = true,
         .edit = {Measure, "EdTopo", "Topo", 7}},
        {.key = "Width",
         .type = Number,
         .access = at<&Component::width>,
         .always = true,
         .edit = {Measure, "EdLargura", "Largura", 8}},
        // the box is checked once its whole size is read
        {.key = "Height",
         .type = Number,
         .access = at<&Component::height>,
         .always = true,
         .valid = [](const Component &c) { return c.width >= 0 && c.height >= 0; },
         .invalid = "tamanho negativo",
         .edit = {Measure, "EdAltura", "Altura", 9}},
        {.key = "Text",
         .type = Text,
         .access = at<&Component::text>,
         .edit = {LineEdit, "EdTexto", "Texto", 2, kindIn<Label, Memo, SystemVar>}},
        {.key = "Pipeline",
         .type = Text,
         .access = at<&Component::pipeline>,
         .edit = {Pipelines, "CbPipeline", "Dados", 3,
                  kindIn<DataText, Memo, Image, Calc, SubReport, Formula>}},
        {.key = "Field",
         .type = Text,
         .access = at<&Component::field>,
         .edit = {Fields, "CbCampo", "Campo", 4, kindIn<DataText, Memo, Image, Calc>}},
        {.key = "Expression",
         .type = Text,
         .access = at<&Component::expression>,
         .edit = {LineEdit, "EdExpressao", "Expressão", 4, kindIn<Formula, Calc>,
                  "SE(TIPOMOV = '%'; ARRED(FUNCIONARIO.SALARIO * VALOR / 100); VALOR)"}},
        {.key = "DisplayFormat",
         .type = Text,
         .access = at<&Component::displayFormat>,
         .edit = {LineEdit, "EdFormato", "Formato", 5,
                  kindIn<DataText, Memo, Calc, SystemVar, Formula>,
                  "###,##0.00  ou  dd/mm/yy  ou  999.999.999-99"}},
        {.key = "FontFamily",
         .type = Text,
         .access = at<&Component::font, &FontSpec::family>,
         .edit = {FontBox, "CbFonte", "Fonte", 10, textual}},
        {.key = "FontSize",
         .type = Number,
         .access = at<&Component::font, &FontSpec::size>,
         .valid = [](const Component &c) { return c.font.size > 0 && c.font.size <= 500; },
         .edit = {Points, "EdTamanhoFonte", "Tamanho", 11, textual}},
        {.key = "Bold",
         .type = Flag,
         .access = at<&Component::font, &FontSpec::bold>,
         .edit = {CheckBox, "CbNegrito", "Negrito", 12, textual}},
        {.key = "Italic",
         .type = Flag,
         .access = at<&Component::font, &FontSpec::italic>,
         .edit = {CheckBox, "CbItalico", "Itálico", 13, textual}},
        {.key = "Underline", .type = Flag, .access = at<&Component::font, &FontSpec::underline>},
        {.key = "Color",
         .type = Colour,
         .access = at<&Component::color>,
         .edit = {ColourButton, "BtnCor", "Cor", 14}},
        {.key = "Background", .type = Colour, .access = at<&Component::background>},
        {.key = "Align",
         .type = Choice,
         .access = at<&Component::align>,
         .values = &choices<HAlign>(),
         .edit = {ComboBox, "CbAlinhamento", "Alinhamento", 15, textual}},
        {.key = "Border",
         .type = Flag,
         .access = at<&Component::border>,
         .edit = {CheckBox, "CbBorda", "Borda", 16, textual}},
        {.key = "PenWidth",
         .type = Number,
         .access = at<&Component::penWidth>,
         .edit = {Millimetres, "EdEspessura", "Espessura", 17, hasPen}},
        {.key = "Stretch",
         .type = Flag,
         .access = at<&Component::stretch>,
         .edit = {CheckBox, "CbEsticar", "Esticar com o conteúdo", 18, kindIn<Memo>}},
        {.key = "HideWhenEmpty",
         .type = Flag,
         .access = at<&Component::hideWhenEmpty>,
         .edit = {CheckBox, "CbOcultarVazio", "Ocultar quando vazio", 19,
                  kindIn<DataText, Memo, Formula>}},
        {.key = "AutoSize", .type = Flag, .access = at<&Component::autoSize>},
        {.key = "Variable",
         .type = Choice,
         .access = at<&Component::sysVar>,
         .values = &choices<SystemVarKind>(),
         .always = true,
         .written = kindIn<SystemVar>,
         .edit = {ComboBox, "CbVariavel", "Variável", 21, kindIn<SystemVar>}},
        {.key = "Function",
         .type = Choice,
         .access = at<&Component::calc>,
         .values = &choices<CalcKind>(),
         .always = true,
         .written = kindIn<Calc>,
         .edit = {ComboBox, "CbFuncao", "Função", 22, kindIn<Calc>}},
        {.key = "Scope",
         .type = Choice,
         .access = at<&Component::scope>,
         .values = &choices<CalcScope>(),
         .always = true,
         .written = kindIn<Calc>,
         .edit = {ComboBox, "CbEscopo", "Zerar por", 23, kindIn<Calc>}},
        {.key = "Group",
         .type = Text,
         .access = at<&Component::group>,
         .written = kindIn<Calc>,
         .edit = {LineEdit, "EdGrupo", "Grupo", 24, kindIn<Calc>}},
        {.key = "ImageData",
         .type = Picture,
         .access = at<&Component::imageData>,
         .edit = {PictureButton, "BtnImagem", "Carregar imagem...", 25, kindIn<Image>}},
        {.key = "KeepAspect", .type = Flag, .access = at<&Component::keepAspect>},
        {.key = "Vertical",
         .type = Flag,
         .access = at<&Component::lineVertical>,
         .edit = {CheckBox, "CbVertical", "Linha vertical", 20, kindIn<Line>}},
        {.key = "ShrinkToFit",
         .type = Flag,
         .access = at<&Component::shrinkToFit>,
         .edit = {CheckBox, "CbReduzirFonte", "Reduzir a fonte para caber", 26,
                  kindIn<Label, DataText>}},
        {.key = "MinFontSize",
         .type = Number,
         .access = at<&Component::minFontSize>,
         .valid = [](const Component &c) { return c.minFontSize > 0 && c.minFontSize <= 500; },
         .edit = {Points, "EdFonteMinima", "Fonte mínima", 27, kindIn<Label, DataText>}},
        {.key = "WordWrap",
         .type = Flag,
         .access = at<&Component::wordWrap>,
         .edit = {CheckBox, "CbQuebrarLinha", "Quebrar em mais linhas", 28,
                  kindIn<Label, DataText>}},
    };
    // Later calls return this same table. It is const and so cannot grow, which would move its
    // entries; a caller may therefore keep a pointer to one of them.
    return p;
}

} // namespace zrep
