#pragma once

#include <QPixmap>

// The product's mark, drawn at any size.
QPixmap zorvaneLogo(int size);
