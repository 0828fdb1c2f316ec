#pragma once
// One-line fields show their text from its start. QLineEdit::setText leaves
// the cursor, and with it the part of the text in view, at the end, so a
// text longer than its field would show its end ("STOP Blind 2 in 6h 15min"
// for "UP/STOP Blind 2 in 6h 15min"). Once installed, every line edit of the
// program keeps its cursor at the start whenever the program changes its
// text or moves its cursor, while the field is not in the user's hands: from
// the user's own key, mouse or input-method event in the field until the
// focus leaves it, the field is left to the user. A selection (the whole
// text, when the Tab key brings the focus) is never undone.
// The line edits inside drop-downs and spin boxes are theirs to manage.

namespace vaskor {

// Installs the rule for the whole program (the first call; later calls do
// nothing). Needs the application object.
void keepLineStartsShown();

}  // namespace vaskor
