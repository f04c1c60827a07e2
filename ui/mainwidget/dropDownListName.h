#pragma once

class QComboBox;

// Gives the list a drop-down choice opens a name a screen reader reads (a
// list without one is read as nothing): the text, in the language in use
// when the list opens. context and text are the translation's, marked with
// QT_TRANSLATE_NOOP where they are written. The name's keeper is owned by
// the list.
void nameDropDownList(QComboBox *choice, const char *context, const char *text);
