#pragma once
// The design settings dialog's controls seen through the binding table (designBindings()): shows
// a gallery settings object in the controls and stores the controls back into one. Showing sets
// the controls with their signals blocked, so no control's change rule runs; the dialog applies
// its rules afterwards. Properties without a binding are never touched.
// UI thread only.

#include "settings/DesignBinding.h"

#include <functional>
#include <vector>

class GallerySettings;
class QComboBox;
class QObject;
class QWidget;
struct PublishedProperty;

// What a showing is for: a project or the standard settings, or a design template, which leaves
// the rows marked Kept (and, when asked, the sizes) as they are.
enum class ShowMode { Settings, Template, TemplateKeepingSizes };

class DesignForm {
public:
    // Finds every bound control among root's children by its object name. A control or property
    // missing from root or the property table is a programming error and ends the program.
    explicit DesignForm(QObject *root);

    void show(const GallerySettings &settings, ShowMode mode) const;
    // The first size list whose text is not a valid size (see parseSizeText), if any.
    QComboBox *invalidSize() const;
    // Stores every control into settings. With an invalid size text nothing is stored and false
    // is returned.
    bool store(GallerySettings &settings) const;
    // Stores the controls as they are shown, for a preview: a size text that is no valid size
    // leaves its two properties alone.
    void storeShown(GallerySettings &settings) const;
    // Calls changed whenever the user changes a bound control (not while show() fills them), as
    // long as context lives.
    void onChange(QObject *context, const std::function<void()> &changed) const;

    QObject *control(const char *name) const;

private:
    struct Row {
        const DesignBinding *binding;
        QObject *control;
        const PublishedProperty *property;
        const PublishedProperty *secondProperty;
        // A time as stored and as its spin shows it: a time the spin rounds (more decimals than it
        // shows) is stored back unchanged unless the user changes the spin.
        mutable double storedSeconds = 0;
        mutable double shownSeconds = 0;
    };

    void showRow(const Row &row, const GallerySettings &settings) const;
    void storeRow(const Row &row, GallerySettings &settings) const;

    std::vector<Row> m_rows;
};
