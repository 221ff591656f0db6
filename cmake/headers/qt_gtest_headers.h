// The window tests' headers: GoogleTest with the Qt headers of the windows.
#include "qt_headers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>
