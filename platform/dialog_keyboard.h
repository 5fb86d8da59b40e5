#pragma once
// Internal to the platform layer: the keyboard of a dialog. Tab and Shift+Tab
// move between the controls that carry a tab stop, in template order (into a
// radio group: to its checked button); the arrow keys move within a group and
// check the automatic radio button they reach, with its click notification.

#include "dialog_template.h"

class QWidget;

namespace platform {

// Remembers what the keyboard needs of a template control: its place in the
// template, its tab stop and whether it starts a group.
void MarkForKeyboard(QWidget* control, const ControlTemplate& c, int templateIndex);

// Puts the dialog keyboard in place of Qt's focus chain, once for the program.
void InstallDialogKeyboard();

}  // namespace platform
