// What the program installs before its main window loads: every window
// factory and every service one subsystem lends another.
#pragma once

void InstalleProgramme();
