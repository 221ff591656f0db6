// The chooser of the built-in example data sets.
#pragma once

#include <string>

#include "app/platform/toolkit/rich_text_box.h"

// Lets the user pick an example in the list window and writes its data into
// target; the title ("Exemple de données - " and the entry's name), or an empty
// text when nothing was chosen (target then keeps its text).
std::string ChargeExempleDonnees(tarvo::tk::RichTextBox& target);
