#pragma once

#include <QWidget>
#include <cmath>

// Window lengths of the dictionary are kept in twips: 1440 to the inch, so 15 to a
// pixel at 96 dpi, scaled for the screen.
inline int twips(int length, const QWidget* widget)
{
    return int(std::lround(length * widget->logicalDpiX() / 1440.0));
}

inline int toTwips(int pixels, const QWidget* widget)
{
    return int(std::lround(pixels * 1440.0 / widget->logicalDpiX()));
}
