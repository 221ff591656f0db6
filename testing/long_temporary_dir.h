// A QTemporaryDir under Qt's temporary folder whose path is as long and
// unusual as a TemporaryFolder's (see long_folder_name.h).
#pragma once

#include <QDir>
#include <QTemporaryDir>

#include "testing/long_folder_name.h"

class LongTemporaryDir : public QTemporaryDir {
 public:
  LongTemporaryDir()
      : QTemporaryDir(QDir::tempPath() + "/" +
                      QString::fromStdString(LongFolderName(QDir::tempPath().toStdString(), "tarvo")) + "_XXXXXX") {}
};
