// The pictures of the export buttons that the plot and analysis windows share.
#pragma once

#include <QPixmap>

// 'K' the tick, 'T' the text table, 'B' the bitmap, any other the clipboard.
QPixmap ImageBoutonExport(char genre);
