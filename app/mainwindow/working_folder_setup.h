// The working folder's set-up at start: everything the program does to the
// folder before it writes there, in one place.
#pragma once

#include <string>

// Takes the working folder for this copy of the program (another copy's is
// left alone: this one then works in a folder beside it), narrows a folder
// open to other users, removes the temporaries of saves that were killed,
// puts the examples shipped beside the program into the working folder's
// "GUIDE" and "GUIDE English" (CopyShippedFiles: a copy the user changed is
// kept), and tells the user once, in the program's language, what was not as usual.
// Returns the folder this copy works in, with its "/".
std::string PrepareDossierTravail();

// The folder where the shipped "GUIDE" and "GUIDE English" sit: the program's
// own folder until set (the tests set the build's).
void FixeDossierExemplesLivres(const std::string& folder);
// The shipped examples' folder of the language (0 "GUIDE", 1 "GUIDE English"),
// without a final "/".
std::string DossierGuideLivre(int langue);
