/*
 * Passes a combo box's name on to its popup view and edit field. The box's own accessible name
 * wins over its buddy label's text, and parts that already have a name keep it.
 */
#include "style/AccessibleNames.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QString labelOf(QWidget *root, const QWidget *box)
{
    const QList<QLabel *> labels = root->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        // Only the returned copy loses its mnemonic marks: "&Size" gives "Size" and the label
        // stays as it is.
        if (label->buddy() == box)
            return label->text().remove(u'&');
    }
    return QString();
}

} // namespace

void nameComboBoxParts(QWidget *root)
{
    const QList<QComboBox *> boxes = root->findChildren<QComboBox *>();
    for (QComboBox *box : boxes) {
        const QString name = box->accessibleName().isEmpty() ? labelOf(root, box) : box->accessibleName();
        if (name.isEmpty())
            continue;
        if (box->view()->accessibleName().isEmpty())
            box->view()->setAccessibleName(name);
        // lineEdit() is null unless the box is editable.
        if (box->lineEdit() && box->lineEdit()->accessibleName().isEmpty())
            box->lineEdit()->setAccessibleName(name);
    }
}
