#pragma once
// Every property of the template model, described once: its key in the ".rtm" file, its type,
// how it is read from and set on its object, the values an enumeration takes (each with its
// spelling in the file and its label in the designer) and how the designer edits it.
// The template file (TemplateFile.cpp) and the designer's panels (PropertyPanel.h) walk these
// tables; neither names a property itself.

#include "platform/report/Template.h"

#include <QString>
#include <QVariant>
#include <vector>

namespace zrep {

enum class PropertyType { Text, Number, Flag, Choice, Colour, Picture };

// One value of an enumeration.
struct Choice {
    QVariant value;       // the enum value
    const char *spelling; // in the template file
    const char *label;    // in the designer (UTF-8)
};
using Choices = std::vector<Choice>;

// The values of an enumeration, in the order the designer offers them.
template <typename E> const Choices &choices();
template <> const Choices &choices<Unit>();
template <> const Choices &choices<Paper>();
template <> const Choices &choices<Orientation>();
template <> const Choices &choices<ComponentKind>();
template <> const Choices &choices<HAlign>();
template <> const Choices &choices<SystemVarKind>();
template <> const Choices &choices<CalcKind>();
template <> const Choices &choices<CalcScope>();
template <> const Choices &choices<BandKind>();

// The designer's label of an enumeration's value.
template <typename E> QString choiceLabel(E value) {
    const QVariant v = QVariant::fromValue(value);
    for (const Choice &c : choices<E>())
        if (c.value == v)
            return QString::fromUtf8(c.label);
    return {};
}

// How the designer edits a property; None keeps it out of the designer's panels.
enum class Editor {
    None,
    LineEdit,
    Measure,     // a length, shown in the page's unit
    Points,      // a font size
    Millimetres, // a pen width
    CheckBox,
    ComboBox,      // one of the property's choices
    FontBox,       // a font family
    Pipelines,     // a pipeline's user name, from those the run offers
    Fields,        // a field of the component's pipeline
    ColourButton,  // opens the colour dialog
    PictureButton, // loads a picture file
};

// Reads and sets one property as a QVariant holding the member's own type.
template <typename T> struct Access {
    QVariant (*get)(const T &);
    void (*set)(T &, const QVariant &);
};

// How the designer edits a property: with what, named how, labelled how, in which row of its
// panel, for which objects (none: all), with which placeholder text.
template <typename T> struct Edit {
    Editor editor = Editor::None;
    const char *objectName = nullptr;
    const char *caption = nullptr; // row label, or the text of a check box or button (UTF-8)
    int row = 0;
    bool (*applies)(const T &) = nullptr;
    const char *hint = nullptr;
};

template <typename T> struct Property {
    const char *key; // in the template file
    PropertyType type;
    Access<T> access;
    const Choices *values = nullptr;      // Choice: the values it takes
    bool always = false;                  // written even when it holds its default value
    bool (*written)(const T &) = nullptr; // written only for these objects
    const char *missing = nullptr;        // a file must give it: the reason when it does not
    bool (*valid)(const T &) = nullptr;   // checked on reading, once the value is set
    const char *invalid = nullptr;        // the reason when not valid (else: a bad value)
    Edit<T> edit = {};
};

// The properties of each block of the file, in the order the writer writes them.
template <typename T> const std::vector<Property<T>> &properties();
template <> const std::vector<Property<Template>> &properties<Template>();
template <> const std::vector<Property<PageSetup>> &properties<PageSetup>();
template <> const std::vector<Property<Group>> &properties<Group>();
template <> const std::vector<Property<Band>> &properties<Band>();
template <> const std::vector<Property<Component>> &properties<Component>();

} // namespace zrep
