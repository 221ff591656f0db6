/*
 * Draws square picture tiles in code, each a bold sign centred on a rounded, tinted background, so
 * no image files are read. A picture number selects a row of one constant table, and a single
 * drawing routine paints that row at the size asked for. Numbers outside the valid range fall back
 * to a fixed row, so a pixmap comes back for any argument.
 */
#include "app/mainwindow/toolbar_pictures.h"

#include <QFont>
#include <QPainter>
#include <QString>

namespace {

// The sign is UTF-8 text, and an empty one leaves a plain tile. The colour is 0xRRGGBB without
// alpha, which QColor::fromRgb takes as opaque.
struct Dessin {
  const char* signe;
  unsigned rgb;  // the tile's colour
};

// By image index; unused indices are blank tiles.
const Dessin kDessins[] = {
    {"", 0},
    {"+", 0xf4f4f4},    // 1 new
    {"\u2197", 0xf2d27a},  // 2 open
    {"\u2193", 0x8fb3e0},  // 3 save
    {"C", 0xb9dcb0},    // 4 commands
    {"", 0xdddddd},     // 5
    {"", 0xdddddd},     // 6
    {"", 0xdddddd},     // 7
    {"Z", 0xc9b6e4},    // 8 Zadovud
    {"D", 0xe8c9a0},    // 9 data
    {"\u2702", 0xf4f4f4},  // 10 cut
    {"\u2750", 0xf4f4f4},  // 11 copy
    {"\u2398", 0xf4f4f4},  // 12 paste
    {"=", 0xa9c8c0},    // 13 calculator
    {"?", 0xf7e48a},    // 14 help
    {"\u2261", 0xd0d0e8},  // 15 outputs, results
    {"", 0xdddddd},     // 16
    {"\u25B6", 0xa8d8a0},  // 17 run
    {"\u2713", 0xe0e8a0},  // 18 syntax
    {"Q", 0x9fc4e8},    // 19 Quilvar
    {"Dk", 0xe8b0b0},   // 20 Dosterk
    {"Va", 0xb0e0d8},   // 21 Varnoud
    {"Bo", 0xd8c0e8},   // 22 Bormane
    {"Or", 0xe8d0a8},   // 23 Orvique
    {"\u221A", 0xa9c8c0},  // 24 square root
    {"1/x", 0xa9c8c0},  // 25 inverse
    {"x\u00B2", 0xa9c8c0},  // 26 square
    {"Ni", 0xc8e0a8},   // 27 Nimoret
    {"Q\u26A1", 0x9fc4e8},  // 28 Quilvar flash
    {"Ka", 0xe0c8d8},   // 29 Kaduni
};

QPixmap Tuile(const Dessin& d, int size) {
  QPixmap p(size, size);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QColor(0x60, 0x60, 0x60));
  g.setBrush(QColor::fromRgb(d.rgb));
  // The half-pixel inset puts the one-pixel outline on pixel centres, so it stays sharp and inside
  // the pixmap.
  g.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 5.0, size / 5.0);
  const QString sign = QString::fromUtf8(d.signe);
  QFont font("DejaVu Sans");
  // The length counts UTF-16 units, and longer signs get smaller type to fit. At size 16, "1/x"
  // gets 80 / 12 = 6 pixels, "Ni" 8 and "+" 12.
  font.setPixelSize(sign.size() > 2 ? size * 5 / 12 : sign.size() == 2 ? size / 2 : size * 3 / 4);
  font.setBold(true);
  g.setFont(font);
  g.setPen(Qt::black);
  g.drawText(QRect(0, 0, size, size), Qt::AlignCenter, sign);
  return p;
}

}  // namespace

// Row 0 is not counted: 30 rows give 29, the highest valid picture number.
int NombreImagesOutils() { return int(std::size(kDessins)) - 1; }

// Any number outside 1 to 29 gives row 0, a black tile without a sign.
QPixmap ImageOutil(int i) { return Tuile(kDessins[i >= 1 && i <= NombreImagesOutils() ? i : 0], 16); }

QPixmap ImageOperation(int i) {
  // Maps the operation to its row in kDessins, so reordering that table means changing these
  // numbers too. An operation outside 0 to 3 gives row 13, the calculator.
  const int image[] = {13, 25, 24, 26};
  return Tuile(kDessins[image[i >= 0 && i <= 3 ? i : 0]], 24);
}
