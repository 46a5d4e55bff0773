#pragma once
// Controls keep the sizes of their design in every language: a text longer
// than its control allows shows whole in the control's tooltip instead.
class QWidget;

namespace zonaro {

// Gives every label and button under root whose text its control cuts off
// that text as its tooltip (controls with a tooltip of their own keep it).
void showCutTextsInToolTips(QWidget* root);

// Whether the widget, a label or a button, shows its whole text.
bool showsWholeText(const QWidget* widget);

}  // namespace zonaro
