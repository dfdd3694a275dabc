/*
 * An abstract source of today's date, given by today().
 */
#pragma once

#include <QDate>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

} // namespace platform
