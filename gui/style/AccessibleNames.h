#pragma once
// Names for the parts of combo boxes that Qt leaves unnamed: the popup list and the edit field of
// an editable box take the name of their box (its accessible name, else the text of the label it is
// the buddy of), so that a screen reader never meets an unnamed control inside a window.

class QWidget;

// Names the combo box parts under root that have no name yet. Call it once the labels are set.
void nameComboBoxParts(QWidget *root);
