#pragma once

class QWidget;

// Presses a control as the user would: a button of the SButton family (or a gradient button)
// on its frame, a plain button, or an icon button. Nothing happens for a null control.
void pressControl(QWidget *control);

// Rejects every dialog window that is still open (test clean-up).
void rejectOpenDialogs();
