#pragma once
// The program's composition root: every window the program has, from each
// of its parts (core, tools, every firmware family), and the fixed order in
// which the main window creates them. The program and the tests give the
// main window this same catalogue:
//
//     TFormMain main(paths, programWindows());
//
// A new window is a factory of its part (a firmware window: an entry of its
// family's <Family>Forms.cpp) and its instance name in formCreationOrder();
// a new family adds its factories in allFormFactories().

#include "core/gui/FormFactories.h"

namespace vaskor {

// The creation order of every window instance after the main window.
const QStringList& formCreationOrder();

// The factories of every part's windows, by instance name.
FormFactories allFormFactories();

// Both, as the main window takes them.
FormCatalogue programWindows();

}  // namespace vaskor
