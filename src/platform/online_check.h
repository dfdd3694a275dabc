#pragma once

namespace platform {

class OnlineCheck {
public:
    virtual ~OnlineCheck() = default;
    // True when the computer has a network connection, or when that cannot be told.
    virtual bool isOnline() = 0;
};

} // namespace platform
