// Qt headers that the toolkit's own headers pull into nearly every file with windows.
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
