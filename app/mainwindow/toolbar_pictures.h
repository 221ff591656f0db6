// The pictures of the main window's toolbar and of its operation images:
// our own small drawings, a sign on a tinted tile.
#pragma once

#include <QPixmap>

// Picture i (1 to 29) of the toolbar's image list.
QPixmap ImageOutil(int i);
int NombreImagesOutils();
// Operation 0 calculator, 1 inverse, 2 square root, 3 square: the picture and its drag icon.
QPixmap ImageOperation(int i);
