#pragma once
// How each control of the design settings dialog stands for a published property of the gallery
// settings: one table, in the order the controls are filled, that drives both directions (see
// DesignForm). Controls are found by their object names, properties by their published names.
// Pure data; any thread.

#include <vector>

// The text or value form in which a control shows its property.
enum class BindingForm {
    SizeText,       // editable list "WIDTHxHEIGHT" <-> width and height
    ItemIndex,      // list or radio group: the item index, a choice's number (ChoiceTable.h) or the effect's
    Number,         // whole-number spin
    Real,           // real spin (seconds)
    Check,          // check box
    ColorText,      // colour button <-> RRGGBB text
    ColorAlphaText, // colour button <-> RRGGBBAA text (opacity in percent)
    ColorValue,     // colour button <-> colour value (red in the low byte)
    ButtonStyle,    // spin <-> "NN-prev.png" and "NN-next.png" (NN read back from the first)
};

// What applying a design template does to the control.
enum class TemplateRule {
    Applied,
    KeptWhileIgnoringSizes, // kept while "ひな形選択時、サイズを変更しない" is checked
    Kept,
};

struct DesignBinding {
    const char *control; // object name
    BindingForm form;
    const char *property;       // published property name
    const char *secondProperty; // the height of a size; the next-button picture of a button style
    TemplateRule templateRule;
};

const std::vector<DesignBinding> &designBindings();
