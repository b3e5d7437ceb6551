/*
 * Plugs colour buttons into Qt's accessibility layer. Installing registers a factory; Qt hands it
 * a class name and an object, and the interface it returns sends value, description and press
 * requests to the button, leaving the rest to QAccessibleWidget.
 */
#include "color/ColorButtonAccessible.h"

#include "color/ColorButton.h"

#include <QAccessibleWidget>

namespace {

class ColorButtonAccessible : public QAccessibleWidget {
public:
    explicit ColorButtonAccessible(ColorButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value || kind == QAccessible::Description)
            return button()->colorText();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            button()->openPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ColorButton *button() const { return static_cast<ColorButton *>(widget()); }
};

QAccessibleInterface *colorButtonInterface(const QString &className, QObject *object)
{
    // Qt tries an object's class name and then those of its base classes, so a subclass still
    // arrives here under this name. The match is what makes the static_cast below valid; null
    // leaves the object to other factories.
    if (className != QLatin1String(ColorButton::staticMetaObject.className()))
        return nullptr;
    return new ColorButtonAccessible(static_cast<ColorButton *>(object));
}

} // namespace

void installColorButtonAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(colorButtonInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
