// The English titles of the means window's examples.
#pragma once

#include <string>

// The 18 titles in the order of the French list, separated by ",".
std::string ListeExemplesAnglais();
